/*
 * Runs a headless sway in a temporary folder and drives it from a test through three kinds of
 * helper: swaymsg for cursor commands, a long-lived pointer process for device motion and buttons,
 * and grim for screenshots. start() has to come first, because it settles the user ids and finds
 * the two sockets. asUser() then passes these on to each helper and client, through the
 * environment and, under root, a change of ids in the child.
 */
#include "Sway.h"
#include "MissingTools.h"
#include "StopProcess.h"
#include "WindowOnScreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No bar, no borders, no Xwayland; the desktop one plain colour.
constexpr const char *Config = R"(xwayland disable
output * resolution %1x%2 position 0 0 bg #208040 solid_color
default_border none
default_floating_border none
focus_follows_mouse no
)";

// The user the compositor runs as: the caller, unless that is root.
bool compositorUser(uid_t &uid, gid_t &gid)
{
    if (::geteuid() != 0) {
        uid = ::geteuid();
        gid = ::getegid();
        return true;
    }
    // Each round looks the user up before trying to add it, so an existing user costs no useradd,
    // and a user just added is found in the next round.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (const passwd *user = ::getpwnam(Sway::User)) {
            uid = user->pw_uid;
            gid = user->pw_gid;
            return true;
        }
        // Tests in parallel may add it at the same moment; the loser looks again.
        QProcess add;
        add.start(QStringLiteral("useradd"), {"--system", "--user-group", "--no-create-home", "--home-dir",
                                              "/nonexistent", "--shell", "/usr/sbin/nologin", Sway::User});
        add.waitForFinished(30000);
        if (add.exitCode() != 0)
            QThread::msleep(100);
    }
    return false;
}

} // namespace

Sway::~Sway()
{
    // The pointer process is a client of the compositor, so it is stopped first.
    for (QProcess *p : {&m_pointer, &m_sway})
        stopProcess(*p);
}

QString Sway::missing()
{
    return missingTools({"sway", "swaymsg", "swaybg", "grim"}, QStringLiteral("sway, swaybg, grim and qt6-wayland"));
}

QVersionNumber Sway::version()
{
    // "sway version 1.10.1"
    QProcess sway;
    sway.start(QStringLiteral("sway"), {QStringLiteral("--version")});
    if (!sway.waitForFinished(10000))
        return {};
    // Fields are counted from 0, so field 2 onwards of "sway version 1.10.1" is "1.10.1";
    // fromString() stops at the first character that does not fit, which drops the newline.
    return QVersionNumber::fromString(QString::fromLatin1(sway.readAllStandardOutput()).section(QLatin1Char(' '), 2));
}

bool Sway::movesByTheRectangle()
{
    // Versions compare segment by segment, so 1.7 is below 1.10 and 1.10.1 is not. A null version,
    // from a sway that gave no answer, also compares below and yields true.
    return version() < QVersionNumber(1, 10);
}

void Sway::asUser(QProcess &process) const
{
    process.setProcessEnvironment(clientEnvironment());
    process.setWorkingDirectory(m_runtime.path());
    if (::geteuid() == 0) {
        const uid_t uid = m_uid;
        const gid_t gid = m_gid;
        // This runs in the child between fork and exec. The groups and the gid have to change
        // before the uid, since after setuid() the process has no right to change them. _exit()
        // ends the child without running the exit handlers it inherited from the test.
        process.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(126);
        });
    }
}

QProcessEnvironment Sway::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These would lead a child to the caller's own display, bus or settings, or scale its window
    // so that its pixels no longer match the output's.
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SWAYSOCK", "XDG_SESSION_TYPE",
          "QT_SCALE_FACTOR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), m_runtime.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // Both names are empty until start() has found the sockets, so sway itself is launched without
    // them and whatever is prepared later gets them.
    if (!m_socket.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    if (!m_ipc.isEmpty())
        env.insert(QStringLiteral("SWAYSOCK"), m_ipc);
    return env;
}

