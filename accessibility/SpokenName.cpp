/*
 * Keeps spoken names in a table keyed by widget address.
 */
#include "accessibility/SpokenName.h"

#include <QWidget>

QHash<const QWidget *, QString> SpokenName::s_names;

void SpokenName::set(QWidget *widget, const QString &name)
{
    // Only the first naming connects the cleanup, so renaming does not pile up connections.
    if (!s_names.contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { s_names.remove(widget); });
    s_names.insert(widget, name);
}

QString SpokenName::of(const QWidget *widget)
{
    const QString accessible = widget->accessibleName();
    return accessible.isEmpty() ? s_names.value(widget) : accessible;
}
