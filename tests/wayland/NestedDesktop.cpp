/*
 * Runs mutter or KWin as a window on the X screen named by DISPLAY, with a session bus and runtime
 * folder of its own, so that tests can start clients in it, point at it and take its picture.
 * start() brings up the bus, then the compositor, waits for the line its ready script writes, and
 * last finds the window's place on the screen. That place serves both screenshots and pointer
 * moves, and client environments use the bus address and the script's line, so all of these need a
 * start() that succeeded.
 */
#include "NestedDesktop.h"
#include "MissingTools.h"
#include "StopProcess.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

namespace {

// Run by the compositor once its clients can connect, with the environment it
// gives them: it says its own process, the Xwayland display and its cookie, then stays,
// since mutter ends with it.
constexpr const char *ReadyScript = R"(#!/bin/sh
printf '%s %s %s\n' "$$" "$DISPLAY" "$XAUTHORITY" > "$1.part" && mv "$1.part" "$1"
exec sleep 1000000
)";

QString run(const QString &program, const QStringList &arguments)
{
    // Failure shows only in the text: a program that cannot start gives an empty string, and one
    // still running after ten seconds gives what it has printed so far. Standard error is mixed
    // in.
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAll());
}

// KWin's binary carries a file capability, which a container may refuse to
// run; a plain copy runs. Its name must stay kwin_wayland: KWin's own Qt
// platform plug-in loads only into a program of that name.
QString kwinCopy(const QString &folder)
{
    const QString original = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    const QString copy = folder + QStringLiteral("/kwin/kwin_wayland");
    if (original.isEmpty() || !QDir().mkpath(folder + QStringLiteral("/kwin")))
        return {};
    // QFile::copy never overwrites, so a copy left by an earlier call for the same folder is used
    // again.
    if (!QFile::exists(copy) && !QFile::copy(original, copy))
        return {};
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
    return copy;
}

// What the compositor says to an option, asked once.
QString said(NestedDesktop::Compositor compositor, const char *option)
{
    // The key is the compositor's number followed by the option, so the two compositors' answers
    // to --help stay apart. An empty answer is kept too, and a failed question is not asked again.
    static QHash<QString, QString> answers;
    const QString key = QString::number(int(compositor)) + QLatin1String(option);
    if (!answers.contains(key)) {
        QString text;
        if (compositor == NestedDesktop::Compositor::Mutter) {
            text = run(QStringLiteral("mutter"), {QLatin1String(option)});
        } else {
            // Static, so that the copy made for --help is still there for --version.
            static QTemporaryDir folder;
            const QString kwin = kwinCopy(folder.path());
            if (!kwin.isEmpty())
                text = run(kwin, {QLatin1String(option)});
        }
        answers.insert(key, text);
    }
    return answers.value(key);
}

