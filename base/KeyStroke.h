#pragma once

class QKeyEvent;

// A key event as a person's stroke. The window system repeats a held key; a
// repeat is no new stroke and acts on nothing. The repeats Qt leaves
// unflagged never get this far (input/KeyRepeats eats them).
class KeyStroke
{
public:
    static bool isRepeat(const QKeyEvent &event);
};
