/*
 * Opens libxkbcommon, libxkbcommon-x11 and libwayland-client at run time and hands out tables of
 * pointers into them. Each accessor fills its table on its first call, in the initializer of a
 * function-local static, so later calls only read the stored result. A table is given out whole or
 * not at all: one symbol not found makes its accessor return null for the rest of the run, with no
 * second try.
 */
#include "input/SystemLibraries.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Opened for good: the keymaps made from it live until the program ends.
class Library
{
public:
    explicit Library(const char *soname)
        : m_handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL))
    {
    }

    // Pointer is deduced from the table's field, so the cast takes its type from there. The
    // compiler cannot check the name against the field: a wrong pair would compile and call one
    // function through another's signature.
    template <typename Pointer>
    void find(Pointer &into, const char *name)
    {
        // A null handle must not reach dlsym: glibc takes it as RTLD_DEFAULT and would search the
        // libraries already loaded.
        void *found = m_handle ? dlsym(m_handle, name) : nullptr;
        // Once false it stays false: if the second of seven symbols is missing, finding the other
        // five does not make the table complete.
        m_complete = m_complete && found;
        into = reinterpret_cast<Pointer>(found);
    }

    // Every symbol asked for was there.
    bool complete() const { return m_handle && m_complete; }

private:
    // Not closed when the Library, a local of the accessor's lambda, goes out of scope, since the
    // pointers found through it stay in use.
    void *m_handle;
    bool m_complete = true;
};

// The result points into the optional passed in, so that must outlive every use, as the accessors'
// statics do.
template <typename Functions>
const Functions *pointerTo(const std::optional<Functions> &functions)
{
    return functions ? &*functions : nullptr;
}

} // namespace

const SystemLibraries::Xkb *SystemLibraries::xkb()
{
    static const std::optional<Xkb> functions = []() -> std::optional<Xkb> {
        Library library("libxkbcommon.so.0");
        Xkb f{};
        library.find(f.contextNew, "xkb_context_new");
        library.find(f.contextUnref, "xkb_context_unref");
        library.find(f.keymapNewFromBuffer, "xkb_keymap_new_from_buffer");
        library.find(f.keymapUnref, "xkb_keymap_unref");
        library.find(f.numLayoutsForKey, "xkb_keymap_num_layouts_for_key");
        library.find(f.keyGetSymsByLevel, "xkb_keymap_key_get_syms_by_level");
        library.find(f.keysymToUtf32, "xkb_keysym_to_utf32");
        if (!library.complete())
            return std::nullopt;
        return f;
    }();
    return pointerTo(functions);
}

const SystemLibraries::XkbX11 *SystemLibraries::xkbX11()
{
    // Has a table of its own, so that where only this library is missing, xkb() still works.
    static const std::optional<XkbX11> functions = []() -> std::optional<XkbX11> {
        Library library("libxkbcommon-x11.so.0");
        XkbX11 f{};
        library.find(f.setupXkbExtension, "xkb_x11_setup_xkb_extension");
        library.find(f.coreKeyboardDeviceId, "xkb_x11_get_core_keyboard_device_id");
        library.find(f.keymapNewFromDevice, "xkb_x11_keymap_new_from_device");
        if (!library.complete())
            return std::nullopt;
        return f;
    }();
    return pointerTo(functions);
}

const SystemLibraries::Wayland *SystemLibraries::wayland()
{
    static const std::optional<Wayland> functions = []() -> std::optional<Wayland> {
        Library library("libwayland-client.so.0");
        Wayland f{};
        library.find(f.displayConnect, "wl_display_connect");
        library.find(f.displayDisconnect, "wl_display_disconnect");
        library.find(f.displayRoundtrip, "wl_display_roundtrip");
        library.find(f.displayDispatchPending, "wl_display_dispatch_pending");
        library.find(f.displayPrepareRead, "wl_display_prepare_read");
        library.find(f.displayFlush, "wl_display_flush");
        library.find(f.displayGetFd, "wl_display_get_fd");
        library.find(f.displayReadEvents, "wl_display_read_events");
        library.find(f.displayCancelRead, "wl_display_cancel_read");
        library.find(f.proxyMarshalFlags, "wl_proxy_marshal_flags");
        library.find(f.proxyAddListener, "wl_proxy_add_listener");
        library.find(f.proxyDestroy, "wl_proxy_destroy");
        library.find(f.proxyGetVersion, "wl_proxy_get_version");
        library.find(f.displayCreateQueue, "wl_display_create_queue");
        library.find(f.displayRoundtripQueue, "wl_display_roundtrip_queue");
        library.find(f.eventQueueDestroy, "wl_event_queue_destroy");
        library.find(f.proxyCreateWrapper, "wl_proxy_create_wrapper");
        library.find(f.proxyWrapperDestroy, "wl_proxy_wrapper_destroy");
        library.find(f.proxySetQueue, "wl_proxy_set_queue");
        // For a data symbol dlsym gives the object's own address, which is already the
        // wl_interface pointer the field holds.
        library.find(f.registryInterface, "wl_registry_interface");
        library.find(f.seatInterface, "wl_seat_interface");
        library.find(f.keyboardInterface, "wl_keyboard_interface");
        library.find(f.compositorInterface, "wl_compositor_interface");
        library.find(f.surfaceInterface, "wl_surface_interface");
        if (!library.complete())
            return std::nullopt;
        return f;
    }();
    return pointerTo(functions);
}
