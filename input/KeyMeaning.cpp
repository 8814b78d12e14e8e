#include "input/KeyMeaning.h"

#include "input/SystemLibraries.h"
#include "input/WaylandKeymap.h"
#include "input/XKeymap.h"

#include <QChar>
#include <QKeyEvent>

namespace {

bool isLatinLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

bool isDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

xkb_keymap *currentKeymap()
{
    if (xkb_keymap *x11 = XKeymap::current())
        return x11;
    return WaylandKeymap::current();
}

// A letter of a script other than Latin: the keys of such a layout are known
// by their Latin group's letters.
bool typesOtherScript(const SystemLibraries::Xkb &xkb, xkb_keysym_t typed)
{
    const char32_t c = xkb.keysymToUtf32(typed);
    return c && QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin;
}

// The digit at the key's first or second level in the group that typed this,
// when it typed it without Shift or with it.
int digitOf(const SystemLibraries::Xkb &xkb, xkb_keymap *keymap, xkb_keycode_t code, xkb_keysym_t typed)
{
    const xkb_layout_index_t groups = xkb.numLayoutsForKey(keymap, code);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        xkb_keysym_t levels[2] = {XKB_KEY_NoSymbol, XKB_KEY_NoSymbol};
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t *syms = nullptr;
            if (xkb.keyGetSymsByLevel(keymap, code, group, level, &syms) == 1)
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
int latinLetterOf(const SystemLibraries::Xkb &xkb, xkb_keymap *keymap, xkb_keycode_t code)
{
    const xkb_layout_index_t groups = xkb.numLayoutsForKey(keymap, code);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const xkb_keysym_t *syms = nullptr;
        if (xkb.keyGetSymsByLevel(keymap, code, group, 0, &syms) != 1)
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
    // Where a keymap was made, its library is open.
    const SystemLibraries::Xkb *xkb = SystemLibraries::xkb();
    if (!keymap || !xkb)
        return key;
    if (const int digit = digitOf(*xkb, keymap, code, typed))
        return digit;
    if (typesOtherScript(*xkb, typed)) {
        if (const int letter = latinLetterOf(*xkb, keymap, code))
            return letter;
    }
    return key;
}
