#!/usr/bin/env bash
# The benchmark: builds Tumblebox and the floor program in the same Release
# configuration, measures both on a private Xvfb screen and prints the table,
# the ratios and whether each target holds. Exits 1 when a target misses.
# Start-up is timed warm, memory is read from starts whose binary was dropped
# from the page cache first, and the instructions to the first frame are
# counted under callgrind, which repeats where time does not.
#   bench/run.sh [--runs N] [--only startup|instructions|ticks|roll|idle] [--trace]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
release=$root/build/release
bench=$root/build/bench

# The program's own set-up installs the toolchain and Qt and builds it.
"$root/scripts/bootstrap.sh" "$release" >&2

"$root/scripts/need-packages.sh" xvfb xauth pkg-config libxcb1-dev libxcb-damage0-dev libxcb-shape0-dev libxcb-xtest0-dev libxcb-record0-dev dbus-daemon dbus-bin at-spi2-core valgrind

# Same build type, compiler and flags as the program's build.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$release/CMakeCache.txt"; }
if [[ $(cached TUMBLEBOX_SANITIZE) == ON ]]; then
    echo "bench: $release is a sanitizer build; the benchmark needs the plain Release build" >&2
    exit 2
fi
build_type=$(cached CMAKE_BUILD_TYPE)
compiler=$(cached CMAKE_CXX_COMPILER)
flags=$(cached CMAKE_CXX_FLAGS)
type_flags=$(cached "CMAKE_CXX_FLAGS_${build_type^^}")
cmake -S "$root/bench" -B "$bench" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_CXX_FLAGS="$flags" \
    "-DCMAKE_CXX_FLAGS_${build_type^^}=$type_flags" -DTUMBLEBOX_HARDEN="$(cached TUMBLEBOX_HARDEN)" >/dev/null
cmake --build "$bench" --parallel >&2

# A screen of our own: -displayfd picks a free display without racing other runs.
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -br -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.05
done
if [[ ! -s $scratch/display ]]; then
    echo "bench: Xvfb did not start" >&2
    cat "$scratch/xvfb.log" >&2
    exit 2
fi
export DISPLAY=:$(head -n1 "$scratch/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
# Every run under the same English locale, whoever starts it: with none, or
# with one that is not installed, Qt warns and falls back to another, which
# adds about 1 M instructions to each program's start (the German and Arabic
# rows set their own).
export LANG=C.UTF-8
unset LANGUAGE $(compgen -v LC_)

echo "Build: $build_type, $("$compiler" --version | head -n1), flags: ${flags:+$flags }$type_flags"
: >"$bench/programs.log"
# A desktop always has a session bus; both programs get a private one, as there.
# Start-up is measured on it bare, then with the accessibility bus launcher on
# it, as a desktop session runs it.
dbus-run-session -- "$bench/bench_driver" --tumblebox "$release/tumblebox" --floor "$bench/bench_floor" \
    --ticks "$bench/bench_ticks" --a11y-bus-launcher /usr/libexec/at-spi-bus-launcher \
    --valgrind "$(command -v valgrind)" --log "$bench/programs.log" "$@"
