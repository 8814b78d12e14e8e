#pragma once

#include <QByteArray>

class QWidget;

// Asks the desktop to open a document with the program associated with its type.
class ShellOpener
{
public:
    // Returns once the desktop has taken the request; its outcome is not looked
    // at. The strings are the file system's bytes and are handed on whole,
    // however long or odd: a path cut short or re-encoded would open the
    // wrong file or none.
    static void OpenWithShell(QWidget *owner, const QByteArray &document, const QByteArray &parameters,
                              const QByteArray &folder);
};
