#!/usr/bin/env bash
# Starts the program under memcheck on its own X screen, with a screen
# reader's bus listening, as on a desktop with accessibility on; rolls, locks,
# clears, clicks the logo where the page cannot be written, lets a reader walk
# the window, and leaves through the menu's Exit. Fails on any error memcheck
# reports outside the suppressed system libraries.
#   memcheck.sh TUMBLEBOX SUPPRESSIONS POINTS
# POINTS prints where each element is, from the program's own layout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
supp=$2
points=$3

# A private session bus with the accessibility bus on it, switched on the way
# a screen reader switches it on, so Qt builds the program's accessible objects.
if [[ -z ${MEMCHECK_SESSION_BUS:-} ]]; then
    export MEMCHECK_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher &
bus=$!
pid=
work=$(mktemp -d)
trap 'kill "$pid" "$bus" 2>/dev/null || true; [[ -n ${KEEP_MEMCHECK:-} ]] || rm -rf "$work"' EXIT
a11y() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1; }
for _ in $(seq 100); do
    a11y org.a11y.Bus.GetAddress && break
    sleep 0.1
done
a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true ||
    { echo "memcheck: the accessibility bus did not start"; exit 1; }

# A copy in a scratch folder where the page cannot be written: a folder holds its name.
cp "$exe" "$work/tumblebox"
mkdir "$work/home.htm"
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
eval "$(xdotool getwindowgeometry --shell "$window")"
point() { "$points" "$1"; }
at() {
    local x y
    read -r x y < <(point "$1")
    xdotool mousemove $((X + x)) $((Y + y))
}
# Polls for up to a minute (memcheck is slow); fails the session with what never came.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "memcheck: $what never came"
    exit 1
}
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort || true; }
# A visible window of the program's that was not among those given.
new_window() { comm -13 <(echo "$1") <(windows) | grep -q .; }
roll_is_red() {
    local x y
    read -r x y < <(point roll-fill)
    import -window root -crop "1x1+$((X + x))+$((Y + y))" -depth 8 txt:- 2>/dev/null | grep -qi "#FF0000"
}
wait_for "the first frame" roll_is_red

# A person's pace: these sleeps are how long things are held or left, not waits.
at roll; xdotool mousedown 1; sleep 1.5; xdotool mouseup 1   # roll
sleep 1
at die; xdotool click 1                                      # lock a die
at roll; xdotool click 1; sleep 1                            # roll again
at clear; xdotool click 1                                    # clear
at logo; xdotool click 1                                     # the logo: an error box
box=
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --pid "$pid" --name '^Tumblebox$' 2>/dev/null | grep -vx "$window" | head -n1 || true)
    [[ -n $box ]] && break
    sleep 0.1
done
[[ -n $box ]] || { echo "memcheck: the logo's failure showed no error box"; exit 1; }
sleep 1
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 300); do
    xdotool search --onlyvisible --pid "$pid" --name '^Tumblebox$' 2>/dev/null | grep -qvx "$window" || break
    sleep 0.1
done
/usr/bin/python3 "$here/walk-accessible.py" Tumblebox ||
    { echo "memcheck: the accessible tree could not be walked"; exit 1; }
at disc; wait_for "the hint" new_window "$window"            # let a hint show (the logo's may still be up)
shown=$(windows)
xdotool click 3; wait_for "the menu" new_window "$shown"     # the menu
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