bool Sway::startOrSkip(QSize size)
{
    const QString lacking = missing();
    if (!lacking.isEmpty()) {
        // Called as a function, unlike the QSKIP macro, this does not return from the test, so the
        // caller has to act on the false result.
        QTest::qSkip(qPrintable(lacking), __FILE__, __LINE__);
        return false;
    }
    if (!start(size)) {
        QTest::qFail(qPrintable(log()), __FILE__, __LINE__);
        return false;
    }
    return true;
}

bool Sway::start(QSize size)
{
    if (!m_runtime.isValid() || !compositorUser(m_uid, m_gid))
        return false;
    const QByteArray runtime = QFile::encodeName(m_runtime.path());
    // sway creates its sockets here as the chosen user, so the folder has to be that user's before
    // it starts. For a caller other than root the chown names its own ids and changes nothing.
    if (::chown(runtime.constData(), m_uid, m_gid) != 0 || ::chmod(runtime.constData(), 0700) != 0)
        return false;
    QFile config(m_runtime.filePath(QStringLiteral("sway.config")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QString::fromLatin1(Config).arg(size.width()).arg(size.height()).toLatin1());
    config.close();

    asUser(m_sway);
    // Added for the compositor alone, on top of what asUser() set: a backend without a screen,
    // permission to start with no input devices, and software rendering, which needs no GPU.
    QProcessEnvironment env = m_sway.processEnvironment();
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    m_sway.setProcessEnvironment(env);
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    m_sway.setStandardOutputFile(m_runtime.filePath(QStringLiteral("sway.log")));
    m_sway.start(QStringLiteral("sway"), {QStringLiteral("-c"), config.fileName()});
    if (!m_sway.waitForStarted(10000))
        return false;

    // Its sockets: the Wayland one and the one swaymsg talks to.
    const QDir folder(m_runtime.path());
    if (!QTest::qWaitFor(
            [&] {
                // QDir lists sockets only under the System filter; as plain files they would not
                // be found.
                const QStringList wayland = folder.entryList({QStringLiteral("wayland-*")}, QDir::System);
                const QStringList ipc = folder.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
                for (const QString &name : wayland) {
                    if (!name.endsWith(QLatin1String(".lock")))
                        m_socket = name;
                }
                if (!ipc.isEmpty())
                    m_ipc = folder.filePath(ipc.first());
                // An exit of sway also ends the wait, so a failed start does not use up the 20 s;
                // the state is therefore tested again afterwards.
                return (!m_socket.isEmpty() && !m_ipc.isEmpty()) || m_sway.state() != QProcess::Running;
            },
            20000)
        || m_sway.state() != QProcess::Running)
        return false;

    // This has to follow the search for the sockets, as the environment is copied here and the
    // pointer process needs WAYLAND_DISPLAY to connect. Its error output stays apart from the
    // answers read from its standard output.
    asUser(m_pointer);
    m_pointer.setProcessChannelMode(QProcess::SeparateChannels);
    m_pointer.start(installed(QStringLiteral(TUMBLEBOX_POINTER_DEVICE)), {});
    if (!m_pointer.waitForStarted(10000)
        || !QTest::qWaitFor(
            [&] {
                m_pointer.waitForReadyRead(50);
                return m_pointer.readAllStandardOutput().contains("ready") || m_pointer.state() != QProcess::Running;
            },
            20000)
        || m_pointer.state() != QProcess::Running)
        return false;

    // Ready once the background client has painted the whole output.
    return QTest::qWaitFor(
               [&] {
                   const QImage shot = screenshot();
                   // A failed shot is null and so has the wrong size. True here means only that
                   // sway has died and waiting is pointless; the state test after the wait turns
                   // it into a failure.
                   if (shot.size() != size)
                       return m_sway.state() != QProcess::Running;
                   const int right = size.width() - 1, bottom = size.height() - 1;
                   for (const QPoint corner :
                        {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
                       if (shot.pixel(corner) != Desktop)
                           return false;
                   }
                   return true;
               },
               20000)
           && m_sway.state() == QProcess::Running;
}

QString Sway::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("sway.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

void Sway::makeClient(QProcess &process) const
{
    asUser(process);
}

QString Sway::installed(const QString &program) const
{
    // The build folder may lie where that user cannot reach.
    const QString copy = m_runtime.filePath(QFileInfo(program).fileName());
    // Copies are known by file name alone, so a second call for the same name returns the first
    // copy. If copying failed there is no file to chown, and the result is empty.
    if (!QFile::exists(copy)) {
        QFile::copy(program, copy);
        const QByteArray path = QFile::encodeName(copy);
        if (::chown(path.constData(), m_uid, m_gid) != 0)
            return {};
        ::chmod(path.constData(), 0700);
    }
    return copy;
}

bool Sway::message(const QStringList &arguments) const
{
    QProcess msg;
    asUser(msg);
    msg.start(QStringLiteral("swaymsg"), arguments);
    return msg.waitForFinished(10000) && msg.exitStatus() == QProcess::NormalExit && msg.exitCode() == 0;
}

bool Sway::pointTo(QPoint at) const
{
    // "0" leaves a coordinate as it is, so the output's first row and column are out of reach.
    const QPoint before = at + QPoint(at.x() > 1 ? -1 : 1, 0);
    return message({"seat", "seat0", "cursor", "set", QString::number(before.x()), QString::number(before.y())})
           && message({"seat", "seat0", "cursor", "set", QString::number(at.x()), QString::number(at.y())});
}

bool Sway::click(int button) const
{
    const QString name = QStringLiteral("button%1").arg(button);
    return message({"seat", "seat0", "cursor", "press", name}) && message({"seat", "seat0", "cursor", "release", name});
}

bool Sway::device(const QByteArray &command)
{
    m_pointer.write(command + '\n');
    QByteArray answer;
    // The answer may arrive in pieces, so it is gathered until the whole "done" line is there. The
    // helper prints it after a round trip to the compositor, so on true the event has been handed
    // over and the next command can follow. The 5 s limit applies to each wait for output.
    while (!answer.contains("done\n") && m_pointer.state() == QProcess::Running && m_pointer.waitForReadyRead(5000))
        answer += m_pointer.readAllStandardOutput();
    return answer.contains("done\n");
}

bool Sway::move(QPoint delta)
{
    return device(QStringLiteral("motion %1 %2").arg(delta.x()).arg(delta.y()).toLatin1());
}

bool Sway::button(int button, bool down)
{
    constexpr int Left = 0x110; // BTN_LEFT; BTN_RIGHT and BTN_MIDDLE follow
    // The codes do not follow the button numbers: 1 gives 0x110, 3 gives 0x111 and 2 gives 0x112.
    const int code = Left + (button == 1 ? 0 : button == 3 ? 1 : 2);
    return device(QStringLiteral("button %1 %2").arg(code).arg(down ? 1 : 0).toLatin1());
}

QImage Sway::screenshot() const
{
    QProcess grim;
    asUser(grim);
    grim.start(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-")});
    if (!grim.waitForFinished(10000) || grim.exitCode() != 0)
        return {};
    // RGB32 pixels read back with alpha 0xff, which lets them be compared directly with Desktop.
    // Unreadable data gives a null image.
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

SwayClient::SwayClient(const Sway &sway)
    : m_sway(sway)
{
    // The environment and ids are copied now, so the sway has to be running before a client is
    // constructed.
    sway.makeClient(*this);
    setProcessChannelMode(QProcess::ForwardedChannels);
}

SwayClient::~SwayClient()
{
    stopProcess(*this);
}

QRect SwayClient::showProgram()
{
    using WindowOnScreen::fromRoll;
    // The last window gone, so its picture is not taken for the new one.
    if (!m_sway.pointTo(QPoint(2, 2))
        || !QTest::qWaitFor([&] { return fromRoll(m_sway.screenshot(), 1).isNull(); }, 10000))
        return {};
    start(m_sway.installed(QStringLiteral(TUMBLEBOX_EXE)));
    if (!waitForStarted())
        return {};
    QRect window;
    (void)QTest::qWaitFor(
        [&] { return !(window = fromRoll(m_sway.screenshot(), 1)).isNull() || state() != QProcess::Running; }, 20000);
    return window;
}
