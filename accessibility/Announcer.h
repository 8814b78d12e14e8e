#pragma once

#include <QWidget>

// A status line only screen readers know of: a hidden status bar holding one
// notification, whose name is the latest news of the game. Orca reads a
// notification out as it shows, wherever its focus is, and leaves out the word
// "notification" when a status bar holds it. An element's own changes are read
// out only while it has the focus, and the mouse never gives it the focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    QWidget *note() const { return m_note; }

private:
    QWidget *m_note = nullptr;
};
