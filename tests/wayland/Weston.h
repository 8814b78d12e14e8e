#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A private Weston compositor for one test: its own runtime folder, socket and
// plain one-colour desktop, so a screenshot shows only what clients draw.
class Weston
{
public:
    enum class Backend {
        Headless, // no screen, no input
        X11,      // a window on the test's X screen; X input reaches its clients
    };
    static constexpr QRgb Desktop = 0xff208040;

    Weston() = default;
    ~Weston();

    // What this machine lacks to run a Wayland client under Weston, or empty.
    static QString missing();

    // Starts it with an output of size (in its own pixels) at scale device
    // pixels per pixel, and waits until its desktop is drawn.
    bool start(Backend backend, QSize size, int scale = 1);
    QString log() const;

    // For a client: its runtime folder, socket and Qt's wayland platform.
    QProcessEnvironment clientEnvironment() const;
    QString runtimeDir() const { return m_runtime.path(); }
    QString socket() const { return QStringLiteral("wayland-tumblebox-test"); }

    // The whole output, in device pixels; null if the shot failed.
    QImage screenshot() const;

private:
    QTemporaryDir m_runtime;
    QProcess m_weston;
};

// A program run as a client of a Weston; stopped if still running when it goes.
class WestonClient : public QProcess
{
public:
    explicit WestonClient(const Weston &weston);
    ~WestonClient() override;
};
