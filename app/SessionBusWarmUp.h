#pragma once

#include <QByteArrayList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Connects to the session bus on a thread of its own from just before the
// application object is made. Qt starts its accessibility bridge as the first
// element shows, and the bridge's first step is that connection: made here, it
// is off the way to the first frame. Only where the bridge speaks over the
// bus, on X11 and Wayland, and where the bus is named by its socket: with no
// address, or one that starts a bus, libdbus forks, which is left to the
// thread that asks first.
//
// A bus that takes the connection and never answers would hold the window
// back for good: libdbus waits for its reply with no timeout, and Qt keeps
// every later caller waiting behind that first connection: the bridge under
// show(), and on Qt 6.6 and later (seen on 6.8.2) the GNOME platform theme,
// which Xfce and other desktops get too, inside the application object's
// constructor, where nothing of the program's runs. So a watch of its own
// cuts the connection off when the bus has not answered in time, and every
// caller goes on without the bus.
//
// Qt 6.6 and later also ask the desktop portal from that constructor whether
// its screenshots can pick a colour, which only a colour dialog needs, and
// this program has none. The answer would wait for the bus before the first
// frame, so the question is turned off there (QT_NO_XDG_DESKTOP_PORTAL, which
// Qt reads in the constructor alone).
class SessionBusWarmUp
{
public:
    // A live bus answers within milliseconds (a whole dbus-send call takes
    // under 10 ms here on a busy machine); a start that takes a second longer
    // still reads as a start, not as a hang.
    static constexpr std::chrono::milliseconds LongestWait{1000};

    // Just before the application object is made.
    SessionBusWarmUp();
    // Once it exists: the portal's setting goes back to the desktop's as soon
    // as the connection no longer reads the environment.
    void applicationMade();
    ~SessionBusWarmUp();

    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    // Shared with the threads, the connecting one of which may outlive this
    // when the bus could not be cut off.
    struct State
    {
        std::mutex lock;
        std::condition_variable changed;
        bool answered = false;
        // The application waits to hear of the answer.
        bool tellApplication = false;
        bool portalTurnedOff = false;
        std::atomic<bool> leaving{false};
    };

    // A bus late by LongestWait may be a program too slow to have read its
    // answer (under valgrind, say): the bus itself is asked on a connection of
    // its own, and only when that too goes unanswered for LongestWait is the
    // program's connection cut. A bus that answers it is asked again later.
    static void watch(const std::shared_ptr<State> &state, const QByteArrayList &sockets);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::thread m_connecting;
    std::thread m_watch;
};
