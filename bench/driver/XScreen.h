#pragma once

#include <xcb/xcb.h>

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A measuring client on the benchmark's X screen. It watches every top-level
// window from its creation (structure and XDamage events), starts programs and
// drives the pointer through XTest, so what it sees is what reaches the screen.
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
        double firstPixelsMs = -1; // the first damage after the map
        double paintedMs = -1;     // every pixel of the window's shape drawn at least once
    };

    XScreen();
    ~XScreen();
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    // Milliseconds on the steady clock.
    static double now();

    // Starts the program and returns once its window is mapped and painted:
    // XDamage reports, clipped by the server to the window's shape, have
    // covered every pixel of that shape. Throws when that does not happen in time.
    Program launch(const std::string &path, const std::string &logPath);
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
    bool cover(const xcb_rectangle_t &area);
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
    std::vector<uint8_t> m_covered; // one byte per pixel of the launching window
    int m_coverWidth = 0;
    int m_coverHeight = 0;
    long m_uncovered = 0;
    bool m_trace = false;
};
