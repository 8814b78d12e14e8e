#!/usr/bin/env bash
# Traces the program's file calls from its start until its window shows, under
# one locale, and fails if any of them reached for a translation: under English
# nothing is looked for, and under another language the program's own
# translation is built in and Qt's large one waits until a box needs it.
#   nothing_read_at_start.sh TUMBLEBOX LOCALE
set -euo pipefail
exe=$1
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
unset LANGUAGE LC_ALL LC_MESSAGES
if [[ -n $2 ]]; then export LANG=$2; else unset LANG; fi
strace -f -qq -e trace=%file,%desc -o "$work/trace" "$exe" &
pid=$!
program=
for _ in $(seq 300); do
    program=$(xdotool search --onlyvisible --name '^Tumblebox$' getwindowpid 2>/dev/null | head -n1 || true)
    [[ -n $program ]] && break
    sleep 0.1
done
[[ -n $program ]] || { echo "the window never showed"; exit 1; }
# The program, not strace: a signalled strace lets its tracee run on.
kill "$program"
wait "$pid" 2>/dev/null || true
pid=
# getcwd only names the folder the test runs in, which may be called
# translations too.
if grep -vE '^[0-9]+ +getcwd\(' "$work/trace" | grep -E '\.qm\b|/translations|l10n'; then
    echo "translations were reached for at start under LANG=${2:-(none)}"
    exit 1
fi
grep -q 'execve' "$work/trace" || { echo "nothing was traced"; exit 1; }