// KWin 6 takes an output's scale from its own store of output settings, not
// from --scale: for an output it has not seen it chooses one by its own rule,
// scale 1 for the nested window, and tells its clients so. The store says
// the scale asked for; KWin 5.27 takes --scale either way.
bool writeKWinOutput(const QString &configHome, QSize size, int scale)
{
    QFile file(configHome + QStringLiteral("/kwinoutputconfig.json"));
    if (!QDir().mkpath(configHome) || !file.open(QIODevice::WriteOnly))
        return false;
    // The mode takes the full size in device pixels, while start() divides --width and --height by
    // the scale.
    const QString text = QStringLiteral(R"([{"name": "outputs", "data": [{"connectorName": "X11-0",
    "mode": {"width": %1, "height": %2, "refreshRate": 60000}, "scale": %3}]},
 {"name": "setups", "data": [{"lidClosed": false,
    "outputs": [{"enabled": true, "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}]
)")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(scale);
    return file.write(text.toUtf8()) > 0;
}

} // namespace

void NestedDesktop::addRows(const char *suffix, bool columns)
{
    // A test's table declares its columns once; a further call with another suffix passes false
    // and adds only rows.
    if (columns) {
        QTest::addColumn<int>("compositor");
        QTest::addColumn<bool>("xwayland");
    }
    for (const Session s : {Session{Compositor::Mutter, false}, Session{Compositor::KWin, false},
                            Session{Compositor::Mutter, true}, Session{Compositor::KWin, true}})
        QTest::newRow(qPrintable(name(s) + QLatin1String(suffix))) << int(s.compositor) << s.xwayland;
}

NestedDesktop::Session NestedDesktop::rowSession()
{
    // Fetched as int because addRows stores it as int: QFETCH needs the column's exact type.
    QFETCH(int, compositor);
    QFETCH(bool, xwayland);
    return {Compositor(compositor), xwayland};
}

QString NestedDesktop::name(Session session)
{
    return QLatin1String(session.compositor == Compositor::Mutter ? "mutter" : "kwin")
           + QLatin1String(session.xwayland ? " xwayland" : "");
}

NestedDesktop::~NestedDesktop()
{
    stopProcess(m_compositor);
    // The script execs its sleep, so the process id it wrote is now the sleep's. The check
    // matters: kill() with 0 would signal the test's own process group, and with -1 every process
    // it may signal.
    if (m_waiter > 0)
        ::kill(m_waiter, SIGTERM);
    stopProcess(m_bus);
}

QString NestedDesktop::missing(Session session)
{
    const bool mutter = session.compositor == Compositor::Mutter;
    // An initializer_list only points at its array, which lives as long as the list it was made
    // for. Two named lists keep both arrays alive until the call below has read one.
    std::initializer_list<const char *> tools = {"xdotool", "import", "dbus-daemon", "mutter"};
    std::initializer_list<const char *> kwinTools = {"xdotool", "import", "dbus-daemon", "kwin_wayland"};
    QString lacking = missingTools(mutter ? tools : kwinTools, QStringLiteral("mutter, kwin-wayland and xwayland"));
    if (lacking.isEmpty() && session.xwayland && QStandardPaths::findExecutable(QStringLiteral("Xwayland")).isEmpty())
        lacking = QStringLiteral("missing Xwayland; scripts/bootstrap.sh installs mutter, kwin-wayland and xwayland");
    if (!lacking.isEmpty())
        return lacking;
    // Later releases may drop the nested backends for others.
    const QString help = said(session.compositor, "--help");
    const char *option = mutter ? "--nested" : "--x11-display";
    if (!help.contains(QLatin1String(option)))
        return QStringLiteral("this %1 has no %2 option, so it cannot run nested on an X screen")
            .arg(QLatin1String(mutter ? "mutter" : "kwin_wayland"), QLatin1String(option));
    return {};
}

int NestedDesktop::majorVersion(Compositor compositor)
{
    // Takes the first pair of numbers joined by a dot: "mutter 46.2" gives 46 and "kwin 5.27.11"
    // gives 5. No such pair gives 0.
    const QRegularExpressionMatch version
        = QRegularExpression(QStringLiteral("(\\d+)\\.\\d+")).match(said(compositor, "--version"));
    return version.hasMatch() ? version.captured(1).toInt() : 0;
}

bool NestedDesktop::startBus()
{
    // With --nofork the daemon stays this object's child, so the destructor can stop it.
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    if (!m_bus.waitForStarted(5000))
        return false;
    // One read may bring only part of the address, so it waits for a whole line; the daemon's exit
    // or five seconds of silence ends the loop.
    while (!m_bus.canReadLine() && m_bus.waitForReadyRead(5000)) {}
    m_busAddress = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    return !m_busAddress.isEmpty();
}

bool NestedDesktop::start(Session session, QSize size, int scale, bool scaleStored)
{
    m_session = session;
    m_scale = scale;
    // The bus comes last in the condition, so an invalid folder or an empty DISPLAY fails before
    // any process is started.
    if (!m_runtime.isValid() || qEnvironmentVariableIsEmpty("DISPLAY") || !startBus())
        return false;
    const QString script = m_runtime.filePath(QStringLiteral("ready.sh"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly) || file.write(ReadyScript) <= 0)
        return false;
    // Closing writes out the buffered text, which must be in the file before the compositor runs
    // it.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The Wayland socket is made in this folder, so its fixed name cannot clash with that of
    // another desktop running at the same time.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Each run with the desktop's defaults, none of the machine's settings.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.setStandardOutputFile(m_runtime.filePath(QStringLiteral("compositor.log")));
    const QString socket = QStringLiteral("wayland-nested");
    // KWin takes the command and its argument as one string; mutter gets them as separate words
    // after "--".
    const QString ready = QStringLiteral("%1 %2").arg(script, readyFile());
    if (session.compositor == Compositor::Mutter) {
        env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"),
                   QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        env.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MONITOR_SCALES"), QString::number(scale));
        m_compositor.setProcessEnvironment(env);
        QStringList arguments{"--nested", "--wayland", "--wayland-display=" + socket};
        if (!session.xwayland)
            arguments << QStringLiteral("--no-x11");
        m_compositor.start(QStringLiteral("mutter"), arguments << "--" << script << readyFile());
    } else {
        const QString kwin = kwinCopy(m_runtime.path());
        if (kwin.isEmpty()
            || (scaleStored && !writeKWinOutput(m_runtime.filePath(QStringLiteral("config")), size, scale)))
            return false;
        m_compositor.setProcessEnvironment(env);
        // In a window of the X screen, in device pixels: --width and --height are in its own.
        QStringList arguments{"--x11-display",   env.value(QStringLiteral("DISPLAY")),
                              "--socket",        socket,
                              "--width",         QString::number(size.width() / scale),
                              "--height",        QString::number(size.height() / scale),
                              "--scale",         QString::number(scale),
                              "--no-lockscreen", "--no-global-shortcuts",
                              "--no-kactivities"};
        if (session.xwayland)
            arguments << QStringLiteral("--xwayland");
        m_compositor.start(kwin, arguments << ready);
    }
    if (!m_compositor.waitForStarted(10000))
        return false;
    // Watching the state as well ends the wait at once when the compositor dies, and the second
    // check turns down one that died after its script had run.
    if (!QTest::qWaitFor([&] { return QFile::exists(readyFile()) || m_compositor.state() != QProcess::Running; }, 30000)
        || m_compositor.state() != QProcess::Running)
        return false;
    QFile said(readyFile());
    if (!said.open(QIODevice::ReadOnly))
        return false;
    // Empty parts are kept, so an empty DISPLAY leaves the second word empty and does not move the
    // cookie into its place.
    const QStringList words = QString::fromLocal8Bit(said.readAll()).trimmed().split(QLatin1Char(' '));
    m_waiter = words.value(0).toInt();
    m_xwaylandDisplay = words.value(1);
    m_xauthority = words.value(2);
    // The outer screen's display here would send the session's X clients beside the compositor's
    // window, not into it.
    if (session.xwayland && m_xwaylandDisplay == env.value(QStringLiteral("DISPLAY")))
        return false;
    // Its window on the X screen, which may map a moment after its clients can connect.
    const QRegularExpression window(
        QStringLiteral(R"re("(mutter|KDE Wayland Compositor[^"]*)":.*\+(-?\d+)\+(-?\d+)\s*$)re"),
        QRegularExpression::MultilineOption);
    QRegularExpressionMatch found;
    if (!QTest::qWaitFor(
            [&] {
                // A child's line ends with its place on the screen: "800x600+0+0  +240+150" gives
                // 240 and 150, since the pattern is tied to the line's end. A negative place reads
                // "+-5".
                return (found = window.match(run(QStringLiteral("xwininfo"), {"-root", "-children"}))).hasMatch();
            },
            10000))
        return false;
    const QPoint at(found.captured(2).toInt(), found.captured(3).toInt());
    // Set before the wait below, because screenshot() crops by it.
    m_output = QRect(at, size);
    // Drawn once: its desktop fills the output.
    return QTest::qWaitFor([&] { return screenshot().size() == size; }, 10000);
}

QString NestedDesktop::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("compositor.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).right(4000) : QString();
}

QProcessEnvironment NestedDesktop::clientEnvironment(QProcessEnvironment env, Client client) const
{
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // Only a client of an Xwayland session goes through X; any other client talks Wayland, even
    // while Xwayland runs. Each branch removes the other's display variable, so a client cannot
    // land on the wrong one.
    if (m_session.xwayland && client == Client::OfTheSession) {
        env.insert(QStringLiteral("DISPLAY"), m_xwaylandDisplay);
        // A cookie inherited from the outer screen would not belong to this display.
        if (m_xauthority.isEmpty())
            env.remove(QStringLiteral("XAUTHORITY"));
        else
            env.insert(QStringLiteral("XAUTHORITY"), m_xauthority);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-nested"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
    }
    return env;
}

QImage NestedDesktop::screenshot() const
{
    // Crops the root window, so anything lying over the compositor's window is in the picture too.
    // An output of 800x600 at (240, 150) is asked for as "800x600+240+150".
    QProcess import;
    import.start(
        QStringLiteral("import"),
        {"-window", "root", "-crop",
         QStringLiteral("%1x%2+%3+%4").arg(m_output.width()).arg(m_output.height()).arg(m_output.x()).arg(m_output.y()),
         "png:-"});
    // A null image has an empty size, so the wait in start() takes a failed grab for "not drawn
    // yet" and tries again.
    if (!import.waitForFinished(10000) || import.exitCode() != 0)
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

void NestedDesktop::xdotool(const QStringList &arguments) const
{
    run(QStringLiteral("xdotool"), arguments);
}

void NestedDesktop::pointTo(QPoint at) const
{
    // The point counts device pixels from the output's corner, with no scale applied: (10, 20) on
    // an output at (240, 150) is (250, 170) on the screen.
    const QPoint screen = m_output.topLeft() + at;
    xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
}

NestedClient::NestedClient(const NestedDesktop &desktop, QProcessEnvironment base, NestedDesktop::Client client)
{
    setProcessEnvironment(desktop.clientEnvironment(std::move(base), client));
    setProcessChannelMode(QProcess::ForwardedChannels);
}

NestedClient::~NestedClient()
{
    // Stopped here because QProcess's own destructor would kill a client still running.
    stopProcess(*this);
}
