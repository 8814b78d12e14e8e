#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <optional>

// What the X server itself counts as down, which a release lost or mislabelled
// on its way through Qt cannot leave stale. Nothing where the program does not
// run on X11 (Wayland, offscreen).
class XServerState
{
public:
    static bool isAvailable();
    // The left, right and middle buttons down.
    static std::optional<Qt::MouseButtons> buttonsDown();
    // Whether the key with this native code (as QKeyEvent::nativeScanCode gives it) is down.
    static std::optional<bool> keyIsDown(quint32 nativeCode);
};
