// The real program's start, watched from outside: what it does before its
// first frame reaches the X server. Each row is a trick that keeps the first
// frame at the toolkit's floor, and that a natural edit would silently undo.
// The program runs under strace, with a session bus and an accessibility bus
// of its own as a desktop has them; its writes to the X connection are read
// back as X requests, so files, sockets and X requests fall in one order.
#include "StartupTrace.h"

#include "layout/WindowLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>

namespace {

enum class Check { Fonts, BusOnMainThread, Portal, Bridge, CursorTheme, Icon, Decompression };

using Step = StartupTrace::Step;

} // namespace

Q_DECLARE_METATYPE(Check)

namespace {

bool isFontFile(const QByteArray &path)
{
    for (const char *kind : {".ttf", ".otf", ".ttc", ".pfb", ".pfa", ".pcf", ".pcf.gz", ".woff", ".woff2", ".bdf"}) {
        if (path.endsWith(kind))
            return true;
    }
    return path.startsWith("/etc/fonts/") || path.contains("/fontconfig/");
}

// Qt gives every window the theme's arrow as it is made, the bare floor too;
// these are the names it looks the arrow up by.
bool isArrow(const QByteArray &cursor)
{
    return cursor == "left_ptr" || cursor == "default" || cursor == "top_left_arrow" || cursor == "left_arrow";
}

// The program's window once the X server shows it, found by its _NET_WM_PID, or 0.
Window shownWindowOf(Display *display, qint64 pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data)
                == Success
            && data && items == 1 && *reinterpret_cast<unsigned long *>(data) == static_cast<unsigned long>(pid)
            && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// One pixel of a shown window, as 0xRRGGBB.
unsigned long pixelOf(Display *display, Window window, QPoint at)
{
    XImage *image = XGetImage(display, window, at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

QString describe(const Step &step, int mainThread)
{
    const QString thread
        = step.thread == mainThread ? QStringLiteral("the main thread") : QStringLiteral("thread %1").arg(step.thread);
    switch (step.kind) {
    case Step::Open:
        return thread + QStringLiteral(" opened ") + QFile::decodeName(step.text);
    case Step::Connect:
        return thread + QStringLiteral(" connected to ") + QFile::decodeName(step.text);
    case Step::SocketWrite:
        return thread + QStringLiteral(" wrote to ") + QFile::decodeName(step.peer) + QStringLiteral(": ")
               + QString::fromLatin1(step.text).replace(QRegularExpression(QStringLiteral("[^ -~]+")), " ");
    case Step::XRequest:
        return thread + QStringLiteral(" sent X request %1 for window 0x%2").arg(step.opcode).arg(step.window, 0, 16);
    case Step::ThreadStart:
        return thread + QStringLiteral(" started thread %1").arg(step.child);
    case Step::Mark:
        return thread + QStringLiteral(": ") + QString::fromLatin1(step.text);
    }
    return {};
}

} // namespace

class TestStartupOrder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QProcess m_sessionBus;
    QProcess m_accessibilityBus;
    QByteArray m_sessionBusSocket;
    QByteArray m_accessibilityBusSocket;
    QByteArray m_mapsAtFirstFrame;
    StartupTrace *m_trace = nullptr;
    qsizetype m_firstFrame = -1;
    qsizetype m_windowMade = -1;
    unsigned long m_iconAtom = 0;

    QProcessEnvironment busEnvironment(const QString &address) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        return env;
    }

