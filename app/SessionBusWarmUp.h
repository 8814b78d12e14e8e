#pragma once

#include <thread>

// Connects to the session bus on a thread of its own while the windows are
// made. Qt starts its accessibility bridge as the first element shows, and the
// bridge's first step is that connection: made here, it is off the way to the
// first frame. Only where the bridge speaks over the bus, on X11 and Wayland.
class SessionBusWarmUp
{
public:
    // Once the application object exists.
    SessionBusWarmUp();
    ~SessionBusWarmUp();

    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    std::thread m_thread;
};
