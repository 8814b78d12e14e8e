/*
 * Asks the X server directly for the buttons and keys it holds down. Each query sends a request
 * and blocks for its reply, so the answer is current but costs a round trip. An empty optional
 * means the state is unknown, which callers must keep apart from "not down".
 */
#include "input/XServerState.h"

#include "base/WindowSystem.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

xcb_connection_t *xConnection()
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers for X11 too, without a connection.
    if (!qGuiApp || !WindowSystem::isX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

struct FreeReply
{
    // xcb allocates replies with malloc, so delete would be wrong.
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

bool XServerState::isAvailable()
{
    return xConnection() != nullptr;
}

std::optional<Qt::MouseButtons> XServerState::buttonsDown()
{
    xcb_connection_t *connection = xConnection();
    if (!connection)
        return std::nullopt;
    // Any root serves: the button mask is the same for all, and only the unused coordinates depend
    // on it.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const ReplyPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr));
    if (!reply)
        return std::nullopt;
    Qt::MouseButtons down;
    if (reply->mask & XCB_BUTTON_MASK_1)
        down |= Qt::LeftButton;
    if (reply->mask & XCB_BUTTON_MASK_2)
        down |= Qt::MiddleButton;
    if (reply->mask & XCB_BUTTON_MASK_3)
        down |= Qt::RightButton;
    return down;
}

std::optional<bool> XServerState::keyIsDown(quint32 nativeCode)
{
    xcb_connection_t *connection = xConnection();
    if (!connection || nativeCode == 0 || nativeCode > 255)
        return std::nullopt;
    const ReplyPtr<xcb_query_keymap_reply_t> reply(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    if (!reply)
        return std::nullopt;
    // The reply is a bitmap of 32 bytes, hence the limit of 255 above. Code 38 is bit 6 of byte 4.
    return bool(reply->keys[nativeCode / 8] & (1 << (nativeCode % 8)));
}
