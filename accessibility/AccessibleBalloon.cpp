/*
 * Answers a name query with the balloon's text as it stands at that moment; other queries go to
 * QAccessibleWidget.
 */
#include "accessibility/AccessibleBalloon.h"

#include "hints/BalloonWindow.h"

AccessibleBalloon::AccessibleBalloon(BalloonWindow *balloon)
    : QAccessibleWidget(balloon, QAccessible::ToolTip)
{
}

QString AccessibleBalloon::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<BalloonWindow *>(widget())->text();
    return QAccessibleWidget::text(t);
}
