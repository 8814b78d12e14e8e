#!/usr/bin/env bash
# Plays a short game with Orca listening and checks what Orca said: the
# window's keys once, as it starts; a lock, an unlock, a roll (nothing while it
# tumbles, then the five faces once, with the locks and the total), CLEAR, and
# the help box read line by line; then the game by keyboard alone, where each
# element that takes the focus is read once with its keys, each lock is told
# once, and the menu opened by key says its first entry and, closed, where the
# focus went back.
#   orca_session.sh TUMBLEBOX POINTS LAUNCHER
# POINTS prints where to click ("name=x,y" a line, in window coordinates);
# LAUNCHER is the window the program is started from.
# Set up as tests/support/orca_game.sh says.
set -euo pipefail
program_env=()
source "$(dirname "$0")/../support/orca_game.sh" "$@"

# With no window manager nothing makes the window active; the input focus
# given to it, as a window manager would give it, does, and Orca then reads
# the window's name and its keys.
mark
xdotool windowfocus "$window"
until_true 10 handled_since window:activate || fail "the window never became active"
keys_told="Tab and Shift+Tab move between the dice and the buttons. Hold R to roll. 1 to 5 lock or unlock the die at that place, C unlocks all. The Menu key or Shift+F10 opens the menu, F1 opens Help, Escape closes them. Ctrl+Q quits."
expect "$keys_told"

# Never twice on one spot in a row: that would be a double-click, which is no second click.
mark; move_to die2; xdotool click 1
expect "Die 2, two, locked."
mark; move_to die1; xdotool click 1
expect "Die 1, one, locked."
mark; move_to die2; xdotool click 1
expect "Die 2, two, not locked."

# Hold ROLL for a second: some fifty tumbles, none of them spoken.
mark; move_to roll; xdotool mousedown 1; sleep 1; xdotool mouseup 1
faces="(one|two|three|four|five|six)"
settled() { said_since | grep -E -- "^Dice: one(, $faces){4}\. Locked: 1\. Total [0-9]+\.$" >/dev/null; }
until_true 10 settled || fail "expected the faces after the roll, the locked die first, its lock and the total"
said=$(said_since | grep "^Dice: ")
[[ $(wc -l <<<"$said") == 1 ]] || fail "expected the roll told once, got: $(said_since)"
echo "orca: heard \"$said\""
# ROLL's hold reaches Orca as the pressed state coming and going.
for detail in 1 0; do
    logged_since "$(event_re object:state-changed:pressed "push button" Roll "$detail")" ||
        fail "Orca got no event for ROLL's pressed state turning $detail"
done
echo "orca: got ROLL's pressed state as it came and went"
# The faces told are those the dice show, left to right.
shown=()
for place in 1 2 3 4 5; do
    face=$(grep -aoE "accessible-name for $(object_re "push button" "Die $place, $faces(, (not )?locked)?")" "$log" | tail -n1 |
        sed -E "s/.*Die $place, ([a-z]+).*/\1/")
    shown+=("$face")
done
declare -A pips=([one]=1 [two]=2 [three]=3 [four]=4 [five]=5 [six]=6)
total=0
for face in "${shown[@]}"; do total=$((total + pips[$face])); done
[[ $said == "Dice: ${shown[0]}, ${shown[1]}, ${shown[2]}, ${shown[3]}, ${shown[4]}. Locked: 1. Total $total." ]] ||
    fail "the faces told ($said) are not those shown (${shown[*]}, total $total)"

mark; move_to clear; xdotool click 1
expect "All dice unlocked."
[[ $(said_since | grep -c "^All dice") == 1 ]] || fail "CLEAR was told more than once: $(said_since)"

# The help box, from the disc's menu, which opens at the pointer with Help as
# its first entry.
menu_showing() { logged_since "$(event_re object:state-changed:showing "popup menu" "" "$1")"; }
mark; move_to disc; xdotool click 3
until_true 10 menu_showing 1 || fail "the menu never showed"
# Orca takes the window under a press for the active one and then ignores its
# activation: let Orca handle the press before the release opens the box.
mark; xdotool mousemove_relative 20 10 mousedown 1
until_true 10 handled_since mouse:button:1p || fail "Orca missed the press"
xdotool mouseup 1
help_read() {
    tail -n +$((start + 1)) "$log" | grep -a -A1 "SPEECH OUTPUT: 'Click ROLL to roll dice\.$" |
        grep -aE "^ +Hold ROLL to roll dice longer\.$" >/dev/null
}
until_true 10 help_read || fail "expected the help box read line by line"
echo "orca: heard the help box line by line:"
tail -n +$((start + 1)) "$log" | grep -a -A5 "SPEECH OUTPUT: 'Click ROLL" | sed -E "s/^[0-9:. -]*SPEECH OUTPUT: '/  /; s/^ +/  /; s/'\{.*$//"

