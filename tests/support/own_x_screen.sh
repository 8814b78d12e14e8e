#!/usr/bin/env bash
# Runs one test on an X screen of its own, so that tests running side by side
# never press into each other's windows, and stops the screen afterwards.
#   own_x_screen.sh [--window-manager] COMMAND [ARGUMENTS...]
# --window-manager also runs openbox on the screen and waits until it manages.
# The screen's key auto-repeat is on, as on a desktop. The exit code is the
# command's, so a test's own skip code still reaches CTest.
set -euo pipefail

manager=
if [[ ${1-} == --window-manager ]]; then
    manager=1
    shift
fi

work=$(mktemp -d)
xvfb=
wm=
test=
finish() {
    [[ -z $test ]] || kill "$test" 2>/dev/null || true
    [[ -z $wm ]] || kill "$wm" 2>/dev/null || true
    [[ -z $xvfb ]] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# A killed launcher (a CTest time-out) takes its server and window manager with it.
trap 'exit 143' TERM INT

# A display number well away from the desktop's own: Xvfb refuses one that is
# taken (its lock file), so try others until one starts. It writes the number
# to the given descriptor once it takes connections.
start_xvfb() {
    local number=$1
    : >"$work/display"
    exec 3>"$work/display"
    setpriv --pdeathsig KILL -- Xvfb ":$number" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 400); do
        [[ -s $work/display ]] && return 0
        kill -0 "$xvfb" 2>/dev/null || { wait "$xvfb" 2>/dev/null || true; xvfb=; return 1; }
        sleep 0.05
    done
    return 1
}
for _ in $(seq 50); do
    start_xvfb $((1000 + RANDOM % 9000)) && break
done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "own_x_screen: no X screen started" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset WAYLAND_DISPLAY XAUTHORITY
if [[ -z ${XDG_RUNTIME_DIR-} ]]; then
    mkdir -m 700 "$work/run"
    export XDG_RUNTIME_DIR=$work/run
fi
xset r on

if [[ -n $manager ]]; then
    # Settings of its own, so no user's set-up changes the test. No mouse
    # bindings: openbox's click-to-focus grab holds a press back and loses a
    # release sent right after it, so clicks would depend on timing. The focus
    # moves when a window asks for it (_NET_ACTIVE_WINDOW) or a new one maps.
    cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse></mouse>
</openbox_config>
EOF
    setpriv --pdeathsig KILL -- openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
    wm=$!
    # Managing once the root names its supporting window.
    managing() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; }
    for _ in $(seq 400); do
        managing && break
        kill -0 "$wm" 2>/dev/null || { cat "$work/openbox.log" >&2; exit 1; }
        sleep 0.05
    done
    managing || { echo "own_x_screen: openbox did not start" >&2; exit 1; }
fi

# In the background, so that a signal to the launcher is handled at once.
"$@" &
test=$!
status=0
wait "$test" || status=$?
test=
exit "$status"
