#pragma once

#include <QHash>
#include <QString>

class QWidget;

// The name a screen reader reads for an element. Kept beside Qt's accessible
// name: setting that one starts Qt's accessibility bridge, and with it a
// round trip to the session bus, before the window has shown anything.
class SpokenName
{
public:
    static void set(QWidget *widget, const QString &name);
    // The accessible name when one is set, otherwise the one set here.
    static QString of(const QWidget *widget);

private:
    // Each named element's name, until the element goes.
    static QHash<const QWidget *, QString> s_names;
};
