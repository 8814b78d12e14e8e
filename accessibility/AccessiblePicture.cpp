#include "accessibility/AccessiblePicture.h"

#include "accessibility/SpokenName.h"
#include "ui/Picture.h"

AccessiblePicture::AccessiblePicture(Picture *picture)
    : QAccessibleWidget(picture, QAccessible::Graphic)
{
}

bool AccessiblePicture::isLink() const
{
    return static_cast<Picture *>(widget())->isClickable();
}

QString AccessiblePicture::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? SpokenName::of(widget()) : QAccessibleWidget::text(t);
}

QAccessible::Role AccessiblePicture::role() const
{
    return isLink() ? QAccessible::Link : QAccessible::Graphic;
}

QStringList AccessiblePicture::actionNames() const
{
    return isLink() ? QStringList{pressAction()} : QStringList{};
}

void AccessiblePicture::doAction(const QString &actionName)
{
    if (isLink() && actionName == pressAction())
        static_cast<Picture *>(widget())->click();
}
