#pragma once

#include <QAccessibleWidget>

class Picture;

// The banner as a graphic, the logo as the link it is.
class AccessiblePicture : public QAccessibleWidget
{
public:
    explicit AccessiblePicture(Picture *picture);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    bool isLink() const;
};
