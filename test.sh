#!/usr/bin/env bash
# Builds and runs every test: the Release suite, then the suite again under
# AddressSanitizer and UBSan, all but the memcheck session (valgrind cannot run
# a sanitized program) and the Wayland tests (Qt's Wayland plug-in leaks its own
# objects and those of an EGL library it unloads, which no suppression can name).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# A compiler warning fails both builds here; ./run.sh alone keeps them warnings.
"$root/scripts/bootstrap.sh" --tests "$root/build/release" -DTUMBLEBOX_WERROR=ON
"$root/scripts/bootstrap.sh" --tests "$root/build/sanitize" -DTUMBLEBOX_SANITIZE=ON -DTUMBLEBOX_WERROR=ON
# The product code reads one way: a file that drifts from .clang-format fails here.
"$root/scripts/check-format.sh"

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
# Each real-window test starts an X screen of its own; none of them, nor any
# other test, reaches the desktop this was started from.
unset DISPLAY WAYLAND_DISPLAY
# Nor its session bus: each suite has one of its own, so no test depends on
# whether the shell it was started from had one.
unset DBUS_SESSION_BUS_ADDRESS
own_bus() { dbus-run-session -- "$@" 2> >(grep -v "Failed to set fd limit" >&2); }

echo "== Release suite"
(cd "$root/build/release" && own_bus ctest --output-on-failure --parallel "$(nproc)" "$@")

echo "== Sanitizer suite"
# LeakSanitizer stays on; suppressions name only system libraries' own leaks.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Qt 6.8's platform services ask the desktop portal for its version as the
# application starts and never free the call's watcher when no answer came
# before exit: a leak of Qt's own in every test process on X11, which the
# program itself avoids by not asking.
export QT_NO_XDG_DESKTOP_PORTAL=1
(cd "$root/build/sanitize" && own_bus ctest --output-on-failure --parallel "$(nproc)" -LE "valgrind|wayland" "$@")
