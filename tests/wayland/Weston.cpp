/*
 * Runs a Weston process in a temporary runtime folder and reads its output back as images. start()
 * writes the configuration, launches Weston and polls screenshot() until the desktop colour shows.
 * Both screenshot() and WestonClient take their environment from clientEnvironment(), so the
 * folder and socket name are what tie a client to this compositor. A client should be destroyed
 * before the Weston it was made from.
 */
#include "Weston.h"
#include "MissingTools.h"
#include "StopProcess.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// No panel, no animations, no on-screen keyboard: nothing moves unless a client does.
constexpr const char *Config = R"([core]
idle-time=0

[shell]
background-image=
background-color=0xff208040
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none

[input-method]
path=
)";

} // namespace

Weston::~Weston()
{
    // Runs before the members are destroyed, so Weston is stopped before m_runtime removes the
    // folder holding its socket and log.
    stopProcess(m_weston);
}

QString Weston::missing()
{
    return missingTools({"weston", "weston-screenshooter"}, QStringLiteral("weston and qt6-wayland"));
}

bool Weston::start(Backend backend, QSize size, int scale)
{
    if (!m_runtime.isValid())
        return false;
    QFile config(m_runtime.filePath(QStringLiteral("weston.ini")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(Config);
    // Closing flushes the text to disk before Weston reads it.
    config.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // Keeps Weston from inheriting the name of a compositor the test itself may be running under.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_weston.setProcessEnvironment(env);
    // Standard error joins standard output in weston.log, which log() reads back when a start
    // fails.
    m_weston.setProcessChannelMode(QProcess::MergedChannels);
    m_weston.setStandardOutputFile(m_runtime.filePath(QStringLiteral("weston.log")));
    QStringList arguments{
        backend == Backend::Headless ? QStringLiteral("--backend=headless-backend.so")
                                     : QStringLiteral("--backend=x11-backend.so"),
        QStringLiteral("--use-pixman"),
        QStringLiteral("--width=%1").arg(size.width()),
        QStringLiteral("--height=%1").arg(size.height()),
        QStringLiteral("--scale=%1").arg(scale),
        QStringLiteral("--socket=%1").arg(socket()),
        QStringLiteral("--config=%1").arg(config.fileName()),
        // The screenshooter answers only with the debug protocol on.
        QStringLiteral("--debug"),
    };
    if (backend == Backend::X11)
        arguments << QStringLiteral("--output-count=1");
    m_weston.start(QStringLiteral("weston"), arguments);
    if (!m_weston.waitForStarted(10000))
        return false;
    const QString socketPath = m_runtime.filePath(socket());
    // Shots come in device pixels: 800 x 600 at scale 2 must give 1600 x 1200.
    const QSize device = size * scale;
    // Ready once its own desktop client has painted the whole output.
    return QTest::qWaitFor(
               [&] {
                   // A Weston that has exited ends the wait at once, and the state check after the
                   // wait turns that into false. While it runs without a socket, polling goes on.
                   if (m_weston.state() != QProcess::Running || !QFile::exists(socketPath))
                       return m_weston.state() != QProcess::Running;
                   const QImage shot = screenshot();
                   if (shot.size() != device)
                       return false;
                   // Its pointer starts on a corner and may cover it: three of the four will do.
                   const int right = device.width() - 1, bottom = device.height() - 1;
                   int painted = 0;
                   for (const QPoint corner :
                        {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
                       painted += shot.pixel(corner) == Desktop;
                   return painted >= 3;
               },
               20000)
           && m_weston.state() == QProcess::Running;
}

QString Weston::log() const
{
    QFile file(m_runtime.filePath(QStringLiteral("weston.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QProcessEnvironment Weston::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return env;
}

// Blocks for up to ten seconds a shot, so a caller's polling may overrun its own time limit. Each
// shot gets a new folder, removed on return once the picture is in memory, so the first PNG found
// is this shot's.
QImage Weston::screenshot() const
{
    // It writes wayland-screenshot-<time>.png into its working folder.
    QTemporaryDir folder(m_runtime.filePath(QStringLiteral("shot-XXXXXX")));
    QProcess shooter;
    QProcessEnvironment env = clientEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty())
        return {};
    // RGB32 makes every pixel opaque, which lets start() compare whole values with Desktop. A file
    // that fails to load stays a null image.
    return QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

WestonClient::WestonClient(const Weston &weston)
{
    // The environment is set here, so the caller has only to call start() with the program.
    setProcessEnvironment(weston.clientEnvironment());
    setProcessChannelMode(QProcess::ForwardedChannels);
}

WestonClient::~WestonClient()
{
    stopProcess(*this);
}
