#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A desktop's own window manager on the test's X screen, as it runs in an X11
// session: "mutter" (GNOME's) or "kwin" (KDE's), with a session bus, settings
// and folders of its own, so no user's set-up changes the test.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    // Why name cannot run as an X11 window manager here, and what to install;
    // empty when it can.
    static QString missing(const QString &name);

    // Stops the one running, if another, starts name and waits until it manages the screen.
    bool use(const QString &name);
    QString running() const { return m_name; }
    // What the window manager said, for a failure's message.
    QString log();
    // The environment a program of this session starts in: the system's, with its bus.
    QProcessEnvironment environment() const;

private:
    bool startBus();
    void stop();

    QTemporaryDir m_folder;
    QProcess m_bus;
    QString m_busAddress;
    QProcess m_process;
    QString m_name;
};
