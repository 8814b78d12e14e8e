// A pointer device for a wlroots compositor with no input of its own (sway's
// headless backend): it adds one through the virtual-pointer protocol and keeps
// it while it runs, so the seat offers clients a pointer that the compositor's
// own cursor commands then drive. Those place the cursor without moving it
// through the compositor's grabs, so a drag needs the device's own motion:
// each line on its input, "motion DX DY" or "button CODE 1|0", is sent as the
// device's, and "done" printed once the compositor has had it.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// The two interfaces of wlr-virtual-pointer-unstable-v1, version 1.
extern const wl_interface virtualPointer;
// One entry per argument, null where the argument is no object; five suffice for the longest
// signature here, motion_absolute.
const wl_interface *const noTypes[5] = {};
const wl_interface *const createTypes[] = {&wl_seat_interface, &virtualPointer};
// A request's position is its opcode, so create_virtual_pointer must stay first: main() sends it
// as 0. In its signature, ?o is a seat that may be null and n the new object's id.
const wl_message managerRequests[] = {
    {"create_virtual_pointer", "?on", const_cast<const wl_interface **>(createTypes)},
    {"destroy", "", const_cast<const wl_interface **>(noTypes)},
};
const wl_interface manager = {"zwlr_virtual_pointer_manager_v1", 1, 2, managerRequests, 0, nullptr};
const wl_message pointerRequests[] = {
    {"motion", "uff", const_cast<const wl_interface **>(noTypes)},
    {"motion_absolute", "uuuuu", const_cast<const wl_interface **>(noTypes)},
    {"button", "uuu", const_cast<const wl_interface **>(noTypes)},
    {"axis", "uuf", const_cast<const wl_interface **>(noTypes)},
    {"frame", "", const_cast<const wl_interface **>(noTypes)},
    {"axis_source", "u", const_cast<const wl_interface **>(noTypes)},
    {"axis_stop", "uu", const_cast<const wl_interface **>(noTypes)},
    {"axis_discrete", "uufi", const_cast<const wl_interface **>(noTypes)},
    {"destroy", "", const_cast<const wl_interface **>(noTypes)},
};
// The 9 must match the number of entries in pointerRequests; the interface has no events.
const wl_interface virtualPointer = {"zwlr_virtual_pointer_v1", 1, 9, pointerRequests, 0, nullptr};

struct Globals
{
    wl_seat *seat = nullptr;
    wl_proxy *manager = nullptr;
};

// Called once for each global the compositor announces. The first seat and the first manager are
// bound, both at version 1, and later ones are passed over.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *g = static_cast<Globals *>(data);
    if (!g->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        g->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!g->manager && std::strcmp(interface, manager.name) == 0)
        g->manager = static_cast<wl_proxy *>(wl_registry_bind(registry, name, &manager, 1));
}

// Does nothing, but must exist: libwayland aborts on an event whose listener entry is null.
void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

} // namespace

int main()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "pointer_device: no compositor to connect to\n");
        return 1;
    }
    Globals g;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &g);
    wl_display_roundtrip(display);
    if (!g.seat || !g.manager) {
        std::fprintf(stderr, "pointer_device: the compositor offers no virtual pointers\n");
        return 1;
    }
    wl_proxy *pointer = wl_proxy_marshal_constructor(g.manager, 0, &virtualPointer, g.seat, nullptr);
    if (!pointer || wl_display_roundtrip(display) < 0)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const auto ms = static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
        int a = 0, b = 0;
        if (std::sscanf(line, "motion %d %d", &a, &b) == 2)
            wl_proxy_marshal(pointer, 0, ms, wl_fixed_from_int(a), wl_fixed_from_int(b));
        else if (std::sscanf(line, "button %d %d", &a, &b) == 2)
            wl_proxy_marshal(pointer, 2, ms, static_cast<uint32_t>(a), static_cast<uint32_t>(b));
        else
            continue;
        wl_proxy_marshal(pointer, 4); // frame
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("done\n");
        std::fflush(stdout);
    }
    // Input closed: kept as before, until stopped.
    while (wl_display_dispatch(display) >= 0) {}
    return 0;
}
