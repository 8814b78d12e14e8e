# Sourced by a test that plays the program with Orca listening:
#   program_env=(NAME=VALUE...)   # what the program starts with, besides the platform
#   orca_env=(NAME=VALUE...)      # and Orca (optional), as env takes them
#   own_locale=ll_CC.UTF-8        # optional: a locale both start under, made
#                                 # in the scratch folder (LOCPATH) as a user
#                                 # of the language has it generated
#   source orca_game.sh TUMBLEBOX POINTS LAUNCHER
# Everything runs on its own: an X screen, a session bus, the accessibility bus
# and Orca with a private home. No sound device is needed: Orca writes every
# utterance to its debug log as a SPEECH OUTPUT line, also when no speech
# server is there. KEEP_ORCA_LOG=1 keeps the log and prints where it is.
# LAUNCHER is a window to start the program from, active until the program's.
# Once sourced, the program's window is up on the accessibility bus, and the
# game has at[NAME] (where to click), move_to, mark, said_since, heard,
# expect, hear, the log's words (object_re, event_re, logged, logged_since,
# handled_since), until_true and fail.
# (No "grep -q" after a pipe: its early exit would fail the writer, and so the pipe.)

if [[ ${1-} != --inside ]]; then
    exe=$(realpath "$1")
    points=$(realpath "$2")
    launcher=$(realpath "$3")
    work=$(mktemp -d)
    finish() {
        if [[ -n ${KEEP_ORCA_LOG:-} ]]; then
            echo "orca: log kept in $work/orca.log"
        else
            rm -rf "$work"
        fi
    }
    trap finish EXIT
    status=0
    "$(dirname "$0")/../support/own_x_screen.sh" dbus-run-session -- "$0" --inside "$exe" "$points" "$launcher" "$work" \
        2> >(grep -v "Failed to set fd limit" >&2) || status=$?
    exit "$status"
fi

exe=$2
points=$3
launcher=$4
work=$5
log=$work/orca.log
mkdir -p "$work/home" "$work/run" "$work/prefs"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export GSETTINGS_BACKEND=memory
# Orca asks Speech Dispatcher to start; it refuses, and Orca goes on without sound.
export SPEECHD_CMD=/bin/false
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
# Without the locale, the C library's texts (Orca's names for roles come from
# at-spi2-core's) stay English, though Orca's own are translated.
if [[ -n ${own_locale:-} ]]; then
    mkdir "$work/locales"
    localedef -i "${own_locale%%.*}" -f UTF-8 "$work/locales/$own_locale" >"$work/localedef.out" 2>&1 ||
        { cat "$work/localedef.out"; echo "orca: skipped, no locale $own_locale can be made"; exit 77; }
    program_env+=("LOCPATH=$work/locales")
    orca_env+=("LOCPATH=$work/locales")
fi

pids=()
# One at a time, the program first and the buses last, so that Orca can still
# leave in good order.
finish() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; --i)); do
        kill "${pids[i]}" 2>/dev/null || continue
        for _ in $(seq 50); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "${pids[i]}" 2>/dev/null || true
    done
}
trap finish EXIT

fail() {
    echo "orca: $*"
    echo "orca: what Orca said:"
    grep -a "SPEECH OUTPUT" "$log" || true
    if [[ -s $work/tumblebox.out ]]; then
        echo "orca: what the program printed:"
        tail -n 40 "$work/tumblebox.out"
    fi
    exit 1
}

# until SECONDS COMMAND...: polls the command until it succeeds.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep "boolean true" >/dev/null
}
until_true 20 bus_up || fail "the accessibility bus did not start"

