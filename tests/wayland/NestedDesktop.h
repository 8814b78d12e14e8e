#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// A desktop's own compositor, GNOME's mutter or KDE's KWin, run nested as a
// window on the test's X screen, with a session bus of its own. Its clients
// are Wayland clients, or X clients of the Xwayland it starts. xdotool's
// pointer and keys on the X screen reach it as a person's would, and a shot
// of the X screen shows its output.
class NestedDesktop
{
public:
    enum class Compositor { Mutter, KWin };
    struct Session
    {
        Compositor compositor;
        bool xwayland; // the program an X client of the compositor's Xwayland
    };
    // The rows of a test that runs under each: "mutter", "kwin", "mutter xwayland", "kwin xwayland".
    static void addRows(const char *suffix = "", bool columns = true);
    static Session rowSession(); // the current row's, through QFETCH
    static QString name(Session session);

    NestedDesktop() = default;
    ~NestedDesktop();

    // What this machine lacks for that session (a tool, an option of the
    // compositor's, Qt's wayland plug-in), or empty.
    static QString missing(Session session);
    // The compositor's major version, from its --version; 0 if unknown.
    static int majorVersion(Compositor compositor);

    // Starts it with one output of size device pixels at scale, and waits
    // until its clients can connect. KWin is also given the scale in its own
    // store of output settings, unless scaleStored is false.
    bool start(Session session, QSize size, int scale = 1, bool scaleStored = true);
    QString log() const;
    Session session() const { return m_session; }
    int scale() const { return m_scale; }

    // For a client: the Wayland socket, or in an Xwayland session the Xwayland
    // display, and the matching Qt platform.
    enum class Client { OfTheSession, Wayland };
    QProcessEnvironment clientEnvironment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment(),
                                          Client client = Client::OfTheSession) const;

    // The output, in device pixels; null if the shot failed.
    QImage screenshot() const;

    // Input on the X screen, at a point of the output in device pixels.
    void pointTo(QPoint at) const;
    void xdotool(const QStringList &arguments) const;

private:
    bool startBus();
    QString readyFile() const { return m_runtime.filePath(QStringLiteral("ready")); }

    Session m_session{};
    int m_scale = 1;
    QTemporaryDir m_runtime;
    QProcess m_bus;
    QString m_busAddress;
    QProcess m_compositor;
    QString m_xwaylandDisplay;
    QString m_xauthority;
    pid_t m_waiter = 0; // the script that said it was ready
    QRect m_output;     // on the X screen
};

// A program run as a client of a nested desktop; stopped if still running when it goes.
class NestedClient : public QProcess
{
public:
    explicit NestedClient(const NestedDesktop &desktop,
                          QProcessEnvironment base = QProcessEnvironment::systemEnvironment(),
                          NestedDesktop::Client client = NestedDesktop::Client::OfTheSession);
    ~NestedClient() override;
};
