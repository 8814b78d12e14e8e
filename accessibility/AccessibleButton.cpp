/*
 * Presents a ShapedButton to a screen reader by reading its name, keys and held state from the
 * widget at each query, so no copy here can go stale. The one action offered runs the button's own
 * click().
 */
#include "accessibility/AccessibleButton.h"

#include "accessibility/KeyHelp.h"
#include "accessibility/SpokenName.h"
#include "skin/ShapedButton.h"

AccessibleButton::AccessibleButton(ShapedButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

ShapedButton *AccessibleButton::button() const
{
    // The cast is unchecked and holds because the constructor accepts only a ShapedButton.
    return static_cast<ShapedButton *>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = SpokenName::of(button());
        // An empty spoken name falls back to the caption.
        return name.isEmpty() ? button()->caption() : name;
    }
    case QAccessible::Description:
        return KeyHelp::of(button());
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isHeld();
    return s;
}

QStringList AccessibleButton::actionNames() const
{
    return {pressAction()};
}

void AccessibleButton::doAction(const QString &actionName)
{
    // A press from a screen reader is a quick click: a roll that ends at once.
    if (actionName != pressAction())
        return;
    button()->click();
}
