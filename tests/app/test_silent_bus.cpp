// The program started with a session bus that takes the connection and never
// answers, at a path or at an abstract name, under the desktops whose Qt theme
// asks for the bus and those whose does not: the window still shows, without
// the bus, and Exit still ends it; and so with no bus named, where one is
// started for the program. And a bus that answers, only late, or a
// program slowed on its way: the program waits for the bus and keeps it.
#include "OpenDisc.h"
#include "XClient.h"

#include "layout/WindowLayout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A unix socket's address; a name that begins with a zero byte is abstract.
socklen_t addressOf(const QByteArray &name, sockaddr_un &address)
{
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // An abstract name is as long as it is, with no zero byte to end it.
    return name.startsWith('\0') ? socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()))
                                 : socklen_t(sizeof address);
}

// Listens at a path or abstract name, accepts every connection and never writes a byte.
class SilentBus
{
public:
    explicit SilentBus(const QByteArray &name)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address;
        const socklen_t length = addressOf(name, address);
        m_listening = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0
                      && ::listen(m_listener, 16) == 0;
        if (m_listening)
            m_accepter = std::thread([this] {
                for (int client; (client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
                    m_clients.push_back(client);
            });
    }
    ~SilentBus()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_accepter.joinable())
            m_accepter.join();
        for (int client : m_clients)
            ::close(client);
        ::close(m_listener);
    }
    bool listening() const { return m_listening; }

private:
    int m_listener = -1;
    bool m_listening = false;
    std::vector<int> m_clients;
    std::thread m_accepter;
};

// A real bus (dbus-daemon) behind a socket of its own that holds back the
// bus's every answer until a while after each connection: as a bus still
// starting or on a machine that is busy. It can also stop the first program
// that connects for a while, as a program slowed as a whole would be (under
// valgrind, say), and tells whether the program is on the bus.
class LateBus
{
public:
    LateBus(const QString &folder, std::chrono::milliseconds late, std::chrono::milliseconds stopFirst = {})
        : m_late(late)
        , m_stopFirst(stopFirst)
    {
        m_daemonPath = QFile::encodeName(folder + QStringLiteral("/daemon"));
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {"--session", "--nofork", "--nopidfile",
                        "--address=unix:path=" + QFile::decodeName(m_daemonPath)});
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(QFile::decodeName(m_daemonPath)) && clock.elapsed() < 10000
               && m_daemon.state() != QProcess::NotRunning)
            QTest::qWait(20);
        const QByteArray path = QFile::encodeName(folder + QStringLiteral("/bus"));
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address;
        const socklen_t length = addressOf(path, address);
        m_listening = QFile::exists(QFile::decodeName(m_daemonPath)) && m_listener >= 0
                      && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0
                      && ::listen(m_listener, 16) == 0;
        if (m_listening)
            m_accepter = std::thread([this] {
                for (int client; (client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                    std::lock_guard<std::mutex> hold(m_lock);
                    const bool stop = m_connections++ == 0 && m_stopFirst.count() > 0;
                    m_relays.emplace_back([this, client, stop] { relay(client, stop); });
                }
            });
    }
    ~LateBus()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_accepter.joinable())
            m_accepter.join();
        for (std::thread &relay : m_relays)
            relay.join();
        ::close(m_listener);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    bool listening() const { return m_listening; }
    int connections()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_connections;
    }
    int answeredAfterMs() const { return m_answeredAfterMs; }
    // Asked of the bus itself: a name on it besides the asker's is the
    // program's, which it loses when it hangs up.
    bool programOnBus() const
    {
        QProcess ask;
        ask.start(QStringLiteral("dbus-send"),
                  {"--bus=unix:path=" + QFile::decodeName(m_daemonPath), "--print-reply", "--dest=org.freedesktop.DBus",
                   "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"});
        ask.waitForFinished(10000);
        return ask.readAllStandardOutput().count("string \":") > 1;
    }

