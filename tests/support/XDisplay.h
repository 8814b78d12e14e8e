#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

struct _XDisplay;

// A direct connection to the test's X server: input through XTest, the
// server's own pointer state and pixels, without a process per step.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // Each call returns once the server has handled the event.
    void moveTo(QPoint at);
    void press(int button);
    void release(int button);
    void click(int button);
    void key(const char *keysymName);
    void keyDown(const char *keysymName);
    void keyUp(const char *keysymName);
    // A physical key by its X keycode, whatever the layout makes of it.
    void keyCode(unsigned code, bool down);

    // Returns once the program that owns window has handled every event the
    // server sent it before, and has drawn what they changed; false if it
    // does not answer within timeoutMs.
    bool roundTrip(unsigned long window, int timeoutMs = 10000);

    // The buttons the server itself counts as down, as X's 1, 2, 3 bits (1 << (n - 1)).
    unsigned buttonsDown() const;
    QPoint pointer() const;
    QImage grab(const QRect &area) const;
    QRgb pixel(QPoint at) const;
    QSize screenSize() const;
    // The window that has the keyboard focus.
    unsigned long inputFocus() const;
    // The server repeats a held key, as a desktop's keyboard does.
    bool repeatsKeys() const;

    // Another client takes the pointer and keyboard: maps an override-redirect
    // window over area, grabs both, runs meanwhile, then lets go and unmaps.
    // Says whether the pointer grab was had (a held button's own grab refuses it).
    static bool grabElsewhere(const QRect &area, const std::function<void()> &meanwhile);

private:
    bool ping(unsigned long window, int timeoutMs);

    _XDisplay *m_display = nullptr;
    long m_pings = 0;
};
