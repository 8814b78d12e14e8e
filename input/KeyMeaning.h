#pragma once

class QKeyEvent;

// What a key stands for on any keyboard layout, found as Qt's and GTK's
// shortcuts find their letters. A letter key is the Latin letter it types,
// or, where it types anything else (a letter of another script, a vowel sign,
// a mark), the letter the same key types in the first Latin group of the
// keymap, or with none, the letter at its place on a US keyboard, as such
// keycaps carry it. A top-row key is the digit it types at any level of its
// group, as AZERTY's & is 1 and Lithuanian's ą is 1 on AltGr, or else in the
// first Latin group; another script's digits (Thai, Persian) and a key with
// no digit in any group count by the key's place in the row. The keypad's
// digits count with NumLock on. The keymap is the window system's own, read
// again once it changes, so a layout switched while the program runs counts
// from the next key.
class KeyMeaning
{
public:
    // Qt::Key_A to Key_Z or Key_0 to Key_9 where the key stands for one;
    // otherwise its own Qt key.
    static int of(const QKeyEvent &event);
};
