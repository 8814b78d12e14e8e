#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

// How an error that escapes a handler reaches the user: a modal box captioned
// with the application title, and then the program goes on.
class ErrorBox
{
    Q_DECLARE_TR_FUNCTIONS(ErrorBox)

public:
    // The message as shown: a full stop is added when its last character sorts
    // after "." (so a message ending in ".", a space or "!" is left alone).
    static QString text(const QString &message);

    // Shows the box and returns when it is dismissed. While one box is open a
    // further error is dropped, so a repeating fault cannot stack boxes.
    static void show(const QString &message);

    static bool isShowing();

    // Tests replace the modal box with a recorder; nullptr restores it.
    using Presenter = std::function<void(const QString &text)>;
    static void setPresenter(Presenter presenter);
};
