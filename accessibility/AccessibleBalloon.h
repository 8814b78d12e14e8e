#pragma once

#include <QAccessibleWidget>

class BalloonWindow;

// A balloon as the tool tip it is, named by its text.
class AccessibleBalloon : public QAccessibleWidget
{
public:
    explicit AccessibleBalloon(BalloonWindow *balloon);

    QString text(QAccessible::Text t) const override;
};
