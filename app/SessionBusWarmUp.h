#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Connects to the session bus on a thread of its own while the windows are
// made. Qt starts its accessibility bridge as the first element shows, and the
// bridge's first step is that connection: made here, it is off the way to the
// first frame. Only where the bridge speaks over the bus, on X11 and Wayland.
//
// A bus that takes the connection and never answers would hold the window
// back for good: libdbus waits for its reply to Hello with no timeout, and Qt
// (6.4) keeps every later caller, the bridge under show() among them, waiting
// behind that first connection. So the window waits for the bus only so long.
//
// Qt 6.6 and later (seen on 6.8.2) also ask the session bus on the main thread
// inside the application object's constructor: the platform services ask the
// desktop portal whether its screenshots can pick a colour, which only a
// colour dialog needs, and this program has none. That call waits for the
// connection before any of this could run, so it is turned off around the
// constructor (QT_NO_XDG_DESKTOP_PORTAL, which Qt reads there alone).
class SessionBusWarmUp : public QObject
{
public:
    // A live bus answers within milliseconds (a whole dbus-send call takes
    // under 10 ms here on a busy machine); a start that takes a second longer
    // still reads as a start, not as a hang.
    static constexpr std::chrono::milliseconds LongestWait{1000};

    // Just before the application object is made.
    static void beforeApplication();
    // Once it exists: the portal's setting is as the desktop had it again.
    SessionBusWarmUp();
    ~SessionBusWarmUp() override;

    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

    // Before the window shows: the bus is settled as the first widget shows,
    // just before Qt's bridge asks for it (the window itself is made first).
    void settleBeforeFirstShow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Returns at once when the bus has answered, or as soon as it answers, and
    // after LongestWait at the latest: then the connection is cut, so Qt sees
    // no bus and nothing waits on it, and the program goes on without the bus.
    // Counted from here, not from the start, so a program slowed as a whole
    // (under valgrind, say) keeps its bus.
    void settle();

    // Shared with the thread, which may outlive this when the bus could not be cut off.
    struct Answer
    {
        std::mutex lock;
        std::condition_variable came;
        bool done = false;
    };
    std::shared_ptr<Answer> m_answer = std::make_shared<Answer>();
    std::thread m_thread;
};
