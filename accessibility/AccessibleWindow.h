#pragma once

#include <QAccessibleWidget>
#include <QHash>

class TForm1;

// The main window as Qt presents it, described by the keys that work anywhere
// in it. Orca reads the description each time the window becomes active, so
// it is there until the window first gives the keyboard away (to the help box,
// an error box, another program), and read once, as the program starts.
class AccessibleWindow : public QAccessibleWidget
{
public:
    explicit AccessibleWindow(TForm1 *window);

    // The name is the spoken one, not the title: Qt 6.8 tells a screen reader
    // of the name's change as the title is set, and that starts its bridge in
    // the window's constructor, long before the first frame.
    QString text(QAccessible::Text t) const override;

    // Watches the window for its first loss of the keyboard.
    static void describeOnce(TForm1 *window);

private:
    struct Told
    {
        bool wasActive = false; // the window has had the keyboard
        bool keys = false;      // and given it away since: the keys are told
    };
    // Each watched window's, until the window goes.
    static QHash<const QWidget *, Told> s_told;
};