# Orca's debug log is block-buffered; its customisation hook makes it line-buffered,
# so the log can be read while Orca runs.
cat >"$work/prefs/orca-customizations.py" <<'EOF'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca will not start while any other Orca of this user runs anywhere on the
# machine, and parallel runs share the user: start it without that check, and
# under its interpreter's name, so that it keeps no other Orca from starting.
orca=$(command -v orca)
read -r shebang <"$orca"
env ${orca_env[@]+"${orca_env[@]}"} ORCA=$orca ${shebang#\#!} -c '
import os, sys
path = os.environ.pop("ORCA")
launcher = {"__name__": "orca_launcher", "__file__": path}
exec(compile(open(path).read(), path, "exec"), launcher)
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: None
sys.exit(launcher["main"]())
' --user-prefs "$work/prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
pids+=($!)

# Orca 43 and Orca 48 log the same things in other words; these patterns (ERE)
# match either, so a test names an event once.
#   object_re ROLE NAME: "[push button | Roll]" (43), "[button: 'Roll']" (48),
#     and for no name "[popup menu | ]" (43), "[popup menu]" (48). NAME is an ERE.
#     at-spi2-core 2.56 calls a push button "button" (the role is the same).
object_re() {
    local role=$1 name=$2
    [[ $role != "push button" ]] || role="(push )?button"
    if [[ -z $name ]]; then
        echo "\[$role( \| )?\]"
    else
        echo "\[$role( \| |: ')($name)'?\]"
    fi
}
# The program an event comes from: "[application | Tumblebox]" (43),
# "Tumblebox (Qt 6.8.2)" (48).
program_re="(\[application \| Tumblebox\]|Tumblebox \(Qt [0-9.]+\))"
#   event_re TYPE ROLE NAME DETAIL1: the program's event of that type for the
#     object, its first detail DETAIL1.
event_re() { echo "$1 for $(object_re "$2" "$3") in $program_re \($4, "; }
logged() { grep -aqE -- "$1" "$log" 2>/dev/null; }
# The log's length before a step; what follows it is since the mark.
mark() { start=$(wc -l <"$log"); }
logged_since() { tail -n +$((start + 1)) "$log" | grep -aE -- "$1" >/dev/null; }
# Orca has handled an event of TYPE: "^^^^^ PROCESS OBJECT EVENT window:activate
# ^^^^^" (43), "^^^^^ FINISHED PRIORITY-1 OBJECT EVENT WINDOW:ACTIVATE ^^^^^" (48).
handled_since() {
    tail -n +$((start + 1)) "$log" |
        grep -aiE "^\^{5} (PROCESS|FINISHED PRIORITY-[0-9]+) OBJECT EVENT $1 \^{5}$" >/dev/null
}
start=0
# Orca 43 logs the first, Orca 48 the second as it starts listening.
until_true 30 logged "ORCA: Starting (registry|Atspi main event loop)" || { cat "$work/orca.out"; fail "Orca did not start"; }
orca48=
! logged "ORCA: Starting Atspi main event loop" || orca48=1

declare -A at
while IFS='=' read -r name spot; do
    at[$name]=$spot
done < <("$points")

# A user starts the program from another window, a terminal or a launcher,
# which is active as the program starts and stays open beside it, and which
# Orca has read. Orca 48 reads a window that becomes active with no focus of
# its own by its title alone, without its description: as it does on a fresh
# screen, and after a window whose going inactive reached it first, as a GTK
# window's does at once. Qt tells of its window going inactive a moment after
# the focus left, so a Qt launcher, as the terminal or the launcher of a Qt
# desktop, leaves Orca 48 its focus until the program's window is active.
QT_QPA_PLATFORM=xcb "$launcher" >"$work/launcher.out" 2>&1 &
launcher_pid=$!
pids+=($launcher_pid)
launcher_window=
find_launcher() { launcher_window=$(xdotool search --onlyvisible --pid "$launcher_pid" 2>/dev/null | head -n1); [[ -n $launcher_window ]]; }
until_true 30 find_launcher || { cat "$work/launcher.out"; fail "the launcher's window never showed"; }
mark
xdotool windowfocus "$launcher_window"
until_true 20 handled_since window:activate || fail "the launcher's window never became active"

# A copy in the scratch folder, where anything it writes stays.
cp "$exe" "$work/tumblebox"
env "${program_env[@]}" QT_QPA_PLATFORM=xcb "$work/tumblebox" >"$work/tumblebox.out" 2>&1 &
program=$!
pids+=($program)
window=
find_window() { window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n1); [[ -n $window ]]; }
until_true 30 find_window || fail "the window never showed"
until_true 20 logged "$(object_re application Tumblebox)" || fail "the program never joined the accessibility bus"
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X origin_y=$Y

move_to() {
    local spot=${at[$1]}
    xdotool mousemove $((origin_x + ${spot%,*})) $((origin_y + ${spot#*,}))
}

# What Orca said after the last mark.
said_since() {
    tail -n +$((start + 1)) "$log" | grep -a "SPEECH OUTPUT" | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{.*$//" | as_orca43
}
# Orca 48 words some things of its own otherwise than Orca 43, the program's
# texts being the same; the tests expect Orca 43's words:
# - a role ends an element's line as at-spi2-core 2.56 names it: "Roll button."
#   for "Roll push button.";
# - a status note is told as the word "notification", then the note as it is:
#   "notification", "All dice unlocked" for "All dice unlocked.".
as_orca43() {
    if [[ -z $orca48 ]]; then
        cat
        return
    fi
    sed -E "s/ button\.$/ push button./" |
        awk 'note { note = 0; if ($0 !~ /\.$/) $0 = $0 "." } $0 == "notification" { note = 1; next } { print }'
}
heard() { said_since | grep -xF -- "$1" >/dev/null; }
expect() {
    until_true 10 heard "$1" || fail "expected Orca to say \"$1\""
    echo "orca: heard \"$1\""
}
hear() {
    line=
    matched() { line=$(said_since | grep -xE -- "$1" | head -n1); [[ -n $line ]]; }
    until_true 10 matched "$1" || fail "expected Orca to say something matching \"$1\""
    echo "orca: heard \"$line\""
}

