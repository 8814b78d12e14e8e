/*
 * Keeps a compiled copy of the compositor's keymap, fetched over a Wayland connection of its own.
 * The first call to current() connects; later calls read what has arrived since. Each event leads
 * to the next step: a global binds the seat, the seat's capabilities create the keyboard, and the
 * keyboard's keymap event fills m_keymap. These handlers run only while current() dispatches, so a
 * layout change shows at the next call.
 */
#include "input/WaylandKeymap.h"

#include "input/SystemLibraries.h"

#include "base/WindowSystem.h"

#include <QGuiApplication>
#include <QPointer>

#include <wayland-client-protocol.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// libwayland calls straight through the listener's table, so even an unwanted event needs a
// function to land in: a null entry aborts the program when its event comes.
void globalRemove(void *, wl_registry *, uint32_t)
{
}
void enter(void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *)
{
}
void leave(void *, wl_keyboard *, uint32_t, wl_surface *)
{
}
void key(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t)
{
}
void modifiers(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
}
void repeatInfo(void *, wl_keyboard *, int32_t, int32_t)
{
}

// The protocol header's requests are inline calls into the library; these
// make the same calls through the pointers it was opened with.
wl_proxy *proxy(void *object)
{
    return static_cast<wl_proxy *>(object);
}

// The library keeps the listener's address, not a copy, so the table must outlive the object. The
// data pointer comes back as the handler's first argument.
void addListener(const SystemLibraries::Wayland &wl, void *object, const void *listener, void *data)
{
    wl.proxyAddListener(proxy(object), reinterpret_cast<void (**)()>(const_cast<void *>(listener)), data);
}

void destroy(const SystemLibraries::Wayland &wl, void *object)
{
    if (object)
        wl.proxyDestroy(proxy(object));
}
} // namespace

// The caller only borrows the pointer: a later call may release it once a new keymap has arrived.
xkb_keymap *WaylandKeymap::current()
{
    if (!qGuiApp || !WindowSystem::isWayland())
        return nullptr;
    // One per application object; a test may make several in turn.
    static QPointer<WaylandKeymap> keymap;
    if (!keymap)
        keymap = new WaylandKeymap;
    // Failing to connect is final for this object; a failure after that is not, as readWaiting()
    // may still bring the keymap.
    if (!keymap->m_display && !keymap->m_failed)
        keymap->connect();
    else if (keymap->m_display)
        keymap->readWaiting();
    return keymap->m_keymap;
}

WaylandKeymap::WaylandKeymap()
    : QObject(qApp)
{
}

WaylandKeymap::~WaylandKeymap()
{
    // Only loaded libraries made these.
    if (m_display) {
        const SystemLibraries::Wayland &wl = *SystemLibraries::wayland();
        // Proxies go before the connection they belong to.
        destroy(wl, m_keyboard);
        destroy(wl, m_seat);
        destroy(wl, m_registry);
        wl.displayDisconnect(m_display);
    }
    if (const SystemLibraries::Xkb *xkb = m_context ? SystemLibraries::xkb() : nullptr) {
        xkb->keymapUnref(m_keymap);
        xkb->contextUnref(m_context);
    }
}

void WaylandKeymap::connect()
{
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    // Set first, so that each early return leaves it standing.
    m_failed = true;
    const SystemLibraries::Xkb *xkb = SystemLibraries::xkb();
    const SystemLibraries::Wayland *wl = xkb ? SystemLibraries::wayland() : nullptr;
    if (!wl)
        return;
    m_display = wl->displayConnect(nullptr);
    if (!m_display)
        return;
    m_context = xkb->contextNew(XKB_CONTEXT_NO_FLAGS);
    m_registry = reinterpret_cast<wl_registry *>(
        wl->proxyMarshalFlags(proxy(m_display), WL_DISPLAY_GET_REGISTRY, wl->registryInterface,
                              wl->proxyGetVersion(proxy(m_display)), 0, nullptr));
    addListener(*wl, m_registry, &registryListener, this);
    // The seat, then its keyboard, then the keymap.
    for (int i = 0; i < 3 && !m_keymap; ++i) {
        // Requests made by one trip's handlers are answered during the next: at i = 0 the seat is
        // bound, at 1 the keyboard is requested, at 2 its keymap arrives.
        if (wl->displayRoundtrip(m_display) < 0)
            return;
    }
    m_failed = false;
}

