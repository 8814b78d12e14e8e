#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

// Drives the real program on the test's X screen through xdotool, the way a
// person's mouse would: events go through the X server, shapes and all.
class XClient
{
public:
    XClient();
    ~XClient();

    // Starts the program and waits for its window to be mapped and painted.
    bool launch(const QString &program, const QStringList &arguments = {},
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                const QString &workingDirectory = {});
    QProcess &process() { return m_process; }
    QString window() const { return m_window; }

    // The window's frame on screen, as the X server reports it.
    QRect geometry() const { return geometryOf(m_window); }
    static QRect geometryOf(const QString &window);
    // Client coordinates to screen coordinates, from the window's current place.
    QPoint toScreen(QPoint client) const;

    static QString run(const QString &program, const QStringList &arguments);
    static QString xdotool(const QStringList &arguments);
    static QImage grabScreen();
    // The program's visible windows besides its main one: the menu, a balloon.
    QStringList othersShown() const;
    // The id of the top-level window under the pointer, as X sees it.
    static QString windowUnderPointer();

private:
    QProcess m_process;
    QString m_window;
};
