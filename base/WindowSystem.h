#pragma once

// Which window system the program runs on, as Qt's platform plugin names it.
// The one place that asks; each caller says what the difference means to it.
class WindowSystem
{
public:
    // Any of Qt's Wayland plugins ("wayland", "wayland-egl", ...).
    static bool isWayland();
    // Qt's xcb plugin.
    static bool isX11();
};