private:
    void relay(int client, bool stop)
    {
        if (stop) {
            ucred peer{};
            socklen_t length = sizeof peer;
            if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.pid > 0) {
                ::kill(peer.pid, SIGSTOP);
                std::this_thread::sleep_for(m_stopFirst);
                ::kill(peer.pid, SIGCONT);
            }
        }
        const int bus = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address;
        const socklen_t length = addressOf(m_daemonPath, address);
        if (bus < 0 || ::connect(bus, reinterpret_cast<sockaddr *>(&address), length) != 0) {
            ::close(client);
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const auto answersFrom = start + m_late;
        bool answered = false;
        char buffer[65536];
        while (!m_stop) {
            const bool late = std::chrono::steady_clock::now() >= answersFrom;
            pollfd wait[2] = {{client, POLLIN, 0}, {bus, short(late ? POLLIN : 0), 0}};
            if (::poll(wait, 2, 20) < 0)
                break;
            if (wait[0].revents) {
                const ssize_t got = ::read(client, buffer, sizeof buffer);
                if (got <= 0 || ::write(bus, buffer, size_t(got)) != got)
                    break;
            }
            if (wait[1].revents) {
                const ssize_t got = ::read(bus, buffer, sizeof buffer);
                if (got <= 0 || ::write(client, buffer, size_t(got)) != got)
                    break;
                if (!std::exchange(answered, true))
                    m_answeredAfterMs = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - start)
                                                .count());
            }
        }
        ::close(bus);
        ::close(client);
    }

    std::chrono::milliseconds m_late;
    std::chrono::milliseconds m_stopFirst;
    QProcess m_daemon;
    QByteArray m_daemonPath;
    int m_listener = -1;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_answeredAfterMs{0};
    std::mutex m_lock;
    int m_connections = 0;
    std::vector<std::thread> m_relays;
    std::thread m_accepter;
};

// The desktop named as a session names it, or none: it picks Qt's platform
// theme, and some themes ask for the bus as the application object is made.
QProcessEnvironment busEnvironment(const QString &runtime, const QString &address, const QString &desktop = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "QT_QPA_PLATFORMTHEME"})
        env.remove(QString::fromLatin1(name));
    if (!desktop.isEmpty())
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    return env;
}

enum Bus { SilentAtPath, SilentAtAbstractName, NoneNamed, Autolaunch };

// Ends the buses dbus-launch started for a program whose home was the folder.
void endBusesNotedIn(const QString &home)
{
    QDir notes(home + QStringLiteral("/.dbus/session-bus"));
    for (const QString &entry : notes.entryList(QDir::Files)) {
        QFile note(notes.filePath(entry));
        if (!note.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : note.readAll().split('\n'))
            if (line.startsWith("DBUS_SESSION_BUS_PID="))
                ::kill(pid_t(line.mid(21).toInt()), SIGTERM);
    }
}

} // namespace

