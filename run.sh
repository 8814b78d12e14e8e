#!/usr/bin/env bash
# Builds Tumblebox if needed (the program alone, not its tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/bootstrap.sh" "$root/build/release" >&2
no_display() {
    echo "tumblebox: no display to show the window on ($1); run it from a desktop session, or on a virtual screen: xvfb-run ./run.sh" >&2
    exit 1
}
if [[ -z ${WAYLAND_DISPLAY:-} ]]; then
    [[ -n ${DISPLAY:-} ]] || no_display "DISPLAY is not set"
    xdpyinfo >/dev/null 2>&1 || no_display "cannot reach $DISPLAY"
fi
exec "$root/build/release/tumblebox"
