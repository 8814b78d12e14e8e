#!/usr/bin/env bash
# Runs the program under one locale with a screen reader's bus listening, and
# prints every text it shows or speaks, as read_texts.py reads them.
#   language_session.sh TUMBLEBOX LOCALE
# LOCALE is LANG's value ("" for none), with LANGUAGE and the LC_ variables
# cleared; or settings such as "LANG=de_DE.UTF-8 LANGUAGE=fr", and only those. The scratch folder where the page
# cannot be written shows as <folder> in the error box's text.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${LANGUAGE_SESSION_BUS:-} ]]; then
    export LANGUAGE_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
exe=$1
locale=$2
work=$(mktemp -d)
bus=
pid=
trap 'kill $pid $bus 2>/dev/null || true; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher >/dev/null &
bus=$!
a11y() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@" >/dev/null 2>&1; }
for _ in $(seq 100); do
    a11y org.a11y.Bus.GetAddress && break
    sleep 0.1
done
a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true ||
    { echo "language session: the accessibility bus did not start" >&2; exit 1; }

# A copy where the page cannot be written: a folder holds its name.
cp "$exe" "$work/tumblebox"
mkdir "$work/home.htm"
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE LANG
if [[ $locale == *=* ]]; then
    # shellcheck disable=SC2086 # each word one setting
    export $locale
elif [[ -n $locale ]]; then
    export LANG=$locale
fi
"$work/tumblebox" &
pid=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "language session: the window never showed" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# The language the program tells screen readers it speaks (AT-SPI's
# Application.GetLocale), from the one client on the bus that answers it.
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
locale_told=
for _ in $(seq 50); do
    for name in $(dbus-send --bus="$address" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
        grep -o '":1\.[0-9]*"' | tr -d '"'); do
        told=$(dbus-send --bus="$address" --print-reply=literal --reply-timeout=2000 --dest="$name" \
            /org/a11y/atspi/accessible/root org.a11y.atspi.Application.GetLocale uint32:0 2>/dev/null | tr -d ' ' || true)
        [[ -n $told ]] && locale_told=$told && break 2
    done
    sleep 0.1
done
printf 'locale\t%s\n' "$locale_told"
LANG=C.UTF-8 /usr/bin/python3 "$here/read_texts.py" "$window" | sed "s|$work|<folder>|g"
