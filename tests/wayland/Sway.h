#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <sys/types.h>

// A private headless sway for one test. sway refuses to run as root, so under
// root it and its clients run as an unprivileged user made for the purpose,
// in a runtime folder of that user's. It has no input devices of its own: a
// virtual pointer gives the seat a pointer, which swaymsg's cursor commands drive.
class Sway
{
public:
    static constexpr QRgb Desktop = 0xff208040;
    static constexpr const char *User = "tumblebox-wayland";

    Sway() = default;
    ~Sway();

    // What this machine lacks to run the program under sway, or empty.
    static QString missing();
    // The installed sway's, as it says it; null if it would not say.
    static QVersionNumber version();
    // Whether this sway takes a press in a floating window's rectangle but
    // outside its input region for one on its title bar, and moves the window
    // with the pointer, as 1.7 does; 1.10 hands it to what lies beneath.
    static bool movesByTheRectangle();

    // Starts it with one output of that size and waits until its desktop shows.
    bool start(QSize size);
    // For a test's initTestCase: skips the whole test where this machine
    // cannot run sway, else starts it, failing the test if it will not start.
    // True if it runs.
    bool startOrSkip(QSize size = QSize(1024, 768));
    QString log() const;

    // Prepares a process to run as the compositor's user, as its client.
    void makeClient(QProcess &process) const;
    // A copy of a program the compositor's user may run.
    QString installed(const QString &program) const;

    // swaymsg, as the compositor's user; true if every command succeeded.
    bool message(const QStringList &arguments) const;
    // The pointer to a point of the output, by way of the next pixel, so the
    // program sees it move there.
    bool pointTo(QPoint at) const;
    bool click(int button) const;
    // Through the pointer device, as a mouse reaches the compositor: motion
    // by delta, and a button (1 left, 2 middle, 3 right) down or up. The
    // compositor's grabs, a drag's and a move's, see only these.
    bool move(QPoint delta);
    bool button(int button, bool down);

    // The whole output; null if the shot failed.
    QImage screenshot() const;

private:
    QProcessEnvironment clientEnvironment() const;
    void asUser(QProcess &process) const;
    bool device(const QByteArray &command);

    QTemporaryDir m_runtime{QDir::tempPath() + QStringLiteral("/tumblebox-sway-XXXXXX")};
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QString m_socket;
    QString m_ipc;
    QProcess m_sway;
    QProcess m_pointer;
};

// A program run as a client of a sway; stopped if still running when it goes.
class SwayClient : public QProcess
{
public:
    explicit SwayClient(const Sway &sway);
    ~SwayClient() override;

    // The built program, with the pointer out of its way once the last
    // program's window is gone; its window on the output, null if it never showed.
    QRect showProgram();

private:
    const Sway &m_sway;
};
