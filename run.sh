#!/usr/bin/env bash
# Builds Tumblebox if needed and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/bootstrap.sh" "$root/build/release" >&2
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "tumblebox: no display to show the window on; run it from a desktop session, or under a virtual one: xvfb-run ./run.sh" >&2
    exit 1
fi
exec "$root/build/release/tumblebox"
