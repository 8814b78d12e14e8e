/*
 * Runs one window manager at a time on a private session bus and judges it ready by what the X
 * server reports, not by its process being up. missing() and use() both work from a table row
 * holding the program, its arguments and the name it gives itself. use() stops the manager before,
 * makes sure the bus runs, starts the new one with the bus's address in its environment, then
 * polls with xprop. The bus outlives each change of manager and is stopped in the destructor.
 */
#include "WindowManager.h"
#include "StopProcess.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

struct Kind
{
    const char *name;
    const char *program;
    const char *package;
    QStringList arguments;
    const char *calls;     // what it names itself on the root's supporting window
    const char *x11Option; // without which it runs on Wayland only, if any
};

// Null for a name not in the table. The rows are static, so the pointer stays good after the
// return.
const Kind *kindOf(const QString &name)
{
    static const Kind kinds[] = {
        {"mutter", "mutter", "mutter", {"--x11", "--replace", "--sm-disable"}, "Mutter", "--x11"},
        {"kwin", "kwin_x11", "kwin-x11", {"--replace"}, "KWin", nullptr},
    };
    for (const Kind &kind : kinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// Both streams are joined, standard output first, so it does not matter which one a program prints
// its help or error to. A program that cannot start gives an empty string.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
}

// The name the window manager now managing the screen gives itself.
QString managerOnScreen()
{
    const QString check = run(QStringLiteral("xprop"), {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"});
    // xprop prints the property as "... window id # 0x200001", so the id is what follows the '#'.
    // Without a '#' no window manager has announced itself.
    const qsizetype hash = check.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {};
    const QString id = check.mid(hash + 1).trimmed();
    const QString name = run(QStringLiteral("xprop"), {"-id", id, "-notype", "_NET_WM_NAME"});
    const qsizetype quote = name.indexOf(QLatin1Char('"'));
    // From _NET_WM_NAME = "Mutter" this takes the text between the first two quotes, Mutter.
    return quote < 0 ? QString() : name.mid(quote + 1).section(QLatin1Char('"'), 0, 0);
}

} // namespace

WindowManager::WindowManager() = default;

WindowManager::~WindowManager()
{
    // The manager is a client of the bus, so it goes first.
    stop();
    stopProcess(m_bus);
}

QString WindowManager::missing(const QString &name)
{
    const Kind *kind = kindOf(name);
    if (!kind)
        return QStringLiteral("no window manager called %1").arg(name);
    if (QStandardPaths::findExecutable(QLatin1String(kind->program)).isEmpty())
        return QStringLiteral("%1 is not installed (installs %2)")
            .arg(QLatin1String(kind->program), QLatin1String(kind->package));
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return QStringLiteral("dbus-daemon is not installed (installs dbus-daemon)");
    // A later mutter may run as a Wayland compositor only.
    if (kind->x11Option && !run(QLatin1String(kind->program), {"--help"}).contains(QLatin1String(kind->x11Option)))
        return QStringLiteral("this %1 has no %2 option")
            .arg(QLatin1String(kind->program), QLatin1String(kind->x11Option));
    return {};
}

bool WindowManager::startBus()
{
    if (m_bus.state() == QProcess::Running)
        return true;
    // The address is read from standard output, so a warning on standard error must not mix with
    // it.
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!m_bus.waitForReadyRead(10000))
        return false;
    m_busAddress = QString::fromLocal8Bit(m_bus.readLine()).trimmed();
    return !m_busAddress.isEmpty();
}

QProcessEnvironment WindowManager::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    return env;
}

bool WindowManager::use(const QString &name)
{
    // A manager that has died since is started again, even under the same name.
    if (name == m_name && m_process.state() == QProcess::Running)
        return true;
    stop();
    const Kind *kind = kindOf(name);
    if (!kind || !m_folder.isValid() || !startBus())
        return false;
    QString program = QStandardPaths::findExecutable(QLatin1String(kind->program));
    if (name == QLatin1String("kwin")) {
        // Debian gives kwin_x11 a file capability, which a container may
        // refuse to run; a plain copy carries none.
        const QString copy = m_folder.filePath(QLatin1String(kind->program));
        // QFile::copy() fails when the target exists, so the copy from an earlier call is used
        // again.
        if (!QFile::exists(copy) && !QFile::copy(program, copy))
            return false;
        program = copy;
    }
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Each variable's name also names its folder inside m_folder.
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString path = m_folder.filePath(QLatin1String(folder));
        QDir().mkpath(path);
        env.insert(QLatin1String(folder), path);
    }
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, kind->arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    m_name = name;
    return QTest::qWaitFor(
        [&] { return m_process.state() == QProcess::Running && managerOnScreen() == QLatin1String(kind->calls); },
        30000);
}

void WindowManager::stop()
{
    stopProcess(m_process);
    m_name.clear();
}

QString WindowManager::log()
{
    // Reading empties the buffer: a second call gives only what was printed since.
    return QString::fromLocal8Bit(m_process.readAll()).right(3000);
}
