// The program started with a session bus that takes the connection and never
// answers: the window still shows, without the bus, and Exit still ends it.
#include "XClient.h"

#include "layout/WindowLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

// Listens at a path, accepts every connection and never writes a byte.
class SilentBus
{
public:
    explicit SilentBus(const QByteArray &path)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        m_listening = m_listener >= 0 && ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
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

} // namespace

class TestSilentBus : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsAndExitEndsWithZero()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        SilentBus bus(QFile::encodeName(runtime.filePath(QStringLiteral("bus"))));
        QVERIFY(bus.listening());

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XClient::xdotool({"mousemove", QString::number(screen.right()), QString::number(screen.bottom())});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + runtime.filePath("bus"));
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        XClient x;
        // Mapped and painted within launch()'s 15 s; before, it never mapped at all.
        QVERIFY2(x.launch(QStringLiteral(TUMBLEBOX_EXE), {}, env), "the window never showed");

        const QPoint disc = x.toScreen(WindowLayout::OpenDisc);
        XClient::xdotool({"mousemove", QString::number(disc.x()), QString::number(disc.y())});
        XClient::xdotool({"click", "3"});
        // The menu opens with its corner at the pointer, over the black disc.
        QTRY_VERIFY(qGray(XClient::grabScreen().pixel(disc + QPoint(6, 6))) > 128);
        XClient::xdotool({"key", "Down", "Down", "Return"});
        QVERIFY2(x.process().waitForFinished(10000), "Exit did not end the program");
        QCOMPARE(x.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(x.process().exitCode(), 0);
    }
};

QTEST_MAIN(TestSilentBus)
#include "test_silent_bus.moc"
