/*
 * Holds the window's key table and answers from it which action a key event stands for and how a
 * chord is named. match walks the rows in order and takes the first chord whose modifiers and key
 * both fit, while rowOf finds a row by action for sequenceOf and keyOf. The dice share one row
 * that states only the first die's key: match turns a key into a place, and keyOf turns a place
 * back into a key.
 */
#include "ui/WindowKeys.h"

#include "input/KeyMeaning.h"
#include "ui/Form1Definition.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

using Action = WindowKeys::Action;
using Row = WindowKeys::Row;

constexpr Qt::KeyboardModifiers None{};

// Read out in this order as the window's description, each part after the last.
constexpr Row Keys[] = {
    {Action::MoveFocus,
     {{{Qt::Key_Tab}, {Qt::Key_Tab, Qt::ShiftModifier}}},
     QT_TRANSLATE_NOOP("WindowKeys", "%1 and %2 move between the dice and the buttons.")},
    {Action::Roll,
     {{{Qt::Key_R, None, Qt::ShiftModifier}}},
     QT_TRANSLATE_NOOP("WindowKeys", "Hold %1 to roll."),
     QT_TRANSLATE_NOOP("WindowKeys", "Hold Space, or %1 anywhere, to roll the unlocked dice.")},
    {Action::LockDie,
     {{{Qt::Key_1, None, Qt::ShiftModifier}}}, // the digits are shifted on some layouts (AZERTY)
     QT_TRANSLATE_NOOP("WindowKeys", "%1 to %2 lock or unlock the die at that place,"),
     QT_TRANSLATE_NOOP("WindowKeys", "Space, Return or %1 locks it or unlocks it.")},
    {Action::Clear,
     {{{Qt::Key_C, None, Qt::ShiftModifier}}},
     QT_TRANSLATE_NOOP("WindowKeys", "%1 unlocks all."),
     QT_TRANSLATE_NOOP("WindowKeys", "Space, Return or %1 unlocks all dice.")},
    {Action::Menu,
     {{{Qt::Key_Menu, None, Qt::ShiftModifier}, {Qt::Key_F10, Qt::ShiftModifier}}},
     QT_TRANSLATE_NOOP("WindowKeys", "The %1 key or %2 opens the menu,")},
    {Action::Help, {{{Qt::Key_F1}}}, QT_TRANSLATE_NOOP("WindowKeys", "%1 opens Help,")},
    {Action::Close, {{{Qt::Key_Escape, None, Qt::ShiftModifier}}}, QT_TRANSLATE_NOOP("WindowKeys", "%1 closes them.")},
    {Action::Quit,
     {{{Qt::Key_Q, Qt::ControlModifier, Qt::ShiftModifier}}},
     QT_TRANSLATE_NOOP("WindowKeys", "%1 quits.")},
};

// Every needed modifier must be held, and nothing beyond needs and may. The menu's F10 chord needs
// Shift, so Shift+F10 fits but Ctrl+Shift+F10 does not.
bool takes(const WindowKeys::Chord &chord, Qt::KeyboardModifiers held)
{
    // Dropped first, so that a digit on the keypad counts like one on the main row.
    held &= ~Qt::KeypadModifier;
    return (held & chord.needs) == chord.needs && !(held & ~(chord.needs | chord.may));
}

// The key of the die at place: the dice's keys run on from the first one's.
int keyOfDie(const WindowKeys::Chord &first, int place)
{
    return first.key + place;
}

} // namespace

WindowKeys::Table WindowKeys::table()
{
    return Keys;
}

std::optional<WindowKeys::Match> WindowKeys::match(const QKeyEvent &event, Table keys)
{
    const int key = KeyMeaning::of(event);
    for (const Row &row : keys) {
        for (const Chord &chord : row.chords) {
            // Key 0 marks the unused second chord of a row.
            if (!chord.key || !takes(chord, event.modifiers()))
                continue;
            if (row.action == Action::LockDie) {
                // Key_3 less Key_1 is place 2. A key before the first gives a negative place and
                // one past the last die is too large; both fall through to the remaining rows.
                const int place = key - chord.key;
                if (place >= 0 && place < Form1Definition::DiceCount)
                    return Match{row.action, place};
            } else if (key == chord.key) {
                return Match{row.action};
            }
        }
    }
    return std::nullopt;
}

QString WindowKeys::name(const Chord &chord)
{
    // Qt calls it "Esc"; said in full, as on the key.
    if (chord.key == Qt::Key_Escape && !chord.needs)
        return tr("Escape");
    // Built from needs alone, so modifiers that are merely allowed are not named.
    QString name = QKeySequence(QKeyCombination(chord.needs, Qt::Key(chord.key))).toString(QKeySequence::NativeText);
    // Under a right-to-left language Qt embeds direction marks in the name
    // ("Shift+\u202aTab"); a screen reader and a braille display would show them.
    name.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
    });
    return name;
}

const WindowKeys::Row *WindowKeys::rowOf(Action action, Table keys)
{
    for (const Row &row : keys) {
        if (row.action == action)
            return &row;
    }
    return nullptr;
}

QKeySequence WindowKeys::sequenceOf(Action action, Table keys)
{
    const Row *row = rowOf(action, keys);
    if (!row)
        return {};
    return QKeySequence(QKeyCombination(row->chords[0].needs, Qt::Key(row->chords[0].key)));
}

QString WindowKeys::keyOf(Action action, int place, Table keys)
{
    const Row *row = rowOf(action, keys);
    if (!row)
        return {};
    // A copy, since the key is moved on for a die and the table must stay as it is: place 2 turns
    // Key_1 into Key_3.
    Chord chord = row->chords[0];
    if (action == Action::LockDie)
        chord.key = keyOfDie(chord, place);
    return name(chord);
}
