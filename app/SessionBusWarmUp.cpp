#include "app/SessionBusWarmUp.h"

#include <QDBusConnection>
#include <QGuiApplication>

SessionBusWarmUp::SessionBusWarmUp()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return;
    // Qt keeps the connection; the bridge asks for the same one.
    m_thread = std::thread([] { QDBusConnection::sessionBus(); });
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}
