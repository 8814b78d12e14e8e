#include "hints/PopupPlace.h"

#include "base/WindowSystem.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <cstring>

namespace {

// The parts of xdg-shell (stable, version 1) asked with: no header of the
// protocol's is needed for these few messages.
extern const wl_interface xdgPositioner;
extern const wl_interface xdgSurface;
extern const wl_interface xdgPopup;
const wl_interface *none[4] = {};
const wl_interface *positionerTypes[] = {&xdgPositioner};
const wl_interface *surfaceTypes[] = {&xdgSurface, &wl_surface_interface};
const wl_interface *popupTypes[] = {&xdgPopup, &xdgSurface, &xdgPositioner};
const wl_message baseRequests[] = {{"destroy", "", none},
                                   {"create_positioner", "n", positionerTypes},
                                   {"get_xdg_surface", "no", surfaceTypes},
                                   {"pong", "u", none}};
const wl_message baseEvents[] = {{"ping", "u", none}};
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
constexpr uint32_t TopLeft = 5, TopRight = 7;
constexpr uint32_t SlideX = 1, SlideY = 2, FlipX = 4, FlipY = 8;

struct Answer
{
    wl_compositor *compositor = nullptr;
    wl_proxy *base = nullptr;
    std::optional<QPoint> place;
};

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *answer = static_cast<Answer *>(data);
    if (!answer->compositor && std::strcmp(interface, wl_compositor_interface.name) == 0)
        answer->compositor
            = static_cast<wl_compositor *>(wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    else if (!answer->base && std::strcmp(interface, xdgWmBase.name) == 0)
        answer->base = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &xdgWmBase, 1));
}
void globalRemove(void *, wl_registry *, uint32_t)
{
}

struct BaseListener
{
    void (*ping)(void *, wl_proxy *, uint32_t);
};
void ping(void *, wl_proxy *base, uint32_t serial)
{
    wl_proxy_marshal(base, Pong, serial);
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
void popupConfigure(void *data, wl_proxy *, int32_t x, int32_t y, int32_t, int32_t)
{
    static_cast<Answer *>(data)->place = QPoint(x, y);
}
void popupDone(void *, wl_proxy *)
{
}

void destroy(wl_proxy *proxy)
{
    wl_proxy_marshal(proxy, Destroy);
    wl_proxy_destroy(proxy);
}

} // namespace

std::optional<QPoint> PopupPlace::ask(QWindow *parent, QPoint spot, QSize size)
{
    if (!parent || !WindowSystem::isWayland())
        return std::nullopt;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *parentSurface = static_cast<wl_proxy *>(native->nativeResourceForWindow("xdg_surface", parent));
    if (!display || !parentSurface)
        return std::nullopt;

    // Objects on a queue of their own: Qt's listeners never see them, and
    // the round trips here dispatch nothing of Qt's.
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    static constexpr BaseListener baseListener{ping};
    static constexpr SurfaceListener surfaceListener{surfaceConfigure};
    static constexpr PopupListener popupListener{popupConfigure, popupDone};
    Answer answer;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), queue);
    wl_registry *registry = wl_display_get_registry(wrapped);
    wl_registry_add_listener(registry, &registryListener, &answer);
    wl_display_roundtrip_queue(display, queue);
    if (answer.compositor && answer.base) {
        wl_proxy_add_listener(answer.base, reinterpret_cast<void (**)()>(const_cast<BaseListener *>(&baseListener)),
                              &answer);
        wl_surface *surface = wl_compositor_create_surface(answer.compositor);
        auto *xdg = wl_proxy_marshal_constructor(answer.base, GetXdgSurface, &xdgSurface, nullptr, surface);
        wl_proxy_add_listener(xdg, reinterpret_cast<void (**)()>(const_cast<SurfaceListener *>(&surfaceListener)),
                              &answer);
        auto *positioner = wl_proxy_marshal_constructor(answer.base, CreatePositioner, &xdgPositioner, nullptr);
        wl_proxy_marshal(positioner, SetSize, size.width(), size.height());
        // Above and to the right of the spot, as the balloon asks to be.
        wl_proxy_marshal(positioner, SetAnchorRect, spot.x(), spot.y(), 1, 1);
        wl_proxy_marshal(positioner, SetAnchor, TopLeft);
        wl_proxy_marshal(positioner, SetGravity, TopRight);
        wl_proxy_marshal(positioner, SetConstraintAdjustment, FlipX | FlipY | SlideX | SlideY);
        auto *popup = wl_proxy_marshal_constructor(xdg, GetPopup, &xdgPopup, nullptr, parentSurface, positioner);
        wl_proxy_add_listener(popup, reinterpret_cast<void (**)()>(const_cast<PopupListener *>(&popupListener)),
                              &answer);
        destroy(positioner);
        // The first commit, with nothing drawn, brings the compositor's answer.
        wl_surface_commit(surface);
        wl_display_roundtrip_queue(display, queue);
        destroy(popup);
        destroy(xdg);
        wl_surface_destroy(surface);
    }
    if (answer.base)
        destroy(answer.base);
    if (answer.compositor)
        wl_compositor_destroy(answer.compositor);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return answer.place;
}
