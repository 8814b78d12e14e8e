#!/usr/bin/env bash
# Orca and the program both under one language, the game played by keys, then
# a lock and CLEAR by mouse.
# Each Tab reads the next element by its name in the translation: the dice
# from the left (1 to 5, each with its keys), ROLL, the logo's link, CLEAR. A
# lock by Space and one by number, the roll with its locks, and CLEAR are told
# in the words of the language's .ts file, and no direction mark is spoken.
# Skips where espeak-ng, Orca's voice, has none for the language. Set up as
# tests/support/orca_game.sh says.
#   orca_language.sh LANGUAGE LOCALE TUMBLEBOX POINTS LAUNCHER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ ${1-} != --inside ]]; then
    export ORCA_LANGUAGE=$1 ORCA_LOCALE=$2
    shift 2
    command -v espeak-ng >/dev/null || { echo "orca: skipped, espeak-ng is not installed"; exit 77; }
    espeak-ng --voices="$ORCA_LANGUAGE" | awk -v l="$ORCA_LANGUAGE" '$2 == l { found = 1 } END { exit !found }' ||
        { echo "orca: skipped, espeak-ng has no voice for $ORCA_LANGUAGE"; exit 77; }
fi
ts=$here/../../translations/tumblebox_$ORCA_LANGUAGE.ts
[[ -f $ts ]] || { echo "orca: no translation $ts"; exit 1; }
words() { "$here/ts_words.py" "$ts" "$@"; }
words_re() { "$here/ts_words.py" --re "$ts" "$@"; }
# Nothing of the test's own locale reaches either: only the language's.
program_env=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES "LANG=$ORCA_LOCALE")
orca_env=("${program_env[@]}")
own_locale=$ORCA_LOCALE
source "$here/../support/orca_game.sh" "$@"

faces=$(for face in one two three four five six; do words "$face"; done | paste -sd '|')
faces="($faces)"
comma=$(words_re ", ")
# A die's name as its translation words it: "Die 2, two, locked".
die_re() { words_re "%1, %2" "$(words_re "Die %1" "$1")" "$2"; }
lock_words() { words_re "$1"; }

mark
xdotool windowfocus "$window"
until_true 10 handled_since window:activate || fail "the window never became active"

# Left to right, whatever the language's direction: die 1 first. Its name
# leads the line, Orca's own word for its role may follow.
die_focus() {
    hear "$(die_re "$1" "$faces")$(lock_words "$2")( .*)?\.?"
    local keys
    keys=$(words "Space, Return or %1 locks it or unlocks it." "$1")
    until_true 10 heard "$keys" || fail "die $1's keys were not read in the translation"
}
for place in 1 2 3 4 5; do
    mark; xdotool key Tab
    die_focus "$place" ", not locked"
    if ((place == 2)); then
        mark; xdotool key space
        hear "$(die_re 2 "$faces")$(lock_words ", locked")( .*)?\.?"
    fi
done
echo "orca: read dice 1 to 5 in order, each with its keys"
mark; xdotool key Tab
hear "$(words_re "%1 (%2)" ROLL "$(words_re Roll)")( .*)?\.?"

# A number locks the die at its place with the focus on ROLL.
mark; xdotool key 4
hear "$(die_re 4 "$faces")$(lock_words ", locked")( .*)?\.?"

# R held: the faces once it settles, the two locks, the total.
mark; xdotool keydown r; sleep 1; xdotool keyup r
locks=$(words_re "%1 and %2" 2 4)
hear "$(words_re "Dice: %1. Locked: %2. Total %3" "$faces($comma$faces){4}" "$locks" "[0-9]+")\.?"
[[ $(said_since | grep -cxE -- "$(words_re "Dice: %1. Locked: %2. Total %3" ".*" ".*" ".*")\.?") == 1 ]] ||
    fail "the roll was told more than once: $(said_since)"

mark; xdotool key Tab
hear "$(words_re "Tumblebox home page")( .*)?\.?"
mark; xdotool key Tab
hear "$(words_re "%1 (%2)" CLEAR "$(words_re Clear)")( .*)?\.?"
# Orca 48 tells a note after its word for "notification", with no full stop.
mark; xdotool key c
hear "$(words_re "All dice unlocked")\.?"

# And by mouse, as a sighted helper beside the listener plays: a click locks
# die 2, a click on CLEAR unlocks all.
mark; move_to die2; xdotool click 1
hear "$(die_re 2 "$faces")$(lock_words ", locked")( .*)?\.?"
mark; move_to clear; xdotool click 1
hear "$(words_re "All dice unlocked")\.?"

# Marks that steer the direction are for drawing, not for saying.
marks=$(grep -a "SPEECH OUTPUT" "$log" | LC_ALL=C.UTF-8 grep -P '[\x{200E}\x{200F}\x{202A}-\x{202E}\x{2066}-\x{2069}\x{061C}]' || true)
[[ -z $marks ]] || fail "Orca was given direction marks: $marks"
echo "orca: no direction mark in anything said"