# Escape closes the box. With no window manager the window may stay inactive;
# the input focus given to it, as a window manager would give it, makes it
# active if Qt has not.
mark; xdotool key Escape
until_true 10 handled_since window:deactivate || fail "Escape left the help box open"
# Should the focus already sit on the window while Qt missed it, taking it to
# the root window and back makes the change Qt hears of.
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
refocus() {
    xdotool windowfocus "$window"
    until_true 2 handled_since window:activate && return
    xdotool windowfocus "$root"
    return 1
}
until_true 10 refocus || fail "the window never became active again"

# The same game again by keyboard alone. Orca echoes each key it sees ("tab",
# "space"); what the program has Orca say is the rest.
program_said() { said_since | grep -vE "^(tab|left shift|space|[0-9]|c) ?$" || true; }
# A die that takes the focus tells where it is, what it shows and its lock,
# then its keys, once, with no checked state. The clicks above left the focus
# on CLEAR, and Tab goes round to the leftmost die.
die_focus() {
    hear "Die $1, $faces, $2 push button\."
    until_true 10 heard "Space, Return or $1 locks it or unlocks it." || fail "die $1's keys were not read"
    local said
    said=$(program_said)
    [[ $(grep -c "^Die $1, " <<<"$said") == 1 ]] || fail "die $1 was read more than once: $said"
    ! grep -E "checked" <<<"$said" >/dev/null || fail "die $1 was read with a checked state: $said"
}
for place in 1 2; do
    mark; xdotool key Tab
    die_focus "$place" "not locked"
done
face2=$(sed -E "s/^Die 2, ([a-z]+),.*/\1/" <<<"$line")
echo "orca: heard its keys, once"
# The lock of the focused die: the news where the reader cannot hear its new
# name (Qt 6.4), else its new name, which Orca reads with its role.
mark; xdotool key space
hear "Die 2, $face2, locked( push button)?\."
sleep 0.5
[[ $(program_said | wc -l) == 1 ]] || fail "the lock was told more than once: $(program_said)"
for place in 3 4 5; do
    mark; xdotool key Tab
    die_focus "$place" "not locked"
done
mark; xdotool key Tab
expect "Roll push button."

# Space held on ROLL for a second: the server repeats it, and the faces are
# told once, at the end, with the lock and the total.
mark; xdotool keydown space; sleep 1; xdotool keyup space
rolled() { program_said | grep -E -- "^Dice: $faces, $face2(, $faces){3}\. Locked: 2\. Total [0-9]+\.$" >/dev/null; }
until_true 10 rolled || fail "expected the faces after the roll, die 2's kept, its lock and the total: $(program_said)"
[[ $(said_since | grep -c "^space") -gt 1 ]] || fail "the key was not repeated while it was held"
said=$(program_said)
[[ $(grep -c "^Dice: " <<<"$said") == 1 ]] || fail "expected the faces told once, got: $said"
echo "orca: heard \"$(grep "^Dice: " <<<"$said")\" once"
for detail in 1 0; do
    logged_since "$(event_re object:state-changed:pressed "push button" Roll "$detail")" ||
        fail "Orca got no event for ROLL's pressed state turning $detail under the key"
done

# A number locks the die at that place, wherever the focus is; C unlocks all.
mark; xdotool key 3
hear "Die 3, $faces, locked\."
sleep 0.5
[[ $(program_said | wc -l) == 1 ]] || fail "3 was told more than once: $(program_said)"
mark; xdotool key c
expect "All dice unlocked."
sleep 0.5
[[ $(program_said | wc -l) == 1 ]] || fail "C was told more than once: $(program_said)"
# The focus stayed on ROLL: back from it, the rightmost die.
mark; xdotool key shift+Tab
die_focus 5 "not locked"
# Shift+F10 and the Menu key open the menu with its first entry said; Escape
# closes it and says the die the focus went back to.
for opener in shift+F10 Menu; do
    mark; xdotool key "$opener"
    until_true 10 menu_showing 1 || fail "$opener opened no menu"
    hear "Help(\.| .*)"
    mark; xdotool key Escape
    until_true 10 menu_showing 0 || fail "Escape left the menu open"
    hear "Die 5, $faces, not locked push button\."
    echo "orca: $opener opened the menu at its first entry, and Escape gave the focus back to die 5"
done
# F1 opens the help box, read line by line; Escape closes it.
mark; xdotool key F1
until_true 10 help_read || fail "F1 opened no help box read line by line"
mark; xdotool key Escape
until_true 10 handled_since window:deactivate || fail "Escape left the help box open"
echo "orca: F1 opened the help box and Escape closed it"
until_true 10 refocus || fail "the window never became active again"
hear "Die 5, $faces, not locked push button\."
# Help was opened twice; the window's keys were read once, as it started.
told=$(grep -a "SPEECH OUTPUT" "$log" | grep -cF -- "$keys_told")
[[ $told == 1 ]] || fail "the window's keys were read $told times"
echo "orca: the window's keys were read once in the game"
