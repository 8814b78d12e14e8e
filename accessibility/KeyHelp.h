#pragma once

#include "ui/WindowKeys.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// What a screen reader tells of the keys, as each element's description: the
// keys that act on that element, and for the window those that work anywhere
// in it, read from the window's key table. Read when asked, so nothing is set
// on the widgets while they are made.
class KeyHelp
{
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)

public:
    // Empty for what no key acts on.
    static QString of(const QWidget *element, WindowKeys::Table keys = WindowKeys::table());
    // The window's keys, each row's words in the table's order.
    static QString ofWindow(WindowKeys::Table keys = WindowKeys::table());
    // Two sentences as one text: a space between them, or none where the
    // language's own mark ends the first (Japanese and Chinese).
    static QString joined(const QString &first, const QString &next);
};
