#pragma once

#include "RollOnScreen.h"
#include "XClient.h"

#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <memory>

class XDisplay;

// The built program on the test's X screen, for a test that plays on its
// window through the X server: started with the pointer out of its way, its
// roll read off the screen, and stopped again.
class ProgramOnX
{
public:
    explicit ProgramOnX(XDisplay &display);
    ~ProgramOnX();

    // Once its window shows with ROLL red; false if it never does.
    bool start(const QString &program,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    void stop();

    XClient &client() const { return *m_client; }
    QProcess &process() const { return m_client->process(); }
    unsigned long window() const { return m_client->window().toULong(); }
    // The window's frame on screen, where it was last seen.
    QRect frame() const { return m_frame; }
    QPoint onScreen(QPoint client) const { return m_frame.topLeft() + client; }
    RollOnScreen &roll() const { return *m_roll; }
    // Where the window is now, after it was moved.
    void follow();

private:
    XDisplay &m_display;
    std::unique_ptr<XClient> m_client;
    std::unique_ptr<RollOnScreen> m_roll;
    QRect m_frame;
};
