#include "input/KeyMeaning.h"

#include "input/SystemLibraries.h"
#include "input/WaylandKeymap.h"
#include "input/XKeymap.h"

#include <QChar>
#include <QKeyEvent>

#include <optional>

namespace {

// Keys by their X keycodes, which xkbcommon counts on Wayland too (evdev + 8).
constexpr xkb_keycode_t TopRowFirst = 10; // 1, then 2 ... 9, 0
constexpr xkb_keycode_t TopRowLast = 19;
constexpr xkb_keycode_t LatinProbe = 38; // A on a US keyboard: a Latin group types a letter there
// The letters of a US keyboard, from its Q key on.
constexpr xkb_keycode_t UsLetterRows[] = {24, 38, 52};
constexpr const char *UsLetters[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};

bool isLatinLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

xkb_keymap *currentKeymap()
{
    if (xkb_keymap *x11 = XKeymap::current())
        return x11;
    return WaylandKeymap::current();
}

class Keymap
{
public:
    Keymap(const SystemLibraries::Xkb &xkb, xkb_keymap *keymap)
        : m_xkb(xkb)
        , m_keymap(keymap)
    {
    }

    xkb_layout_index_t groups(xkb_keycode_t code) const { return m_xkb.numLayoutsForKey(m_keymap, code); }

    // The key's one keysym at a level, or none.
    xkb_keysym_t sym(xkb_keycode_t code, xkb_layout_index_t group, xkb_level_index_t level) const
    {
        const xkb_keysym_t *syms = nullptr;
        return m_xkb.keyGetSymsByLevel(m_keymap, code, group, level, &syms) == 1 ? syms[0] : XKB_KEY_NoSymbol;
    }

    char32_t character(xkb_keysym_t sym) const { return m_xkb.keysymToUtf32(sym); }

    bool isLatinLetter(xkb_keysym_t sym) const
    {
        const char32_t c = character(sym);
        return c && QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
    }

    // The first group that typed this on the key, at any of its levels.
    std::optional<xkb_layout_index_t> groupTyping(xkb_keycode_t code, xkb_keysym_t typed) const
    {
        for (xkb_layout_index_t group = 0; group < groups(code); ++group) {
            for (xkb_level_index_t level = 0; level < MaxLevel; ++level) {
                if (sym(code, group, level) == typed)
                    return group;
            }
        }
        return std::nullopt;
    }

    // The first group whose letters are Latin ones.
    std::optional<xkb_layout_index_t> latinGroup() const
    {
        for (xkb_layout_index_t group = 0; group < groups(LatinProbe); ++group) {
            if (isLatinLetter(sym(LatinProbe, group, 0)))
                return group;
        }
        return std::nullopt;
    }

    // What the digits of a group's key say: a Latin digit at any level, or,
    // where it has only another script's digits, that it has one.
    enum class Digit { None, OtherScript, Latin };
    Digit digitIn(xkb_keycode_t code, xkb_layout_index_t group, int *value) const
    {
        Digit found = Digit::None;
        for (xkb_level_index_t level = 0; level < MaxLevel; ++level) {
            const xkb_keysym_t s = sym(code, group, level);
            if (s >= XKB_KEY_0 && s <= XKB_KEY_9) {
                *value = int(s - XKB_KEY_0);
                return Digit::Latin;
            }
            // Thai, Arabic-Indic, Devanagari and Ethiopic digits (the last are no decimal ones).
            if (const char32_t c = character(s); c && QChar::isNumber(c))
                found = Digit::OtherScript;
        }
        return found;
    }

private:
    // Past Shift, AltGr and both: as far as any layout's printed keys go.
    static constexpr xkb_level_index_t MaxLevel = 8;

    const SystemLibraries::Xkb &m_xkb;
    xkb_keymap *m_keymap;
};

int digitKey(int value)
{
    return Qt::Key_0 + value;
}

// A top-row key's digit: the one it types at any level of the group that
// typed this, or else of the first Latin group. Another script's digits, and
// a key with no digit in any group, count by the key's place, as its keycap
// is printed.
int digitOf(const Keymap &keymap, xkb_keycode_t code, xkb_keysym_t typed)
{
    const int place = int(code - TopRowFirst + 1) % 10;
    int value = 0;
    const std::optional<xkb_layout_index_t> active = keymap.groupTyping(code, typed);
    if (active) {
        switch (keymap.digitIn(code, *active, &value)) {
        case Keymap::Digit::Latin:
            return digitKey(value);
        case Keymap::Digit::OtherScript:
            return digitKey(place);
        case Keymap::Digit::None:
            break;
        }
    }
    const std::optional<xkb_layout_index_t> latin = keymap.latinGroup();
    if (latin && keymap.digitIn(code, *latin, &value) == Keymap::Digit::Latin)
        return digitKey(value);
    for (xkb_layout_index_t group = 0; group < keymap.groups(code); ++group) {
        if (keymap.digitIn(code, group, &value) != Keymap::Digit::None)
            return 0;
    }
    return digitKey(place);
}

// The letter a key stands for that typed no Latin letter: the one it types
// unshifted in the first Latin group, or, with none, its letter on a US
// keyboard, as such keyboards' keycaps carry it.
int latinLetterOf(const Keymap &keymap, xkb_keycode_t code)
{
    if (const std::optional<xkb_layout_index_t> latin = keymap.latinGroup()) {
        const xkb_keysym_t s = keymap.sym(code, *latin, 0);
        if (s >= XKB_KEY_a && s <= XKB_KEY_z)
            return Qt::Key_A + int(s - XKB_KEY_a);
        return 0;
    }
    for (int row = 0; row < 3; ++row) {
        const QByteArrayView letters(UsLetters[row]);
        if (code >= UsLetterRows[row] && code < UsLetterRows[row] + letters.size())
            return Qt::Key_A + (letters[code - UsLetterRows[row]] - 'a');
    }
    return 0;
}

} // namespace

int KeyMeaning::of(const QKeyEvent &event)
{
    const int key = event.key();
    // The keypad gives its digits as Qt keys already, and only with NumLock on.
    if (isLatinLetter(key) || (event.modifiers() & Qt::KeypadModifier))
        return key;
    // nativeScanCode is the X keycode, or on Wayland the evdev code + 8, as
    // xkbcommon counts keys; nativeVirtualKey is the keysym the key typed.
    const xkb_keycode_t code = event.nativeScanCode();
    const xkb_keysym_t typed = event.nativeVirtualKey();
    if (!code || !typed)
        return key;
    xkb_keymap *current = currentKeymap();
    // Where a keymap was made, its library is open.
    const SystemLibraries::Xkb *xkb = SystemLibraries::xkb();
    if (!current || !xkb)
        return key;
    const Keymap keymap(*xkb, current);
    if (code >= TopRowFirst && code <= TopRowLast) {
        if (const int digit = digitOf(keymap, code, typed))
            return digit;
    }
    // Qt takes another script's digit for its value (Thai ๑ is Key_1).
    if (typed < XKB_KEY_0 || typed > XKB_KEY_9) {
        if (const char32_t c = keymap.character(typed); c && QChar::isNumber(c))
            return int(c);
    }
    if (!keymap.isLatinLetter(typed)) {
        if (const int letter = latinLetterOf(keymap, code))
            return letter;
    }
    return key;
}