    // The accessibility bus's address, once its launcher is on the session bus.
    QByteArray askAccessibilityBus(const QProcessEnvironment &env) const
    {
        QProcess ask;
        ask.setProcessEnvironment(env);
        ask.start(QStringLiteral("dbus-send"),
                  {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
        ask.waitForFinished(5000);
        static const QRegularExpression path(QStringLiteral("unix:path=([^,\"]+)"));
        return path.match(QString::fromLocal8Bit(ask.readAllStandardOutput())).captured(1).toLocal8Bit();
    }

    QList<Step> before(qsizetype end) const { return m_trace->steps().mid(0, end); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A session bus, and the accessibility bus on it, as a desktop has them.
        // The bus starts no services itself, so the one launcher is the test's own.
        QFile config(m_dir.filePath(QStringLiteral("session.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><auth>EXTERNAL</auth>\n<listen>unix:path="
                     + QFile::encodeName(m_dir.filePath(QStringLiteral("bus")))
                     + "</listen>\n"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_sessionBus.start(QStringLiteral("dbus-daemon"),
                           {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
        QVERIFY2(m_sessionBus.waitForReadyRead(10000), "dbus-daemon did not start");
        const QString address = QString::fromLocal8Bit(m_sessionBus.readLine()).trimmed();
        m_sessionBusSocket = QFile::encodeName(m_dir.filePath("bus"));
        QProcessEnvironment env = busEnvironment(address);
        QProcessEnvironment launcherEnv = env;
        // Kept off the suite's screen, where it would leave its address on the root window.
        launcherEnv.remove(QStringLiteral("DISPLAY"));
        m_accessibilityBus.setProcessEnvironment(launcherEnv);
        m_accessibilityBus.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"));
        QVERIFY2(m_accessibilityBus.waitForStarted(), "at-spi-bus-launcher did not start");
        QVERIFY2(
            QTest::qWaitFor([&] { return !(m_accessibilityBusSocket = askAccessibilityBus(env)).isEmpty(); }, 20000),
            "the accessibility bus did not come");
        // As a screen reader would have it, so the bridge goes all the way.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DECOMPRESSION_MARKS));
        // A sanitized program wants its runtime first; the marks come before it.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));

        // The test's own X connection, and no helper programs while the program runs.
        Display *display = XOpenDisplay(nullptr);
        QVERIFY(display);
        auto closeDisplay = qScopeGuard([&] { XCloseDisplay(display); });
        m_iconAtom = XInternAtom(display, "_NET_WM_ICON", False);
        int shmMajor = 0, firstEvent = 0, firstError = 0;
        XQueryExtension(display, "MIT-SHM", &shmMajor, &firstEvent, &firstError);

        // The pointer away from where the window will be, as a desktop's usually is.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, screen.right(), screen.bottom());
        XSync(display, False);

        const QString log = m_dir.filePath(QStringLiteral("trace"));
        QProcess strace;
        strace.setProcessEnvironment(env);
        strace.setProcessChannelMode(QProcess::ForwardedChannels);
        strace.start(QStringLiteral("strace"), {"-f", "--seccomp-bpf", "-qq", "-xx", "-s", "4194304", "-o", log, "-e",
                                                "trace=openat,open,connect,close,write,writev,sendmsg,clone,clone3",
                                                "-e", "signal=none", QStringLiteral(TUMBLEBOX_EXE)});
        QVERIFY2(strace.waitForStarted(), "strace did not start");
        // strace's child once it runs the program; before, strace forks a short-lived one of its own.
        const QString exe = QFileInfo(QStringLiteral(TUMBLEBOX_EXE)).canonicalFilePath();
        const auto traced = [&] {
            QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(strace.processId()));
            if (!children.open(QIODevice::ReadOnly))
                return qint64(0);
            for (const QByteArray &child : children.readAll().split(' ')) {
                if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(child.trimmed())).canonicalFilePath() == exe)
                    return child.trimmed().toLongLong();
            }
            return qint64(0);
        };
        qint64 program = 0;
        QVERIFY(QTest::qWaitFor([&] { return (program = traced()) > 0; }, 10000));
        // Ended however this goes: strace then ends too, and its log is whole.
        auto end = qScopeGuard([&] {
            ::kill(pid_t(program), SIGTERM);
            if (!strace.waitForFinished(10000))
                ::kill(pid_t(program), SIGKILL);
        });
        // The frame is on the screen once ROLL shows its red.
        Window window = 0;
        // Waits counted on the clock: a slow look must not stretch them.
        QVERIFY2(QTest::qWaitFor([&] { return (window = shownWindowOf(display, program)) != 0; }, 30000),
                 "the window never showed");
        const QPoint inRoll = WindowLayout::RollRect.topLeft()
                              + QPoint(WindowLayout::RollRect.height(), WindowLayout::RollRect.height()) / 2;
        const unsigned long red = QColor(WindowLayout::RollColor).rgb() & 0xffffffu;
        QVERIFY2(QTest::qWaitFor([&] { return pixelOf(display, window, inRoll) == red; }, 30000),
                 "the window was never painted");
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        m_mapsAtFirstFrame = maps.readAll();
        end.dismiss();
        ::kill(pid_t(program), SIGTERM);
        QVERIFY(strace.waitForFinished(10000));

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_trace = new StartupTrace(file.readAll(), uint8_t(shmMajor));
        uint32_t shown = 0;
        m_firstFrame = m_trace->firstFrame(&shown);
        QVERIFY2(m_firstFrame >= 0, "no request handed a whole window its picture");
        m_windowMade = m_trace->creation(shown);
        QVERIFY(m_windowMade >= 0 && m_windowMade < m_firstFrame);
    }

    void cleanupTestCase()
    {
        delete m_trace;
        m_accessibilityBus.terminate();
        m_accessibilityBus.waitForFinished(5000);
        m_sessionBus.terminate();
        m_sessionBus.waitForFinished(5000);
    }

    void nothingComesBeforeItsTime_data()
    {
        QTest::addColumn<Check>("check");
        // The captions come from the skin's lettering: the desktop's fonts wait
        // until a hint, the menu or a box needs them.
        QTest::newRow("no font configuration or font file is opened") << Check::Fonts;
        // The bus is connected on a thread of the program's while the windows are made.
        QTest::newRow("the main thread makes no session-bus connection") << Check::BusOnMainThread;
        // Qt 6.8 asks it from the application object's constructor, whose main
        // thread then waits for the bus: with a bus that never answers, for good.
        QTest::newRow("the desktop portal is not asked before the first frame") << Check::Portal;
        // Qt starts its bridge when the first widget shows, in every widget
        // program; before that, nothing of the program's may ask for it.
        QTest::newRow("the accessibility bridge has not started while the windows are made") << Check::Bridge;
        // The dice's and buttons' hand comes when the pointer first comes over one.
        QTest::newRow("no cursor but the window's arrow is read from the theme") << Check::CursorTheme;
        // Six sizes, some 360 kB for the X server to take in, after the frame.
        QTest::newRow("no icon property is set") << Check::Icon;
        // The first frame's pictures are built in as plain pixels.
        QTest::newRow("no built-in picture is decompressed") << Check::Decompression;
    }
    void nothingComesBeforeItsTime()
    {
        QFETCH(Check, check);
        const int main = m_trace->mainThread();
        const auto fail = [&](const Step &step, const char *until) {
            return (describe(step, main) + QStringLiteral(" before ") + QLatin1String(until)).toLocal8Bit();
        };
        switch (check) {
        case Check::Fonts:
            for (const Step &step : before(m_firstFrame))
                QVERIFY2(step.kind != Step::Open || !isFontFile(step.text), fail(step, "the first frame").constData());
            // Nor has anything of them been mapped by the time the frame shows.
            for (const char *font : {".cache-", ".ttf", ".otf", ".pfb", ".pcf"})
                QVERIFY2(!m_mapsAtFirstFrame.contains(font), font);
            break;
        case Check::BusOnMainThread: {
            // Qt connects on a D-Bus thread of its own, started by the first thread that asks.
            int connecting = 0;
            for (const Step &step : before(m_firstFrame)) {
                if (step.kind == Step::Connect && step.text == m_sessionBusSocket) {
                    connecting = step.thread;
                    break;
                }
            }
            QVERIFY2(connecting, "no connection to the session bus before the first frame");
            QVERIFY(connecting != main);
            QVERIFY2(m_trace->startedBy(connecting) != main,
                     "the main thread asked for the session bus, and waited for it");
            break;
        }
        case Check::Portal:
            for (const Step &step : before(m_firstFrame)) {
                QVERIFY2(step.kind != Step::SocketWrite || !step.text.contains("org.freedesktop.portal"),
                         fail(step, "the first frame").constData());
            }
            break;
        case Check::Bridge:
            for (const Step &step : before(m_windowMade)) {
                QVERIFY2(step.kind != Step::SocketWrite || !step.text.contains("org.a11y"),
                         fail(step, "the window was made").constData());
                QVERIFY2(step.kind != Step::Connect || step.text != m_accessibilityBusSocket,
                         fail(step, "the window was made").constData());
            }
            break;
        case Check::CursorTheme:
            for (const Step &step : before(m_firstFrame)) {
                const qsizetype folder = step.text.lastIndexOf("/cursors/");
                QVERIFY2(step.kind != Step::Open || folder < 0 || isArrow(step.text.mid(folder + 9)),
                         fail(step, "the first frame").constData());
            }
            break;
        case Check::Icon:
            for (const Step &step : before(m_firstFrame)) {
                QVERIFY2(step.kind != Step::XRequest || step.opcode != StartupTrace::ChangeProperty
                             || step.property != m_iconAtom,
                         fail(step, "the first frame").constData());
            }
            break;
        case Check::Decompression:
            for (const Step &step : before(m_firstFrame))
                QVERIFY2(step.kind != Step::Mark, fail(step, "the first frame").constData());
            break;
        }
    }
};

QTEST_MAIN(TestStartupOrder)
#include "test_startup_order.moc"
