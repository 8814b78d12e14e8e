#include "input/KeyMeaning.h"

#include "base/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// XKB's event kinds that say the keymap changed (xcb/xkb.h will not build as C++).
constexpr uint8_t NewKeyboardNotify = 0;
constexpr uint8_t MapNotify = 1;

bool isLatinLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

// The X server's keymap, read from Qt's own connection the first time a key
// needs it, and dropped when the server says it changed.
class XKeymap : public QObject, public QAbstractNativeEventFilter
{
public:
    XKeymap()
        : QObject(qApp)
    {
        qApp->installNativeEventFilter(this);
    }
    ~XKeymap() override
    {
        xkb_keymap_unref(m_keymap);
        xkb_context_unref(m_context);
    }

    static XKeymap *instance()
    {
        // One per application object; a test may make several in turn.
        static QPointer<XKeymap> keymap;
        if (!keymap)
            keymap = new XKeymap;
        return keymap;
    }

    xkb_keymap *keymap()
    {
        if (!m_keymap)
            load();
        return m_keymap;
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        // An XKB event's second byte is its kind.
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (m_keymap && m_firstEvent && (event->response_type & 0x7f) == m_firstEvent
            && (event->pad0 == NewKeyboardNotify || event->pad0 == MapNotify)) {
            xkb_keymap_unref(m_keymap);
            m_keymap = nullptr;
        }
        return false;
    }

private:
    void load()
    {
#if QT_CONFIG(xcb)
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return;
        if (!m_context) {
            if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                             XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &m_firstEvent,
                                             nullptr))
                return;
            m_context = xkb_context_new(
                xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
        }
        const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
        if (m_context && device >= 0)
            m_keymap = xkb_x11_keymap_new_from_device(m_context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
#endif
    }

    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    uint8_t m_firstEvent = 0;
};

// The compositor's keymap. Qt keeps its own to itself, so the program asks
// for the seat's keyboard on a connection of its own, the first time a key
// needs it; the compositor sends every keyboard the keymap, and a new one when
// it changes, and never a key to a client with no window.
class WaylandKeymap : public QObject
{
public:
    WaylandKeymap()
        : QObject(qApp)
    {
    }
    ~WaylandKeymap() override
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

    static WaylandKeymap *instance()
    {
        static QPointer<WaylandKeymap> keymap;
        if (!keymap)
            keymap = new WaylandKeymap;
        return keymap;
    }

    xkb_keymap *keymap()
    {
        if (!m_display && !m_failed)
            connect();
        else if (m_display)
            readWaiting();
        return m_keymap;
    }

private:
    void connect()
    {
        m_failed = true;
        m_display = wl_display_connect(nullptr);
        if (!m_display)
            return;
        m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &RegistryListener, this);
        // The seat, then its keyboard, then the keymap.
        for (int i = 0; i < 3 && !m_keymap; ++i) {
            if (wl_display_roundtrip(m_display) < 0)
                return;
        }
        m_failed = false;
    }

    // What the compositor sent since, without waiting.
    void readWaiting()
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

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
    {
        auto *self = static_cast<WaylandKeymap *>(data);
        if (!self->m_seat && qstrcmp(interface, wl_seat_interface.name) == 0) {
            self->m_seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            wl_seat_add_listener(self->m_seat, &SeatListener, self);
        }
    }
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static void capabilities(void *data, wl_seat *seat, uint32_t capabilities)
    {
        auto *self = static_cast<WaylandKeymap *>(data);
        if (!self->m_keyboard && (capabilities & WL_SEAT_CAPABILITY_KEYBOARD)) {
            self->m_keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(self->m_keyboard, &KeyboardListener, self);
        }
    }
    static void keymapSent(void *data, wl_keyboard *, uint32_t format, int32_t fd, uint32_t size)
    {
        auto *self = static_cast<WaylandKeymap *>(data);
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
            void *text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                // The text ends in its NUL, within size.
                xkb_keymap *keymap = xkb_keymap_new_from_buffer(self->m_context, static_cast<const char *>(text),
                                                                qstrnlen(static_cast<const char *>(text), size),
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
    static void enter(void *, wl_keyboard *, uint32_t, wl_surface *, wl_array *) {}
    static void leave(void *, wl_keyboard *, uint32_t, wl_surface *) {}
    static void key(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void modifiers(void *, wl_keyboard *, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
    static void repeatInfo(void *, wl_keyboard *, int32_t, int32_t) {}

    static constexpr wl_registry_listener RegistryListener{global, globalRemove};
    static constexpr wl_seat_listener SeatListener{capabilities, nullptr};
    static constexpr wl_keyboard_listener KeyboardListener{keymapSent, enter, leave, key, modifiers, repeatInfo};

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    bool m_failed = false;
};

xkb_keymap *currentKeymap()
{
    if (WindowSystem::isX11())
        return XKeymap::instance()->keymap();
    if (WindowSystem::isWayland())
        return WaylandKeymap::instance()->keymap();
    return nullptr;
}

// A letter of a script other than Latin: the keys of such a layout are known
// by their Latin group's letters.
bool typesOtherScript(xkb_keysym_t typed)
{
    const char32_t c = xkb_keysym_to_utf32(typed);
    return c && QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin;
}

// The digit at the key's first or second level in the group that typed this,
// when it typed it without Shift or with it.
int digitOf(xkb_keymap *keymap, xkb_keycode_t code, xkb_keysym_t typed)
{
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, code);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        xkb_keysym_t levels[2] = {XKB_KEY_NoSymbol, XKB_KEY_NoSymbol};
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, group, level, &syms) == 1)
                levels[level] = syms[0];
        }
        if (levels[0] != typed && levels[1] != typed)
            continue;
        for (const xkb_keysym_t sym : levels) {
            if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9)
                return Qt::Key_0 + int(sym - XKB_KEY_0);
        }
    }
    return 0;
}

// The letter the key types unshifted in the first group where that is a Latin one.
int latinLetterOf(xkb_keymap *keymap, xkb_keycode_t code)
{
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, code);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const xkb_keysym_t *syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, group, 0, &syms) != 1)
            continue;
        if (syms[0] >= XKB_KEY_a && syms[0] <= XKB_KEY_z)
            return Qt::Key_A + int(syms[0] - XKB_KEY_a);
    }
    return 0;
}

} // namespace

int KeyMeaning::of(const QKeyEvent &event)
{
    const int key = event.key();
    // The keypad gives its digits as Qt keys already, and only with NumLock on.
    if (isLatinLetter(key) || isDigit(key) || (event.modifiers() & Qt::KeypadModifier))
        return key;
    // nativeScanCode is the X keycode, or on Wayland the evdev code + 8, as
    // xkbcommon counts keys; nativeVirtualKey is the keysym the key typed.
    const xkb_keycode_t code = event.nativeScanCode();
    const xkb_keysym_t typed = event.nativeVirtualKey();
    if (!code || !typed)
        return key;
    xkb_keymap *keymap = currentKeymap();
    if (!keymap)
        return key;
    if (const int digit = digitOf(keymap, code, typed))
        return digit;
    if (typesOtherScript(typed)) {
        if (const int letter = latinLetterOf(keymap, code))
            return letter;
    }
    return key;
}
