/*
 * Each query makes a blocking round trip to the X server over Qt's own connection, so it reports
 * the server's state at that moment rather than what Qt's events add up to. An empty optional
 * means there was no answer, which callers must keep apart from an answer of nothing down.
 */
#include "ui/XServerState.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

#if QT_CONFIG(xcb)
xcb_connection_t *xConnection()
{
    // The offscreen platform answers for X11 too, without a connection.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
#endif

} // namespace

bool XServerState::isAvailable()
{
#if QT_CONFIG(xcb)
    return xConnection() != nullptr;
#else
    return false;
#endif
}

std::optional<Qt::MouseButtons> XServerState::buttonsDown()
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t *connection = xConnection()) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // Buttons are server-wide, so asking about the root window serves whichever window has the
        // pointer. With no error pointer passed, a failed request shows only as a null reply.
        xcb_query_pointer_reply_t *reply
            = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
        if (!reply)
            return std::nullopt;
        Qt::MouseButtons down;
        if (reply->mask & XCB_BUTTON_MASK_1)
            down |= Qt::LeftButton;
        if (reply->mask & XCB_BUTTON_MASK_2)
            down |= Qt::MiddleButton;
        if (reply->mask & XCB_BUTTON_MASK_3)
            down |= Qt::RightButton;
        std::free(reply);
        return down;
    }
#endif
    return std::nullopt;
}

std::optional<bool> XServerState::keyIsDown(quint32 nativeCode)
{
#if QT_CONFIG(xcb)
    // The keymap reply is 32 bytes, one bit for each code from 0 to 255; a larger code would read
    // past it.
    if (nativeCode == 0 || nativeCode > 255)
        return std::nullopt;
    if (xcb_connection_t *connection = xConnection()) {
        xcb_query_keymap_reply_t *reply = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
        if (!reply)
            return std::nullopt;
        // Code 38 is bit 6 of byte 4: 38 / 8 = 4, 38 % 8 = 6, mask 64.
        const bool down = reply->keys[nativeCode / 8] & (1 << (nativeCode % 8));
        std::free(reply);
        return down;
    }
#else
    Q_UNUSED(nativeCode);
#endif
    return std::nullopt;
}
