#pragma once

#include <QAccessibleWidget>

class ShapedButton;

// ROLL and CLEAR as push buttons; pressed while held, described by their keys.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(ShapedButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    ShapedButton *button() const;
};