class TestSilentBus : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsAndExitEndsWithZero_data()
    {
        QTest::addColumn<int>("bus");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("unix:path=, no desktop named") << int(SilentAtPath) << QString();
        QTest::newRow("unix:abstract=, no desktop named") << int(SilentAtAbstractName) << QString();
        // Qt 6.8's GNOME theme, which Xfce gets too, asks for the bus in the
        // application object's constructor, on the main thread.
        QTest::newRow("unix:path=, GNOME") << int(SilentAtPath) << QStringLiteral("GNOME");
        QTest::newRow("unix:abstract=, GNOME") << int(SilentAtAbstractName) << QStringLiteral("GNOME");
        QTest::newRow("unix:path=, XFCE") << int(SilentAtPath) << QStringLiteral("XFCE");
        QTest::newRow("unix:path=, KDE") << int(SilentAtPath) << QStringLiteral("KDE");
        // No bus named, or one to start: libdbus forks to start it, while
        // the main thread makes the application object.
        QTest::newRow("no address, no desktop named") << int(NoneNamed) << QString();
        QTest::newRow("no address, GNOME") << int(NoneNamed) << QStringLiteral("GNOME");
        QTest::newRow("autolaunch:, no desktop named") << int(Autolaunch) << QString();
    }
    void windowShowsAndExitEndsWithZero()
    {
        QFETCH(int, bus);
        QFETCH(QString, desktop);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        // An abstract name of its own, as dbus-daemon makes them: /tmp/dbus-XXXXXXXX.
        const QString abstractName
            = QStringLiteral("/tmp/dbus-tumblebox-silent-%1").arg(QCoreApplication::applicationPid());
        const QByteArray name = bus == SilentAtAbstractName ? QByteArray(1, '\0') + QFile::encodeName(abstractName)
                                                            : QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
        std::unique_ptr<SilentBus> silent;
        if (bus == SilentAtPath || bus == SilentAtAbstractName) {
            silent = std::make_unique<SilentBus>(name);
            QVERIFY(silent->listening());
        }
        const QString address = bus == SilentAtPath           ? QStringLiteral("unix:path=") + runtime.filePath("bus")
                                : bus == SilentAtAbstractName ? QStringLiteral("unix:abstract=") + abstractName
                                : bus == Autolaunch           ? QStringLiteral("autolaunch:")
                                                              : QString();

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XClient::xdotool({"mousemove", QString::number(screen.right()), QString::number(screen.bottom())});
        QProcessEnvironment env = busEnvironment(runtime.path(), address, desktop);
        if (address.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // Where a bus is started, dbus-launch notes it in the home folder.
        env.insert(QStringLiteral("HOME"), runtime.path());
        const auto endStartedBus = qScopeGuard([&runtime] { endBusesNotedIn(runtime.path()); });
        XClient x;
        // Mapped and painted within launch()'s wait; before, it never mapped at all.
        QVERIFY2(x.launch(QStringLiteral(TUMBLEBOX_EXE), {}, env), "the window never showed");

        const QPoint disc = x.toScreen(OpenDisc);
        XClient::xdotool({"mousemove", QString::number(disc.x()), QString::number(disc.y())});
        XClient::xdotool({"click", "3"});
        // The menu opens with its corner at the pointer, over the black disc.
        QTRY_VERIFY(qGray(XClient::grabScreen().pixel(disc + QPoint(6, 6))) > 128);
        // Apart: Qt takes a press within 10 ms of the same key's release for a
        // repeat, and the menu moved once would choose Help.
        XClient::xdotool({"key", "--delay", "100", "Down", "Down", "Return"});
        QVERIFY2(x.process().waitForFinished(10000), "Exit did not end the program");
        QCOMPARE(x.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(x.process().exitCode(), 0);
    }

    // A bus that answers only after a while, yet well within the program's
    // wait for it: the window shows and the program keeps its connection.
    // Counted from the connection, which comes before the application object
    // is made. And a program stopped as it waits for its answer, longer than
    // that wait, as a slowed one is: the bus it reaches again answers, so the
    // program keeps it too.
    void lateBusIsKept_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<int>("stopMs");
        QTest::addColumn<QString>("desktop");
        QTest::newRow("answers after 200 ms") << 200 << 0 << QString();
        QTest::newRow("answers after 600 ms") << 600 << 0 << QString();
        QTest::newRow("answers after 600 ms, GNOME") << 600 << 0 << QStringLiteral("GNOME");
        QTest::newRow("answers after 200 ms, the program stopped 1.5 s") << 200 << 1500 << QString();
        QTest::newRow("answers after 200 ms, the program stopped 1.5 s, GNOME")
            << 200 << 1500 << QStringLiteral("GNOME");
    }
    void lateBusIsKept()
    {
        QFETCH(int, lateMs);
        QFETCH(int, stopMs);
        QFETCH(QString, desktop);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        LateBus bus(runtime.path(), std::chrono::milliseconds(lateMs), std::chrono::milliseconds(stopMs));
        QVERIFY2(bus.listening(), "dbus-daemon runs behind the late socket");
        XClient x;
        QVERIFY2(
            x.launch(QStringLiteral(TUMBLEBOX_EXE), {},
                     busEnvironment(runtime.path(), QStringLiteral("unix:path=") + runtime.filePath("bus"), desktop)),
            "the window never showed");
        QVERIFY2(bus.connections() > 0, "the program connected to the bus");
        // Past the program's longest wait, twice over: a connection cut would be cut by now.
        QTest::qWait(2000);
        QVERIFY2(bus.programOnBus(),
                 qPrintable(QStringLiteral("the program hung up on a bus that would answer after %1 ms").arg(lateMs)));
        QVERIFY2(bus.answeredAfterMs() >= lateMs,
                 qPrintable(QStringLiteral("the bus answered after %1 ms").arg(bus.answeredAfterMs())));
        QVERIFY(x.process().state() == QProcess::Running);
    }
};

QTEST_MAIN(TestSilentBus)
#include "test_silent_bus.moc"
