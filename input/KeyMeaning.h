#pragma once

class QKeyEvent;

// What a key stands for on any keyboard layout, found as Qt's and GTK's
// shortcuts find their letters. A letter key is the Latin letter it types,
// or, where it types a letter of another script (Cyrillic, Greek, ...), the
// letter the same key types in the first Latin group of the keymap. A top-row
// key is the digit printed on it, with Shift or without, as AZERTY's & is 1;
// the keypad's digits count with NumLock on. The keymap is the window
// system's own, read again once it changes, so a layout switched while the
// program runs counts from the next key.
class KeyMeaning
{
public:
    // Qt::Key_A to Key_Z or Key_0 to Key_9 where the key stands for one;
    // otherwise its own Qt key.
    static int of(const QKeyEvent &event);
};
