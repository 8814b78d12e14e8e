#pragma once

#include "layout/ProgramIdentity.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

// The logo's link: composes the redirect page in Form2's buffer, writes it as
// home.htm next to the program (the package's copy: in the user's own data
// folder) and hands it to the desktop.
class HomePageLink
{
    Q_DECLARE_TR_FUNCTIONS(HomePageLink)

public:
    static constexpr const char *HomePageUrl = ProgramIdentity::HomePageUrl;
    static constexpr const char *PageName = "home.htm";

    // Into the program's folder (ProgramFolder), or the user's data folder
    // (UserDataFolder) for the package's copy. Returns the error that stopped
    // it, empty when the page went to the desktop.
    [[nodiscard]] static QString follow(QWidget *owner);
    // The same, in another folder (ending with a separator); tests use it for
    // folders the program cannot write to. An empty folder is no folder: the
    // page is not written anywhere.
    [[nodiscard]] static QString follow(QWidget *owner, const QByteArray &folder);
};
