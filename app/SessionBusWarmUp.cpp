#include "app/SessionBusWarmUp.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QMetaObject>
#include <QThread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// The socket names of the session bus's addresses ("unix:path=..." and
// "unix:abstract=...", several separated by ';'), as getpeername() gives them;
// none when any address is of another kind. With no address, or an
// "autolaunch:" one, libdbus forks to start a bus of its own, and a fork from
// this thread while the main one makes the application object can leave the
// child stuck on a lock that thread held (seen under AddressSanitizer): so the
// warm-up runs only where the connection is a plain connect().
QByteArrayList busSocketNames()
{
    QByteArrayList names;
    const QByteArray addresses = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    for (const QByteArray &address : addresses.split(';')) {
        if (address.isEmpty())
            continue;
        if (!address.startsWith("unix:"))
            return {};
        qsizetype found = 0;
        for (const QByteArray &pair : address.mid(5).split(',')) {
            const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            if (pair.startsWith("path="))
                names << value;
            else if (pair.startsWith("abstract="))
                names << QByteArray(1, '\0') + value;
            else
                continue;
            ++found;
        }
        if (found == 0)
            return {};
    }
    return names;
}

// Ends every connection of this program to those sockets.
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

// Any sign of life on a connection of its own, within LongestWait: the bus's
// answer to the first word of a login, or its hanging up.
bool answersAtAll(const QByteArrayList &names, const std::atomic<bool> &leaving)
{
    for (const QByteArray &name : names) {
        sockaddr_un address{};
        if (size_t(name.size()) > sizeof address.sun_path)
            continue;
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const socklen_t length = name.startsWith('\0')
                                     ? socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()))
                                     : socklen_t(sizeof address);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return true;
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0) {
            const bool full = errno == EAGAIN;
            ::close(fd);
            // libdbus goes on to the next address as well; a bus with no room
            // left for a connection is one that takes none in.
            if (full)
                return false;
            continue;
        }
        static constexpr char Login[] = "\0AUTH\r\n";
        // A bus that has already hung up on it has answered too.
        bool alive = ::send(fd, Login, sizeof Login - 1, MSG_NOSIGNAL) != ssize_t(sizeof Login - 1);
        const auto until = std::chrono::steady_clock::now() + SessionBusWarmUp::LongestWait;
        while (!alive && !leaving && std::chrono::steady_clock::now() < until) {
            pollfd answer{fd, POLLIN, 0};
            alive = ::poll(&answer, 1, 50) > 0;
        }
        ::close(fd);
        return alive;
    }
    // None to be reached: libdbus fails on its own.
    return true;
}

// Where Qt's bridge speaks over the bus, as Qt will choose the platform.
bool bridgeUsesTheBus()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(';').constFirst();
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

constexpr char NoPortal[] = "QT_NO_XDG_DESKTOP_PORTAL";

} // namespace

SessionBusWarmUp::SessionBusWarmUp()
{
    // Set before the threads start, and taken away only once the connection
    // has stopped reading the environment: libdbus reads it unguarded.
    if (!qEnvironmentVariableIsSet(NoPortal))
        m_state->portalTurnedOff = qputenv(NoPortal, "1");
    const QByteArrayList sockets = busSocketNames();
    if (!bridgeUsesTheBus() || sockets.isEmpty())
        return;
    // Qt takes the first thread that asks it for its thread for the main one.
    QThread::currentThread();
    // Qt keeps the connection; the bridge and the theme ask for the same one.
    m_connecting = std::thread([state = m_state] {
        QDBusConnection::sessionBus();
        std::lock_guard<std::mutex> hold(state->lock);
        state->answered = true;
        if (std::exchange(state->tellApplication, false)) {
            const auto asTheDesktopHadIt = [] { qunsetenv(NoPortal); };
            QMetaObject::invokeMethod(QCoreApplication::instance(), asTheDesktopHadIt, Qt::QueuedConnection);
        }
        state->changed.notify_all();
    });
    m_watch = std::thread(&SessionBusWarmUp::watch, m_state, sockets);
}

void SessionBusWarmUp::applicationMade()
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    if (!std::exchange(m_state->portalTurnedOff, false))
        return;
    if (m_state->answered || !m_connecting.joinable())
        qunsetenv(NoPortal);
    else
        m_state->tellApplication = true;
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    {
        std::lock_guard<std::mutex> hold(m_state->lock);
        m_state->tellApplication = false;
        m_state->leaving = true;
        m_state->changed.notify_all();
    }
    if (m_watch.joinable())
        m_watch.join();
    if (!m_connecting.joinable())
        return;
    std::unique_lock<std::mutex> hold(m_state->lock);
    if (m_state->answered) {
        hold.unlock();
        m_connecting.join();
    } else {
        // Still waiting on a bus that could not be cut off: leave it be.
        m_connecting.detach();
    }
}

void SessionBusWarmUp::watch(const std::shared_ptr<State> &state, const QByteArrayList &sockets)
{
    std::unique_lock<std::mutex> hold(state->lock);
    const auto settled = [&] { return state->answered || state->leaving; };
    // Each time the bus proves alive, twice as long before it is asked again.
    for (std::chrono::milliseconds wait = LongestWait;; wait *= 2) {
        if (state->changed.wait_for(hold, wait, settled))
            return;
        hold.unlock();
        const bool alive = answersAtAll(sockets, state->leaving);
        hold.lock();
        if (settled())
            return;
        if (!alive)
            break;
    }
    // libdbus, waiting for its answer, sees the bus hang up, and Qt takes that
    // as no bus. Again while the connection may still be on its way.
    const auto until = std::chrono::steady_clock::now() + LongestWait;
    while (!settled() && std::chrono::steady_clock::now() < until) {
        hold.unlock();
        hangUpOn(sockets);
        hold.lock();
        state->changed.wait_for(hold, std::chrono::milliseconds(50), settled);
    }
}
