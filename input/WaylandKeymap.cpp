#include "input/WaylandKeymap.h"

#include "base/WindowSystem.h"

#include <QGuiApplication>
#include <QPointer>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {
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
} // namespace

xkb_keymap *WaylandKeymap::current()
{
    if (!qGuiApp || !WindowSystem::isWayland())
        return nullptr;
    // One per application object; a test may make several in turn.
    static QPointer<WaylandKeymap> keymap;
    if (!keymap)
        keymap = new WaylandKeymap;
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
    if (m_keyboard)
        wl_keyboard_destroy(m_keyboard);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
    xkb_keymap_unref(m_keymap);
    xkb_context_unref(m_context);
}

void WaylandKeymap::connect()
{
    static constexpr wl_registry_listener registryListener{global, globalRemove};
    m_failed = true;
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return;
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);
    // The seat, then its keyboard, then the keymap.
    for (int i = 0; i < 3 && !m_keymap; ++i) {
        if (wl_display_roundtrip(m_display) < 0)
            return;
    }
    m_failed = false;
}

// What the compositor sent since, without waiting.
void WaylandKeymap::readWaiting()
{
    wl_display_dispatch_pending(m_display);
    if (wl_display_prepare_read(m_display) != 0)
        return;
    wl_display_flush(m_display);
    pollfd ready{wl_display_get_fd(m_display), POLLIN, 0};
    if (poll(&ready, 1, 0) > 0)
        wl_display_read_events(m_display);
    else
        wl_display_cancel_read(m_display);
    wl_display_dispatch_pending(m_display);
}

void WaylandKeymap::global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    // Version 1 sends the capabilities only.
    static constexpr wl_seat_listener seatListener{capabilities, nullptr};
    auto *self = static_cast<WaylandKeymap *>(data);
    if (!self->m_seat && qstrcmp(interface, wl_seat_interface.name) == 0) {
        self->m_seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        wl_seat_add_listener(self->m_seat, &seatListener, self);
    }
}

void WaylandKeymap::capabilities(void *data, wl_seat *seat, uint32_t capabilities)
{
    static constexpr wl_keyboard_listener keyboardListener{keymapSent, enter, leave, key, modifiers, repeatInfo};
    auto *self = static_cast<WaylandKeymap *>(data);
    if (!self->m_keyboard && (capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) {
        self->m_keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(self->m_keyboard, &keyboardListener, self);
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
            xkb_keymap *keymap = xkb_keymap_new_from_buffer(self->m_context, chars, qstrnlen(chars, size),
                                                            XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
            munmap(text, size);
            if (keymap) {
                xkb_keymap_unref(self->m_keymap);
                self->m_keymap = keymap;
            }
        }
    }
    close(fd);
}
