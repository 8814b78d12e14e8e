#pragma once

#include <QCoreApplication>
#include <QtGlobal>

class Die;
class ShapedButton;
class TForm1;
class QObject;
class QAccessibleEvent;
class QAccessibleInterface;
class QString;

// Hands screen readers our own interfaces for the window's elements and tells
// them when a die settles, a lock changes or ROLL is held.
class AccessibleElements
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleElements)

public:
    // Hands out our interfaces from now on. Before the window is made: Qt 6.8
    // asks for a window's interface as its title is set, in its constructor,
    // and keeps the first one it got for the window's whole life.
    static void install();

    // Gives the window's elements their names and interfaces, and tells what
    // each click did on a status line a screen reader reads out: a lock,
    // CLEAR, and the faces once a roll is still. Call it once the window is
    // made, so the news comes after its own handlers.
    static void attach(TForm1 *form);

    // Where the events go: the desktop's screen reader, or a test's recorder
    // (Qt drops events while no screen reader listens). nullptr restores it.
    using Listener = void (*)(QAccessibleEvent *event);
    static void setListener(Listener listener);

    // Whether a reader hears the focused element's new name from Qt's bridge:
    // Qt 6.8's sends the name with the change, Qt 6.4's the element in its
    // place, which Orca cannot read out.
    static constexpr bool FocusedNameChangesAreRead = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);
    static void name(TForm1 *form);
    static void watch(Die *die);
    static void watch(ShapedButton *button);
    static void narrate(TForm1 *form);
};
