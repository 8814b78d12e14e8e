#!/usr/bin/env bash
# Starts the program under memcheck on the suite's X screen, rolls, locks,
# clears and leaves through the menu's Exit; fails on any error memcheck
# reports outside the suppressed system libraries.
#   memcheck.sh TUMBLEBOX SUPPRESSIONS
set -euo pipefail
exe=$1
supp=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; [[ -n ${KEEP_MEMCHECK:-} ]] || rm -rf "$work"' EXIT

# A copy, so a stray logo click writes its page in the scratch folder.
cp "$exe" "$work/tumblebox"
valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --track-origins=yes --num-callers=30 \
    --suppressions="$supp" --log-file="$work/memcheck.%p.log" --gen-suppressions=all \
    --child-silent-after-fork=yes \
    "$work/tumblebox" &
pid=$!

window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work"/memcheck.*.log; exit 1; }
    sleep 0.1
done
[[ -n $window ]] || { echo "memcheck: the window never showed"; exit 1; }
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { xdotool mousemove $((X + $1)) $((Y + $2)); }

at 107 349; xdotool mousedown 1; sleep 1.5; xdotool mouseup 1   # roll
sleep 1
at 70 218; xdotool click 1                                       # lock a die
at 107 349; xdotool click 1; sleep 1                             # roll again
at 353 349; xdotool click 1                                      # clear
at 230 265; sleep 1.5                                            # let a hint show
xdotool click 3; sleep 1.5                                       # the menu
# Exit is the menu's second entry, just below the pointer.
xdotool mousemove_relative 20 32; sleep 0.5; xdotool click 1

for _ in $(seq 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "memcheck: Exit did not end the program"
    exit 1
fi
[[ ! -e $work/home.htm ]] || { echo "memcheck: a click meant for the menu reached the logo"; exit 1; }
set +e
wait "$pid"
code=$?
set -e
grep -hE "Command:|ERROR SUMMARY|definitely lost:" "$work"/memcheck.*.log || true
if [[ $code != 0 ]]; then
    echo "memcheck: exit code $code"
    cat "$work"/memcheck.*.log
    exit 1
fi
