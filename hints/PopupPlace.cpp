/*
 * Asks the compositor where it would put a popup, by sending it a real one that is never drawn.
 * The tables describe the protocol's messages to libwayland, send() and destroy() marshal requests
 * by opcode, and the listeners write what comes back into one Answer on the stack of ask(). One
 * round trip finds the globals, a second brings the popup's position. All objects made on the way
 * are gone before ask() returns, since their listeners point at that Answer.
 */
#include "hints/PopupPlace.h"

#include "base/WindowSystem.h"
#include "input/SystemLibraries.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-protocol.h>

#include <cstring>

namespace {

// The parts of xdg-shell (stable, version 1) asked with: no header of the
// protocol's is needed for these few messages.
extern const wl_interface xdgPositioner;
extern const wl_interface xdgSurface;
extern const wl_interface xdgPopup;
// libwayland reads one type entry per argument, null for plain numbers. Four entries suffice for
// the longest such signature here, "iiii".
const wl_interface *none[4] = {};
const wl_interface *positionerTypes[] = {&xdgPositioner};
// The surface's interface is the library's, filled in once it is open.
const wl_interface *surfaceTypes[] = {&xdgSurface, nullptr};
// One entry for each argument of get_popup: the popup made, its parent and the positioner. As
// xdgPopup and xdgSurface refer to each other through these tables, the interfaces are declared
// ahead.
const wl_interface *popupTypes[] = {&xdgPopup, &xdgSurface, &xdgPositioner};
const wl_message baseRequests[] = {{"destroy", "", none},
                                   {"create_positioner", "n", positionerTypes},
                                   {"get_xdg_surface", "no", surfaceTypes},
                                   {"pong", "u", none}};
const wl_message baseEvents[] = {{"ping", "u", none}};
// The counts, here 4 requests and 1 event, must match the tables beside them.
const wl_interface xdgWmBase = {"xdg_wm_base", 1, 4, baseRequests, 1, baseEvents};
const wl_message positionerRequests[]
    = {{"destroy", "", none},     {"set_size", "ii", none},   {"set_anchor_rect", "iiii", none},
       {"set_anchor", "u", none}, {"set_gravity", "u", none}, {"set_constraint_adjustment", "u", none},
       {"set_offset", "ii", none}};
const wl_interface xdgPositioner = {"xdg_positioner", 1, 7, positionerRequests, 0, nullptr};
const wl_message surfaceRequests[] = {{"destroy", "", none},
                                      {"get_toplevel", "n", none},
                                      {"get_popup", "n?oo", popupTypes},
                                      {"set_window_geometry", "iiii", none},
                                      {"ack_configure", "u", none}};
const wl_message surfaceEvents[] = {{"configure", "u", none}};
const wl_interface xdgSurface = {"xdg_surface", 1, 5, surfaceRequests, 1, surfaceEvents};
const wl_message popupRequests[] = {{"destroy", "", none}, {"grab", "ou", none}};
const wl_message popupEvents[] = {{"configure", "iiii", none}, {"popup_done", "", none}};
const wl_interface xdgPopup = {"xdg_popup", 1, 2, popupRequests, 2, popupEvents};

// An opcode is the request's index in its interface's table, so the tables' order must stay. Each
// interface counts from 0, which is why CreatePositioner and SetSize are both 1.
enum : uint32_t {
    Destroy = 0,
    CreatePositioner = 1,
    GetXdgSurface = 2,
    Pong = 3,
    SetSize = 1,
    SetAnchorRect = 2,
    SetAnchor = 3,
    SetGravity = 4,
    SetConstraintAdjustment = 5,
    GetPopup = 2,
};
// Anchor and gravity number their corners alike, so both requests use these.
constexpr uint32_t TopLeft = 5, TopRight = 7;
constexpr uint32_t SlideX = 1, SlideY = 2, FlipX = 4, FlipY = 8;

struct Answer
{
    const SystemLibraries::Wayland *wl = nullptr;
    wl_proxy *compositor = nullptr;
    wl_proxy *base = nullptr;
    std::optional<QPoint> place;
};

// A request; one that makes an object names its interface.
template <typename... Arguments>
wl_proxy *send(const SystemLibraries::Wayland &wl, wl_proxy *proxy, uint32_t opcode, const wl_interface *made,
               Arguments... arguments)
{
    // An object made here takes its maker's version. For a request that makes one, the caller
    // passes nullptr where the new id stands in the signature.
    return wl.proxyMarshalFlags(proxy, opcode, made, wl.proxyGetVersion(proxy), 0, arguments...);
}

// Runs once for each global announced during the first round trip, and binds the first of each
// kind wanted.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *answer = static_cast<Answer *>(data);
    const SystemLibraries::Wayland &wl = *answer->wl;
    const auto bind = [&](const wl_interface *bound) {
        // The version goes in twice, as 1 for the local proxy and 1u for the compositor. The two
        // must agree, and the tables describe version 1.
        return wl.proxyMarshalFlags(reinterpret_cast<wl_proxy *>(registry), WL_REGISTRY_BIND, bound, 1, 0, name,
                                    bound->name, 1u, nullptr);
    };
    if (!answer->compositor && std::strcmp(interface, wl.compositorInterface->name) == 0)
        answer->compositor = bind(wl.compositorInterface);
    else if (!answer->base && std::strcmp(interface, xdgWmBase.name) == 0)
        answer->base = bind(&xdgWmBase);
}
void globalRemove(void *, wl_registry *, uint32_t)
{
}

