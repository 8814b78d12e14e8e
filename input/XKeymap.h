#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>

struct xkb_context;
struct xkb_keymap;

// The X server's keymap, read from Qt's own connection the first time a key
// needs it, and dropped when the server says it changed. One per application
// object.
class XKeymap : public QObject, public QAbstractNativeEventFilter
{
public:
    // Null where the program does not run on X11 or the server has no XKB.
    static xkb_keymap *current();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    XKeymap();
    ~XKeymap() override;
    void load();

    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    uint8_t m_firstEvent = 0;
};
