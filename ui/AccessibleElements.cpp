/*
 * Gives dice, shaped buttons and pictures their accessible interfaces and tells assistive tools
 * when they change. install() registers create() with Qt, which then calls it to wrap an object;
 * watch() separately ties an element's signals to events. Those events go through send(), to the
 * listener if one is set, otherwise to Qt.
 */
#include "ui/AccessibleElements.h"

#include "dice/Die.h"
#include "ui/AccessibleButton.h"
#include "ui/AccessibleDie.h"
#include "ui/AccessiblePicture.h"
#include "ui/Picture.h"
#include "ui/ShapedButton.h"

#include <QAccessible>

namespace {

AccessibleElements::Listener g_listener = nullptr;

// The events sent here live on the caller's stack, so a listener must not keep the pointer.
void send(QAccessibleEvent *event)
{
    if (g_listener)
        g_listener(event);
    else
        QAccessible::updateAccessibility(event);
}

void announce(QObject *object, QAccessible::Event what)
{
    QAccessibleEvent event(object, what);
    send(&event);
}

void announceState(QObject *object, void (*mark)(QAccessible::State &))
{
    // The bits set here name the states that changed, not their new values, so a release marks
    // pressed just as a press does.
    QAccessible::State changed;
    mark(changed);
    QAccessibleStateChangeEvent event(object, changed);
    send(&event);
}

} // namespace

void AccessibleElements::setListener(Listener listener)
{
    g_listener = listener;
}

QAccessibleInterface *AccessibleElements::create(const QString &, QObject *object)
{
    if (auto *die = qobject_cast<Die *>(object))
        return new AccessibleDie(die);
    if (auto *button = qobject_cast<ShapedButton *>(object))
        return new AccessibleButton(button);
    if (auto *picture = qobject_cast<Picture *>(object))
        return new AccessiblePicture(picture);
    // Null tells Qt to try its other factories.
    return nullptr;
}

void AccessibleElements::install()
{
    // The static's initialiser runs once, however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleElements::create);
        return true;
    }();
    Q_UNUSED(installed);
}

void AccessibleElements::watch(Die *die)
{
    QObject::connect(die, &Die::rollingChanged, die, [die] { announce(die, QAccessible::NameChanged); });
    // With a ticker, value changes stay silent here; rollingChanged still announces.
    QObject::connect(die, &Die::valueChanged, die, [die] {
        if (!die->hasTicker())
            announce(die, QAccessible::NameChanged);
    });
    // The colour follows the lock, so its change is the lock's.
    QObject::connect(die, &Die::colorChanged, die, [die] {
        announceState(die, [](QAccessible::State &s) { s.checked = true; });
        announce(die, QAccessible::NameChanged);
    });
}

void AccessibleElements::watch(ShapedButton *button)
{
    auto pressedChanged = [button] { announceState(button, [](QAccessible::State &s) { s.pressed = true; }); };
    QObject::connect(button, &ShapedButton::mouseDown, button, pressedChanged);
    QObject::connect(button, &ShapedButton::mouseUp, button, pressedChanged);
}
