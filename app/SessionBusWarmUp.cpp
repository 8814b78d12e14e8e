#include "app/SessionBusWarmUp.h"

#include "base/WindowSystem.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QEvent>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <utility>

namespace {

// The socket names of the session bus's unix addresses ("unix:path=..." and
// "unix:abstract=...", several separated by ';'), as getpeername() gives them.
QByteArrayList busSocketNames()
{
    QByteArrayList names;
    for (const QByteArray &address : qgetenv("DBUS_SESSION_BUS_ADDRESS").split(';')) {
        if (!address.startsWith("unix:"))
            continue;
        for (const QByteArray &pair : address.mid(5).split(',')) {
            const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            if (pair.startsWith("path="))
                names << value;
            else if (pair.startsWith("abstract="))
                names << QByteArray(1, '\0') + value;
        }
    }
    return names;
}

// Ends every connection of this program to those sockets. libdbus, waiting
// for its answer, sees the bus hang up, and Qt takes that as no bus.
void hangUpOn(const QByteArrayList &names)
{
    if (names.isEmpty())
        return;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &entry : fds) {
        bool number = false;
        const int fd = entry.toInt(&number);
        struct stat status;
        if (!number || ::fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode))
            continue;
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &length) != 0 || peer.sun_family != AF_UNIX)
            continue;
        const qsizetype nameLength = qsizetype(length) - qsizetype(offsetof(sockaddr_un, sun_path));
        if (nameLength <= 0)
            continue;
        QByteArray name(peer.sun_path, nameLength);
        if (name.front() != '\0' && name.endsWith('\0'))
            name.chop(1);
        if (names.contains(name))
            ::shutdown(fd, SHUT_RDWR);
    }
}

constexpr char NoPortal[] = "QT_NO_XDG_DESKTOP_PORTAL";
// Set here, not by the desktop: what the program starts must not inherit it.
bool g_portalTurnedOff = false;

} // namespace

void SessionBusWarmUp::beforeApplication()
{
    if (qEnvironmentVariableIsSet(NoPortal))
        return;
    g_portalTurnedOff = qputenv(NoPortal, "1");
}

SessionBusWarmUp::SessionBusWarmUp()
{
    if (std::exchange(g_portalTurnedOff, false))
        qunsetenv(NoPortal);
    if (!WindowSystem::isX11() && !WindowSystem::isWayland())
        return;
    // Qt keeps the connection; the bridge asks for the same one.
    m_thread = std::thread([answer = m_answer] {
        QDBusConnection::sessionBus();
        {
            std::lock_guard<std::mutex> hold(answer->lock);
            answer->done = true;
        }
        answer->came.notify_all();
    });
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (!m_thread.joinable())
        return;
    std::unique_lock<std::mutex> hold(m_answer->lock);
    if (m_answer->done) {
        hold.unlock();
        m_thread.join();
    } else {
        // Still waiting on a bus that could not be cut off: leave it be.
        m_thread.detach();
    }
}

void SessionBusWarmUp::settleBeforeFirstShow()
{
    if (m_thread.joinable())
        QCoreApplication::instance()->installEventFilter(this);
}

bool SessionBusWarmUp::eventFilter(QObject *, QEvent *event)
{
    // A widget's show event comes before it tells the bridge it shows.
    if (event->type() == QEvent::Show) {
        QCoreApplication::instance()->removeEventFilter(this);
        settle();
    }
    return false;
}

void SessionBusWarmUp::settle()
{
    if (!m_thread.joinable())
        return;
    Answer &answer = *m_answer;
    std::unique_lock<std::mutex> hold(answer.lock);
    if (answer.came.wait_for(hold, LongestWait, [&] { return answer.done; }))
        return;
    hangUpOn(busSocketNames());
    answer.came.wait_for(hold, LongestWait, [&] { return answer.done; });
}
