/*
 * Reads the X server's keymap through Qt's connection and keeps it until an XKB event makes it
 * stale. The event filter only drops the keymap; the next current() loads it anew, so several
 * changes in a row cost one reload. The context and the first event number are set up once and
 * outlive each keymap.
 */
#include "input/XKeymap.h"

#include "input/SystemLibraries.h"

#include "base/WindowSystem.h"

#include <QGuiApplication>
#include <QPointer>
#include <QtGui/qguiapplication_platform.h>

namespace {
// XKB's event kinds that say the keymap changed (xcb/xkb.h will not build as C++).
constexpr uint8_t NewKeyboardNotify = 0;
constexpr uint8_t MapNotify = 1;
} // namespace

xkb_keymap *XKeymap::current()
{
    if (!qGuiApp || !WindowSystem::isX11())
        return nullptr;
    // One per application object; a test may make several in turn.
    static QPointer<XKeymap> keymap;
    if (!keymap)
        keymap = new XKeymap;
    // A failed load leaves this null, so the next call tries again.
    if (!keymap->m_keymap)
        keymap->load();
    return keymap->m_keymap;
}

XKeymap::XKeymap()
    : QObject(qApp)
{
    qApp->installNativeEventFilter(this);
}

XKeymap::~XKeymap()
{
    // Only a loaded library made these.
    if (const SystemLibraries::Xkb *xkb = SystemLibraries::xkb()) {
        xkb->keymapUnref(m_keymap);
        xkb->contextUnref(m_context);
    }
}

bool XKeymap::nativeEventFilter(const QByteArray &, void *message, qintptr *)
{
    // An XKB event's second byte is its kind.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // A keymap is held only after a load on X11, so the message is an xcb event here. The mask
    // strips the bit that marks a sent event: with a first event of 85, both 85 and 213 match.
    if (m_keymap && m_firstEvent && (event->response_type & 0x7f) == m_firstEvent
        && (event->pad0 == NewKeyboardNotify || event->pad0 == MapNotify)) {
        SystemLibraries::xkb()->keymapUnref(m_keymap);
        m_keymap = nullptr;
    }
    return false;
}

void XKeymap::load()
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const SystemLibraries::Xkb *xkb = connection ? SystemLibraries::xkb() : nullptr;
    const SystemLibraries::XkbX11 *x11Xkb = xkb ? SystemLibraries::xkbX11() : nullptr;
    if (!x11Xkb)
        return;
    if (!m_context) {
        if (!x11Xkb->setupXkbExtension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                       XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &m_firstEvent, nullptr))
            return;
        // The keymap comes whole from the server, so neither include folders nor the environment's
        // default names are needed.
        m_context
            = xkb->contextNew(xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    }
    const int32_t device = x11Xkb->coreKeyboardDeviceId(connection);
    if (m_context && device >= 0)
        m_keymap = x11Xkb->keymapNewFromDevice(m_context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
#endif
}
