/*
 * Starts a program on the X display, times how long its window takes to be fully painted, and
 * feeds it pointer input. Two streams meet in waitEvent(): events from this connection, which its
 * callers pass to handle(), and the recorder's requests, which takeRequests() digests. While
 * launch() waits, m_launching points at its Program and both fill in the times. The window's
 * MapNotify names it and resets the coverage, and only then are requests matched against it.
 * Outside a launch, pumpUntil() keeps events moving, for stop() and for the damage sink.
 */
#include "XScreen.h"

#include "XcbReply.h"

#include <xcb/damage.h>
#include <xcb/shape.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

extern char **environ;

namespace {
constexpr double LaunchTimeoutMs = 20000;
// One allowance shared by the wait for the process to exit and the wait for its window to go.
constexpr double StopTimeoutMs = 5000;
} // namespace

XScreen::XScreen()
{
    int screenNumber = 0;
    // A failed connection is still an object, so the error has to be asked for. The null name
    // means the DISPLAY variable, which also gives the screen number: for screen 1 the loop below
    // steps once.
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("cannot connect to the X display");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    m_screen = it.data;

    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    if (!damage || !damage->present || !xtest || !xtest->present)
        throw std::runtime_error("the X server lacks DAMAGE or XTEST");
    // The server hands out extension event numbers at run time; damage notify is the extension's
    // first.
    m_damageEvent = damage->first_event;
    // DAMAGE refuses other requests from a client that has not negotiated a version. The reply's
    // contents are not used.
    Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    const char pidName[] = "_NET_WM_PID";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, sizeof pidName - 1, pidName), nullptr));
    if (atom)
        m_pidAtom = atom->atom;

    // Windows are caught at creation, so no paint can slip past before damage is watched.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_screen->root, XCB_CW_EVENT_MASK, &mask);
    sync();
}

XScreen::~XScreen()
{
    xcb_disconnect(m_connection);
}

