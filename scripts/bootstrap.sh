#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build folder.
#   scripts/bootstrap.sh [--tests] BUILD_DIR [extra cmake arguments...]
# --tests also installs what the test command needs besides building and running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev x11-utils fonts-dejavu-core
    libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev pkg-config)
if [[ ${1:-} == --tests ]]; then
    packages+=(xvfb xauth xdotool openbox x11-xserver-utils x11-xkb-utils imagemagick valgrind desktop-file-utils appstream dpkg-dev file lintian
        libx11-dev libxtst-dev
        weston qt6-wayland sway swaybg grim libwayland-dev pkg-config strace
        orca at-spi2-core dbus-daemon dbus-bin python3-pyatspi)
    shift
fi
build=$1
shift

"$root/scripts/need-packages.sh" "${packages[@]}"

if [[ ! -f $build/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
elif (($#)); then
    # What the caller asks for now wins over what the folder was first made with.
    cmake -S "$root" -B "$build" "$@" >/dev/null
fi
cmake --build "$build" --parallel
