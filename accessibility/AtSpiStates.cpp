#include "accessibility/AtSpiStates.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

void AtSpiStates::changed(QAccessibleInterface *iface, const QString &state, bool on)
{
    // The bridge names its connection "a11y" and an object's path after its
    // accessible id; the connection is there only while a screen reader listens.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!iface || !bus.isConnected())
        return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << state << int(on) << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariantMap();
    bus.send(signal);
}