double XScreen::now()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Makes a round trip: the server handles a client's requests in order, so this reply means the
// earlier ones are done. Waiting for it also flushes them, and events that arrive meanwhile stay
// queued in xcb.
void XScreen::sync()
{
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

// Returns the next event, which the caller must free, or null at the deadline or once a launch has
// both its times. Events go before requests, and requests before the deadline check, so even a
// deadline already past drains what is waiting.
xcb_generic_event_t *XScreen::waitEvent(double deadlineMs)
{
    for (;;) {
        if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            return event;
        if (xcb_connection_has_error(m_connection))
            throw std::runtime_error("lost the X display");
        takeRequests(now());
        const double left = deadlineMs - now();
        if (left <= 0)
            return nullptr;
        if (m_launching && m_launching->paintedMs >= 0 && m_launching->damagedMs >= 0)
            return nullptr;
        // The wait is rounded up: 0.4 ms left becomes 1 ms, where 0 would spin.
        pollfd fds[2] = {{xcb_get_file_descriptor(m_connection), POLLIN, 0}, {m_recorder.wakeFd(), POLLIN, 0}};
        ::poll(fds, 2, int(std::ceil(left)));
    }
}

void XScreen::takeRequests(double)
{
    // Entries below this index were traced by an earlier call, though they may still be waiting
    // for the window.
    const size_t before = m_requests.size();
    m_recorder.take(&m_requests);
    if (!m_launching) {
        m_requests.clear();
        m_nextRequest = 0;
        return;
    }
    if (m_trace) {
        for (size_t i = before; i < m_requests.size(); ++i) {
            const RequestRecorder::Request &r = m_requests[i];
            std::fprintf(stderr, "%9.3f request %s 0x%x %dx%d+%d+%d\n", r.ms - m_launching->startMs,
                         r.kind == RequestRecorder::Request::Map ? "map" : "image", r.target, r.area.width,
                         r.area.height, r.area.x, r.area.y);
        }
    }
    // The window is known once its MapNotify names the program; requests wait until then.
    if (m_launching->window == XCB_NONE)
        return;
    // The index outlives the call, so a request is judged once. If a map and two images come
    // before MapNotify, they stay at 0 to 2 and are replayed in order later, with their own read
    // times, so the delay adds nothing to the result. Full coverage ends the count.
    for (; m_nextRequest < m_requests.size() && m_launching->paintedMs < 0; ++m_nextRequest) {
        const RequestRecorder::Request &r = m_requests[m_nextRequest];
        if (r.target != m_launching->window)
            continue;
        if (r.kind == RequestRecorder::Request::Map) {
            m_mapRequested = true;
        } else if (m_mapRequested) {
            // Pixels sent before the map never show: an unmapped window keeps no contents.
            ++m_launching->imageRequests;
            if (m_launching->firstImageMs < 0)
                m_launching->firstImageMs = r.ms - m_launching->startMs;
            if (m_imageCoverage.cover(r.area))
                m_launching->paintedMs = r.ms - m_launching->startMs;
        }
    }
}

// Updates the launch, the damage list and the sink from one event; the caller still owns the event
// and frees it.
void XScreen::handle(xcb_generic_event_t *event, double ms)
{
    // The top bit only marks an event that a client sent with SendEvent.
    const uint8_t type = event->response_type & 0x7f;
    if (m_trace) {
        const double since = m_launching ? ms - m_launching->startMs : ms;
        if (type == m_damageEvent) {
            auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            std::fprintf(stderr, "%9.3f damage 0x%x %dx%d+%d+%d\n", since, e->drawable, e->area.width, e->area.height,
                         e->area.x, e->area.y);
        } else {
            // Most events carry their window right after the sequence number.
            uint32_t window = 0;
            // In create, destroy and map events bytes 4 to 7 hold the parent or reporting window,
            // so the window itself starts at byte 8.
            std::memcpy(&window, reinterpret_cast<const uint8_t *>(event) + 8, 4);
            std::fprintf(stderr, "%9.3f event %d 0x%x\n", since, type, window);
        }
    }
    if (type == XCB_CREATE_NOTIFY) {
        auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
        if (e->parent == m_screen->root && !m_damages.count(e->window)) {
            // An input-only window answers with an error event, which is ignored.
            const uint32_t id = xcb_generate_id(m_connection);
            // At this level the server reports every rectangle drawn, so no damage has to be
            // subtracted between reports.
            xcb_damage_create(m_connection, id, e->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            m_damages[e->window] = id;
        }
    } else if (type == XCB_DESTROY_NOTIFY) {
        auto *e = reinterpret_cast<xcb_destroy_notify_event_t *>(event);
        m_damages.erase(e->window); // the server frees a damage with its drawable
        // stop() looks here to learn that the program's window is gone.
        m_destroyed.push_back(e->window);
    } else if (type == XCB_MAP_NOTIFY) {
        auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
        // Takes the first ordinary top-level window of the launched process; override-redirect
        // ones, such as menus and tooltips, are passed over. The process id comes last because
        // asking for it costs a round trip.
        if (m_launching && m_launching->window == XCB_NONE && !e->override_redirect && e->event == m_screen->root
            && pidOf(e->window) == m_launching->pid) {
            m_launching->window = e->window;
            m_launching->mappedMs = ms - m_launching->startMs;
            startCoverage(e->window);
        }
    } else if (type == m_damageEvent) {
        auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        // Stops at the first full coverage, so later repaints do not move the time.
        if (m_launching && e->drawable == m_launching->window && m_launching->damagedMs < 0) {
            if (m_damageCoverage.cover(e->area))
                m_launching->damagedMs = ms - m_launching->startMs;
        }
        if (m_sink && e->drawable == m_watched)
            m_sink->push_back({ms, e->area});
    }
}

pid_t XScreen::pidOf(xcb_window_t window)
{
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without the property gives an empty value; -1 matches no launched process.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return -1;
    return pid_t(*static_cast<uint32_t *>(xcb_get_property_value(reply.get())));
}

// Gives both coverages the same pixels to fill, one from damage and one from image requests.
// Without a shape reply the whole window counts.
void XScreen::startCoverage(xcb_window_t window)
{
    const xcb_rectangle_t area = geometry(window);
    Reply<xcb_shape_get_rectangles_reply_t> shape(xcb_shape_get_rectangles_reply(
        m_connection, xcb_shape_get_rectangles(m_connection, window, XCB_SHAPE_SK_BOUNDING), nullptr));
    const xcb_rectangle_t *rects = shape ? xcb_shape_get_rectangles_rectangles(shape.get()) : nullptr;
    const int count = shape ? xcb_shape_get_rectangles_rectangles_length(shape.get()) : 0;
    m_damageCoverage.reset(area.width, area.height, rects, count, bool(shape));
    m_imageCoverage.reset(area.width, area.height, rects, count, bool(shape));
}

XScreen::Program XScreen::launch(const std::string &path, const std::vector<std::string> &arguments,
                                 const std::string &logPath)
{
    Program program;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // The actions run in order, so descriptor 1 is already the log when 2 becomes its copy.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char *> argv{const_cast<char *>(path.c_str())};
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    sync();
    takeRequests(now()); // whatever came before belongs to no launch
    m_requests.clear();
    m_nextRequest = 0;
    m_mapRequested = false;
    // Taken just before the spawn, so creating the process is part of the measured time.
    program.startMs = now();
    // posix_spawn() returns the error number itself, which is why strerror() gets the result and
    // not errno.
    const int failed = posix_spawn(&program.pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + path + ": " + std::strerror(failed));

    // Set once the pid is known, since handle() compares it. It points into this call's frame, so
    // it must be null again before returning.
    m_launching = &program;
    const double deadline = program.startMs + LaunchTimeoutMs;
    while (program.paintedMs < 0) {
        xcb_generic_event_t *event = waitEvent(program.damagedMs < 0 ? deadline : std::min(deadline, now() + 1));
        // Null alone is no timeout: with the damage complete, each wait lasts at most 1 ms. Hence
        // the clock is read as well.
        if (!event && program.paintedMs < 0 && now() >= deadline) {
            // Cleared first, since stop() pumps events that would otherwise still count towards
            // this launch.
            m_launching = nullptr;
            stop(program);
            throw std::runtime_error(path + " showed no painted window in time");
        }
        if (event) {
            handle(event, now());
            std::free(event);
        }
    }
    // The old measure, for comparison: the map's own damage usually came long before.
    const double damageDeadline = now() + 100;
    // If the damage stays incomplete, its time stays negative and the launch still succeeds.
    while (program.damagedMs < 0 && now() < damageDeadline) {
        if (xcb_generic_event_t *event = waitEvent(damageDeadline)) {
            handle(event, now());
            std::free(event);
        }
    }
    m_launching = nullptr;
    return program;
}

void XScreen::stop(Program &program)
{
    // kill() takes 0 or -1 as a whole group of processes, so neither may reach it. It also makes a
    // second stop() do nothing.
    if (program.pid <= 0)
        return;
    ::kill(program.pid, SIGTERM);
    const double deadline = now() + StopTimeoutMs;
    int status = 0;
    // Zero means still running; any other result ends the loop, and a finished child has then been
    // reaped.
    while (::waitpid(program.pid, &status, WNOHANG) == 0) {
        if (now() > deadline) {
            ::kill(program.pid, SIGKILL);
            ::waitpid(program.pid, &status, 0);
            // The deadline has passed by now, so the wait for the window below is skipped.
            break;
        }
        pumpUntil(now() + 5);
    }
    program.pid = -1;
    // The next launch must find the screen flat again.
    while (program.window != XCB_NONE
           && std::find(m_destroyed.begin(), m_destroyed.end(), program.window) == m_destroyed.end()
           && now() < deadline)
        pumpUntil(now() + 5);
    // The server can give an id out again, so an old entry could pass for the next program's
    // window.
    m_destroyed.clear();
    program.window = XCB_NONE;
}

void XScreen::pumpUntil(double ms)
{
    // Waiting does not send what xcb has buffered, so it goes out first.
    xcb_flush(m_connection);
    while (xcb_generic_event_t *event = waitEvent(ms)) {
        handle(event, now());
        std::free(event);
    }
}

// Keeps only the pointer, so the sink must live until it is replaced; a null sink ends the
// recording.
void XScreen::recordDamage(xcb_window_t window, std::vector<Damage> *sink)
{
    m_watched = window;
    m_sink = sink;
}

xcb_rectangle_t XScreen::geometry(xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // No reply, as for a window already destroyed, gives an empty rectangle.
    if (!reply)
        return {0, 0, 0, 0};
    return {reply->x, reply->y, reply->width, reply->height};
}

void XScreen::movePointer(int x, int y)
{
    // Detail 0 makes the coordinates absolute on the root window; they must fit in 16 bits.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_screen->root, int16_t(x), int16_t(y),
                        0);
    sync();
}

void XScreen::button(int button, bool down)
{
    // Acts wherever the pointer is, so movePointer() comes first; button 1 is normally the left
    // one.
    xcb_test_fake_input(m_connection, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, uint8_t(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
}
