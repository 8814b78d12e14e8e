#pragma once

#include <QCoreApplication>
#include <QString>
#include <qnamespace.h>

#include <array>
#include <optional>
#include <span>

class QKeyEvent;
class QKeySequence;

// The keys of the main window, each stated once: the key, the modifiers it
// takes, what it does and what a screen reader says of it. The window's key
// handling and the spoken key help both read this table.
class WindowKeys
{
    Q_DECLARE_TR_FUNCTIONS(WindowKeys)

public:
    enum class Action {
        MoveFocus, // Qt's own focus chain
        Roll,      // held
        LockDie,   // the die at that place, counted from the left
        Clear,
        Menu,
        Help,
        Close, // the menu and the help box close themselves
        Quit,
    };

    struct Chord
    {
        int key = 0; // a Qt::Key; 0 for none
        Qt::KeyboardModifiers needs = {};
        Qt::KeyboardModifiers may = {}; // besides the keypad's, which any may have
    };

    struct Row
    {
        Action action;
        std::array<Chord, 2> chords; // the second may be empty
        // Its part of the window's description: %1 and %2 are the chords'
        // names; for LockDie, the first and the last die's keys.
        const char *words;
        // Said of the element it acts on; %1 is its key there. Null for none.
        const char *elementWords = nullptr;
    };
    using Table = std::span<const Row>;

    struct Match
    {
        Action action;
        int place = 0; // for LockDie
    };

    // The program's own keys.
    static Table table();
    static std::optional<Match> match(const QKeyEvent &event, Table keys = table());

    // A chord's name as it is read out: "Shift+F10", "Escape".
    static QString name(const Chord &chord);
    // The row of an action; for LockDie its key for the die at place.
    static const Row *rowOf(Action action, Table keys = table());
    static QString keyOf(Action action, int place = 0, Table keys = table());
    // The action's first chord, as a menu shows it beside its entry.
    static QKeySequence sequenceOf(Action action, Table keys = table());
};