// All the compositor sent since, without waiting. A read of a unix socket
// ends at each message that carries a file descriptor, as every keymap does,
// so it reads on until nothing is left.
void WaylandKeymap::readWaiting()
{
    const SystemLibraries::Wayland &wl = *SystemLibraries::wayland();
    // Far more than a desktop's layout changes between two keys.
    for (int read = 0; read < 64; ++read) {
        wl.displayDispatchPending(m_display);
        // Non-zero means events are still queued; they must be dispatched before a read can be
        // prepared, so the loop goes round again.
        if (wl.displayPrepareRead(m_display) != 0)
            continue;
        wl.displayFlush(m_display);
        pollfd ready{wl.displayGetFd(m_display), POLLIN, 0};
        if (poll(&ready, 1, 0) <= 0) {
            // A prepared read must end in a read or a cancel.
            wl.displayCancelRead(m_display);
            break;
        }
        if (wl.displayReadEvents(m_display) < 0)
            break;
    }
    wl.displayDispatchPending(m_display);
}

void WaylandKeymap::global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    // Version 1 sends the capabilities only.
    static constexpr wl_seat_listener seatListener{capabilities, nullptr};
    auto *self = static_cast<WaylandKeymap *>(data);
    const SystemLibraries::Wayland &wl = *SystemLibraries::wayland();
    // Only the first seat is bound; a second would overwrite the pointer and leak its proxy.
    if (!self->m_seat && qstrcmp(interface, wl.seatInterface->name) == 0) {
        constexpr uint32_t Version = 1;
        self->m_seat = reinterpret_cast<wl_seat *>(wl.proxyMarshalFlags(proxy(registry), WL_REGISTRY_BIND,
                                                                        wl.seatInterface, Version, 0, name,
                                                                        wl.seatInterface->name, Version, nullptr));
        addListener(wl, self->m_seat, &seatListener, self);
    }
}

void WaylandKeymap::capabilities(void *data, wl_seat *seat, uint32_t capabilities)
{
    static constexpr wl_keyboard_listener keyboardListener{keymapSent, enter, leave, key, modifiers, repeatInfo};
    auto *self = static_cast<WaylandKeymap *>(data);
    const SystemLibraries::Wayland &wl = *SystemLibraries::wayland();
    if (!self->m_keyboard && (capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) {
        self->m_keyboard = reinterpret_cast<wl_keyboard *>(wl.proxyMarshalFlags(
            proxy(seat), WL_SEAT_GET_KEYBOARD, wl.keyboardInterface, wl.proxyGetVersion(proxy(seat)), 0, nullptr));
        addListener(wl, self->m_keyboard, &keyboardListener, self);
    }
}

void WaylandKeymap::keymapSent(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size)
{
    auto *self = static_cast<WaylandKeymap *>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void *text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            // The text ends in its NUL, within size.
            const char *chars = static_cast<const char *>(text);
            const SystemLibraries::Xkb &xkb = *SystemLibraries::xkb();
            // The length leaves out the NUL: a size of 100 with the NUL at index 99 gives 99.
            xkb_keymap *keymap = xkb.keymapNewFromBuffer(self->m_context, chars, qstrnlen(chars, size),
                                                         XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
            munmap(text, size);
            // A text that does not compile leaves the former keymap in use.
            if (keymap) {
                xkb.keymapUnref(self->m_keymap);
                self->m_keymap = keymap;
            }
        }
    }
    // The descriptor is this process's to close whatever the format, or each keymap sent would
    // leak one.
    close(fd);
}
