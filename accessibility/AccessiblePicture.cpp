/*
 * Presents a Picture as a link or a plain graphic, as isClickable() says at the moment of the
 * query. The role, the action list and doAction() all go through isLink(), so they follow the same
 * answer.
 */
#include "accessibility/AccessiblePicture.h"

#include "accessibility/KeyHelp.h"
#include "accessibility/SpokenName.h"
#include "skin/Picture.h"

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
    switch (t) {
    case QAccessible::Name:
        return SpokenName::of(widget());
    case QAccessible::Description: {
        // The hint a mouse user sees, then the keys.
        const QString hint = QAccessibleWidget::text(t);
        const QString keys = KeyHelp::of(widget());
        // If the hint or the keys are empty, joined() returns the other alone.
        return KeyHelp::joined(hint, keys);
    }
    default:
        return QAccessibleWidget::text(t);
    }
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
    // Tested again because a caller can name an action that actionNames() did not offer.
    if (isLink() && actionName == pressAction())
        static_cast<Picture *>(widget())->click();
}
