#pragma once

#include <wayland-client-core.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

// The window systems' client libraries, opened by their sonames the first
// time a key asks what it stands for, or a balloon where it will show. Linked
// into the program, their symbols cost every start a lookup in the dynamic
// loader, and libwayland-client brings libffi along, on X11 too, where it is
// never used. Each accessor is null where its library cannot be opened or
// lacks a function; the keys then mean what Qt says, and a balloon is laid
// out for the place it asks for.
class SystemLibraries
{
public:
    struct Xkb
    {
        decltype(&xkb_context_new) contextNew;
        decltype(&xkb_context_unref) contextUnref;
        decltype(&xkb_keymap_new_from_buffer) keymapNewFromBuffer;
        decltype(&xkb_keymap_unref) keymapUnref;
        decltype(&xkb_keymap_num_layouts_for_key) numLayoutsForKey;
        decltype(&xkb_keymap_key_get_syms_by_level) keyGetSymsByLevel;
        decltype(&xkb_keysym_to_utf32) keysymToUtf32;
    };
    struct XkbX11
    {
        decltype(&xkb_x11_setup_xkb_extension) setupXkbExtension;
        decltype(&xkb_x11_get_core_keyboard_device_id) coreKeyboardDeviceId;
        decltype(&xkb_x11_keymap_new_from_device) keymapNewFromDevice;
    };
    struct Wayland
    {
        decltype(&wl_display_connect) displayConnect;
        decltype(&wl_display_disconnect) displayDisconnect;
        decltype(&wl_display_roundtrip) displayRoundtrip;
        decltype(&wl_display_dispatch_pending) displayDispatchPending;
        decltype(&wl_display_prepare_read) displayPrepareRead;
        decltype(&wl_display_flush) displayFlush;
        decltype(&wl_display_get_fd) displayGetFd;
        decltype(&wl_display_read_events) displayReadEvents;
        decltype(&wl_display_cancel_read) displayCancelRead;
        decltype(&wl_proxy_marshal_flags) proxyMarshalFlags;
        decltype(&wl_proxy_add_listener) proxyAddListener;
        decltype(&wl_proxy_destroy) proxyDestroy;
        decltype(&wl_proxy_get_version) proxyGetVersion;
        // A queue of the program's own on Qt's connection, as the balloons ask
        // the compositor where it puts a popup.
        decltype(&wl_display_create_queue) displayCreateQueue;
        decltype(&wl_display_roundtrip_queue) displayRoundtripQueue;
        decltype(&wl_event_queue_destroy) eventQueueDestroy;
        decltype(&wl_proxy_create_wrapper) proxyCreateWrapper;
        decltype(&wl_proxy_wrapper_destroy) proxyWrapperDestroy;
        decltype(&wl_proxy_set_queue) proxySetQueue;
        // The protocol's interfaces are the library's data.
        const wl_interface *registryInterface;
        const wl_interface *seatInterface;
        const wl_interface *keyboardInterface;
        const wl_interface *compositorInterface;
        const wl_interface *surfaceInterface;
    };

    static const Xkb *xkb();
    // X11's keymap needs xkb() as well.
    static const XkbX11 *xkbX11();
    static const Wayland *wayland();
};
