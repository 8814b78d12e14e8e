/*
 * Keeps the name in a dynamic property of the widget; of() prefers Qt's accessible name when that
 * is not empty.
 */
#include "accessibility/SpokenName.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr char Property[] = "tumbleboxSpokenName";
}

void SpokenName::set(QWidget *widget, const QString &name)
{
    widget->setProperty(Property, name);
}

QString SpokenName::of(const QWidget *widget)
{
    const QString accessible = widget->accessibleName();
    return accessible.isEmpty() ? widget->property(Property).toString() : accessible;
}
