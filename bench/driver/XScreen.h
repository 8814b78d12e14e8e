#pragma once

#include "RequestRecorder.h"
#include "ShapeCoverage.h"

#include <xcb/xcb.h>

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A measuring client on the benchmark's X screen. It watches every top-level
// window from its creation (structure and XDamage events) and the requests that
// hand pixels to it (RECORD), starts programs and drives the pointer through
// XTest, so what it sees is what reaches the screen.
class XScreen
{
public:
    struct Damage
    {
        double ms; // when the event was read, on the steady clock of now()
        xcb_rectangle_t area;
    };

    struct Program
    {
        pid_t pid = -1;
        xcb_window_t window = XCB_NONE;
        double startMs = 0; // just before the exec
        double mappedMs = -1;
        double firstImageMs = -1; // the first request after the map that hands the window pixels
        double paintedMs = -1;    // those requests have covered every pixel of the window's shape
        double damagedMs = -1;    // damage reports have covered the shape; the map alone does that
        // Image requests to the mapped window up to the one that completed the
        // frame: Qt's backing store sends each by one call into libxcb.
        int imageRequests = 0;
    };

    XScreen();
    ~XScreen();
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    // Milliseconds on the steady clock.
    static double now();

    // Starts the program and returns once its window is mapped and painted:
    // the image requests the program sent to the window after mapping it have
    // covered every pixel of the window's bounding shape. Throws when that does
    // not happen in time.
    Program launch(const std::string &path, const std::vector<std::string> &arguments, const std::string &logPath);
    // Ends the program and waits until its window is gone from the screen.
    void stop(Program &program);

    // Handles events until the time is reached; damage to the window is kept.
    void pumpUntil(double ms);
    void recordDamage(xcb_window_t window, std::vector<Damage> *sink);

    xcb_rectangle_t geometry(xcb_window_t window);
    void movePointer(int x, int y);
    void button(int button, bool down);
    int screenWidth() const { return m_screen->width_in_pixels; }
    int screenHeight() const { return m_screen->height_in_pixels; }
    // Prints every event on stderr, to see what a launch looks like from outside.
    void setTrace(bool on) { m_trace = on; }

private:
    xcb_generic_event_t *waitEvent(double deadlineMs);
    void handle(xcb_generic_event_t *event, double ms);
    void startCoverage(xcb_window_t window);
    void takeRequests(double ms);
    pid_t pidOf(xcb_window_t window);
    void sync();

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_pidAtom = XCB_NONE;
    std::map<xcb_window_t, uint32_t> m_damages;

    Program *m_launching = nullptr;
    xcb_window_t m_watched = XCB_NONE;
    std::vector<Damage> *m_sink = nullptr;
    std::vector<xcb_window_t> m_destroyed;
    RequestRecorder m_recorder;
    std::vector<RequestRecorder::Request> m_requests; // of the launching program, in the server's order
    size_t m_nextRequest = 0;
    bool m_mapRequested = false;
    ShapeCoverage m_damageCoverage;
    ShapeCoverage m_imageCoverage;
    bool m_trace = false;
};
