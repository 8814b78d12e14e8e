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
    // The server's code for a key, as Qt's nativeScanCode gives it on X11.
    unsigned keycode(const char *keysymName) const;
    // The keyboard's input goes to no window at all, while the server still counts its keys.
    void focusNowhere();
    // The window that has the keyboard focus.
    unsigned long inputFocus() const;
    // The server repeats a held key, as a desktop's keyboard does.
    bool repeatsKeys() const;
    // Whether this one key repeats, and after how long the server repeats a
    // held key and how often then (XKB's delay and interval, in ms).
    bool repeatsKey(const char *keysymName) const;
    bool repeatTiming(unsigned *delayMs, unsigned *intervalMs) const;

    // Another client takes the pointer and keyboard: maps an override-redirect
    // window over area, grabs both, runs meanwhile, then lets go and unmaps.
    // Says whether both grabs were had (a held button's own grab refuses the pointer's).
    static bool grabElsewhere(const QRect &area, const std::function<void()> &meanwhile);
    // Whether some other client holds the keyboard grabbed: this connection's own grab is refused.
    bool keyboardIsGrabbedElsewhere() const;

private:
    bool ping(unsigned long window, int timeoutMs);

    _XDisplay *m_display = nullptr;
    long m_pings = 0;
};