// libwayland calls a listener as an array of function pointers indexed by event, so members follow
// the order of the event table. An event without a function would abort the program, hence the
// empty handlers.
struct BaseListener
{
    void (*ping)(void *, wl_proxy *, uint32_t);
};
void ping(void *data, wl_proxy *base, uint32_t serial)
{
    send(*static_cast<Answer *>(data)->wl, base, Pong, nullptr, serial);
}
struct SurfaceListener
{
    void (*configure)(void *, wl_proxy *, uint32_t);
};
void surfaceConfigure(void *, wl_proxy *, uint32_t)
{
}
struct PopupListener
{
    void (*configure)(void *, wl_proxy *, int32_t, int32_t, int32_t, int32_t);
    void (*done)(void *, wl_proxy *);
};
// Only the position matters; the size is the one asked for. Until this runs, place stays empty,
// and so does the result of ask().
void popupConfigure(void *data, wl_proxy *, int32_t x, int32_t y, int32_t, int32_t)
{
    static_cast<Answer *>(data)->place = QPoint(x, y);
}
void popupDone(void *, wl_proxy *)
{
}

// Fits only interfaces whose request 0 is their destructor. On the compositor it would be
// create_surface, on the registry bind.
void destroy(const SystemLibraries::Wayland &wl, wl_proxy *proxy)
{
    wl.proxyMarshalFlags(proxy, Destroy, nullptr, wl.proxyGetVersion(proxy), WL_MARSHAL_FLAG_DESTROY);
}

// libwayland keeps the pointer to the listener, not a copy, so the listener must outlive the
// proxy.
template <typename Listener>
void listen(const SystemLibraries::Wayland &wl, wl_proxy *proxy, const Listener &listener, Answer *answer)
{
    wl.proxyAddListener(proxy, reinterpret_cast<void (**)()>(const_cast<Listener *>(&listener)), answer);
}

} // namespace

// Blocks the caller for up to two round trips to the compositor.
std::optional<QPoint> PopupPlace::ask(QWindow *parent, QPoint spot, QSize size)
{
    if (!parent || !WindowSystem::isWayland())
        return std::nullopt;
    const SystemLibraries::Wayland *library = SystemLibraries::wayland();
    if (!library)
        return std::nullopt;
    const SystemLibraries::Wayland &wl = *library;
    surfaceTypes[1] = wl.surfaceInterface;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *parentSurface = static_cast<wl_proxy *>(native->nativeResourceForWindow("xdg_surface", parent));
    // Nothing has been made yet, so leaving here needs no cleanup.
    if (!display || !parentSurface)
        return std::nullopt;

    // Objects on a queue of their own: Qt's listeners never see them, and
    // the round trips here dispatch nothing of Qt's.
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr BaseListener baseListener{ping};
    static constexpr SurfaceListener surfaceListener{surfaceConfigure};
    static constexpr PopupListener popupListener{popupConfigure, popupDone};
    Answer answer;
    answer.wl = &wl;
    wl_event_queue *queue = wl.displayCreateQueue(display);
    // New proxies inherit the queue of the one they are made from. The wrapper carries the private
    // queue, so the display itself stays on Qt's.
    auto *wrapped = static_cast<wl_proxy *>(wl.proxyCreateWrapper(display));
    wl.proxySetQueue(wrapped, queue);
    wl_proxy *registry = send(wl, wrapped, WL_DISPLAY_GET_REGISTRY, wl.registryInterface, nullptr);
    listen(wl, registry, registryListener, &answer);
    wl.displayRoundtripQueue(display, queue);
    if (answer.compositor && answer.base) {
        listen(wl, answer.base, baseListener, &answer);
        wl_proxy *surface = send(wl, answer.compositor, WL_COMPOSITOR_CREATE_SURFACE, wl.surfaceInterface, nullptr);
        wl_proxy *xdg = send(wl, answer.base, GetXdgSurface, &xdgSurface, nullptr, surface);
        listen(wl, xdg, surfaceListener, &answer);
        wl_proxy *positioner = send(wl, answer.base, CreatePositioner, &xdgPositioner, nullptr);
        // The protocol rejects a size that is not positive, and its errors end the whole
        // connection. BalloonLayout::windowSize() gives at least 81 by 56.
        send(wl, positioner, SetSize, nullptr, size.width(), size.height());
        // Above and to the right of the spot, as the balloon asks to be.
        send(wl, positioner, SetAnchorRect, nullptr, spot.x(), spot.y(), 1, 1);
        // The 1 by 1 rectangle's top-left is the spot, and the popup grows up and right from it.
        // With spot (200, 300) and size 81 by 76, an unhindered popup lands at (200, 224).
        send(wl, positioner, SetAnchor, nullptr, TopLeft);
        send(wl, positioner, SetGravity, nullptr, TopRight);
        send(wl, positioner, SetConstraintAdjustment, nullptr, FlipX | FlipY | SlideX | SlideY);
        wl_proxy *popup = send(wl, xdg, GetPopup, &xdgPopup, nullptr, parentSurface, positioner);
        listen(wl, popup, popupListener, &answer);
        destroy(wl, positioner);
        // The first commit, with nothing drawn, brings the compositor's answer.
        send(wl, surface, WL_SURFACE_COMMIT, nullptr);
        wl.displayRoundtripQueue(display, queue);
        // The protocol wants the popup gone before its xdg_surface, and that before the
        // wl_surface.
        destroy(wl, popup);
        destroy(wl, xdg);
        destroy(wl, surface);
    }
    if (answer.base)
        destroy(wl, answer.base);
    // Neither has a request of its own to end it.
    if (answer.compositor)
        wl.proxyDestroy(answer.compositor);
    // Proxies go before the queue they are on.
    wl.proxyDestroy(registry);
    wl.proxyWrapperDestroy(wrapped);
    // Sends the destroy requests now; they would otherwise wait in the buffer for the next flush.
    wl.displayFlush(display);
    wl.eventQueueDestroy(queue);
    return answer.place;
}
