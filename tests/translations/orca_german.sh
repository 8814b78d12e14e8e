#!/usr/bin/env bash
# Orca with the program under German: what Orca says of a lock, of CLEAR, of a
# die that takes the focus and of its keys is the German translation's. Set up
# as tests/support/orca_game.sh says.
#   orca_german.sh TUMBLEBOX POINTS LAUNCHER
set -euo pipefail
program_env=(LANG=de_DE.UTF-8)
source "$(dirname "$0")/../support/orca_game.sh" "$@"

move_to disc; xdotool click 1
until_true 10 handled_since window:activate || fail "the window never became active"

mark; move_to die2; xdotool click 1
expect "Würfel 2, zwei, gesperrt."
mark; move_to clear; xdotool click 1
expect "Alle Würfel entsperrt."
# A die that takes the focus: its name in German, then its keys.
mark; xdotool key Tab
hear "Würfel 1, eins, nicht gesperrt.*"
until_true 10 heard "Leertaste, Eingabetaste oder 1 sperrt oder entsperrt ihn." || fail "the die's keys were not read in German"
echo "orca: heard its keys in German"
