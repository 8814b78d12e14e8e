#pragma once

#include <QObject>

#include <cstdint>

struct wl_display;
struct wl_keyboard;
struct wl_registry;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;

// The Wayland compositor's keymap. Qt keeps its own to itself, so the program
// asks for the seat's keyboard on a connection of its own, the first time a
// key needs it: the compositor sends every keyboard the keymap, and a new one
// when it changes, and never a key to a client with no window. One per
// application object.
class WaylandKeymap : public QObject
{
public:
    // As the compositor last sent it; null where there is none.
    static xkb_keymap *current();

private:
    WaylandKeymap();
    ~WaylandKeymap() override;
    void connect();
    void readWaiting();

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version);
    static void capabilities(void *data, wl_seat *seat, uint32_t capabilities);
    static void keymapSent(void *data, wl_keyboard *keyboard, uint32_t format, int32_t fd, uint32_t size);

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    bool m_failed = false;
};
