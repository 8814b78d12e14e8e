#!/usr/bin/env bash
# Traces the program's file calls under one locale and fails if any reached
# for a translation before the menu or the help first showed: under English
# nothing is looked for, and under another language the program's own
# translation is built in and Qt's large one waits until a box needs it. Then
# opens the menu and the help twice each by key: under English still nothing
# is looked for, and elsewhere Qt's translation is read once.
#   nothing_read_at_start.sh TUMBLEBOX LOCALE
set -euo pipefail
# A bus of its own: without one the program autolaunches a daemon, which
# strace -f follows and which outlives the program.
if [[ -z ${NOTHING_READ_BUS:-} ]]; then
    export NOTHING_READ_BUS=1
    exec dbus-run-session -- "$0" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
exe=$1
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
unset LANGUAGE LC_ALL LC_MESSAGES
if [[ -n $2 ]]; then export LANG=$2; else unset LANG; fi
strace -f -qq -e trace=%file,%desc -o "$work/trace" "$exe" &
pid=$!
program=
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Tumblebox$' 2>/dev/null | head -n1 || true)
    [[ -n $window ]] && program=$(xdotool getwindowpid "$window" 2>/dev/null || true)
    [[ -n $program ]] && break
    sleep 0.1
done
[[ -n $program ]] || { echo "the window never showed"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# The program's windows on screen: the main window, and the menu or the help box.
shown() { xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l; }
# A key sent before the new window has the keyboard goes elsewhere, so it is
# sent again until the window count changes.
press_until_shown() {
    for _ in $(seq 10); do
        xdotool key "$1"
        for _ in $(seq 20); do
            (($(shown) == $2)) && return 0
            sleep 0.1
        done
    done
    echo "after $1: $(shown) windows shown, not $2"
    exit 1
}
start=$(wc -l <"$work/trace")
for key in Menu F1 Menu F1; do
    press_until_shown "$key" 2
    press_until_shown Escape 1
done

# The program, not strace: a signalled strace lets its tracee run on.
kill "$program"
wait "$pid" 2>/dev/null || true
pid=
# getcwd only names the folder the test runs in, which may be called
# translations too; a call that another thread's interrupted ends on a line
# of its own.
reached() { grep -vE '^[0-9]+ +(getcwd\(|<\.\.\. getcwd resumed>)' | grep -E '\.qm\b|/translations|l10n' || true; }
if [[ -n $(head -n "$start" "$work/trace" | reached) ]]; then
    head -n "$start" "$work/trace" | reached
    echo "translations were reached for at start under LANG=${2:-(none)}"
    exit 1
fi
grep -q 'execve' "$work/trace" || { echo "nothing was traced"; exit 1; }
after=$(tail -n "+$((start + 1))" "$work/trace" | reached)
case ${2%%[_.]*} in
'' | C | en)
    if [[ -n $after ]]; then
        echo "$after"
        echo "translations were reached for by the menu or the help under LANG=${2:-(none)}"
        exit 1
    fi
    ;;
*)
    # Only the file found is opened; the names tried before it are only looked up.
    opened=$(grep -cE 'open(at)?\([^"]*"[^"]*/qtbase_[^/"]*\.qm"' <<<"$after" || true)
    if ((opened != 1)); then
        echo "$after"
        echo "Qt's translation was opened $opened times by two menus and two helps, not once"
        exit 1
    fi
    ;;
esac
