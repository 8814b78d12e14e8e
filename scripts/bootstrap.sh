#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build folder.
#   scripts/bootstrap.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift

"$root/scripts/need-packages.sh" \
    g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev \
    xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core valgrind \
    desktop-file-utils appstream dpkg-dev file lintian libx11-dev libxtst-dev \
    weston qt6-wayland sway swaybg grim libwayland-dev pkg-config strace \
    orca at-spi2-core dbus-daemon dbus-bin python3-pyatspi

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
fi
cmake --build "$build" --parallel
