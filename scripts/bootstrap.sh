#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build folder.
#   scripts/bootstrap.sh [--tests] BUILD_DIR [extra cmake arguments...]
# Without --tests only what running needs is built: the program, with the tools
# that make and check its built-in pictures. A folder made so has no tests
# configured, whose build needs packages that running does not.
# --tests also installs what the test command needs, configures the tests and
# builds everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packages=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-l10n-tools qt6-tools-dev libgl-dev x11-utils fonts-dejavu-core
    libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev pkg-config)
tests=
if [[ ${1:-} == --tests ]]; then
    tests=1
    packages+=(xvfb xauth xdotool openbox x11-xserver-utils x11-xkb-utils imagemagick valgrind desktop-file-utils appstream dpkg-dev file lintian
        libx11-dev libxtst-dev
        weston qt6-wayland sway swaybg grim libwayland-dev pkg-config strace
        mutter kwin-wayland xwayland
        orca at-spi2-core dbus-daemon dbus-bin python3-pyatspi qt6-translations-l10n fonts-noto-cjk espeak-ng locales
        clang-format
        mutter kwin-x11)
    shift
fi
build=$1
shift
if [[ -n $tests ]]; then
    set -- -DBUILD_TESTING=ON "$@"
fi

"$root/scripts/need-packages.sh" "${packages[@]}"

if [[ ! -f $build/CMakeCache.txt ]]; then
    testing=()
    [[ -n $tests ]] || testing=(-DBUILD_TESTING=OFF)
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${testing[@]}" "$@" >/dev/null
elif (($#)); then
    # What the caller asks for now wins over what the folder was first made with.
    cmake -S "$root" -B "$build" "$@" >/dev/null
fi
if [[ -n $tests ]]; then
    cmake --build "$build" --parallel
else
    # Also in a folder the test command has made: its tests wait for it.
    cmake --build "$build" --parallel --target tumblebox
fi
