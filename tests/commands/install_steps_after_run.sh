#!/usr/bin/env bash
# A newcomer's way in: a fresh copy of the tree (what git tracks or would add,
# no build folder), its ./run.sh, then each install command of docs/install.md
# as written there: a cmake --install goes to a DESTDIR of its own, ~ is a
# scratch home, sudo is dropped, the packages apt would install must be there
# already, and the .deb it would install is only looked into.
#   install_steps_after_run.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1
work=$2
fail() {
    echo "FAIL: $1" >&2
    exit 1
}
rm -rf "$work"
clone=$work/tumblebox
mkdir -p "$clone" "$work/home"
if command -v git >/dev/null && git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e $src/$f || -L $src/$f ]] && printf '%s\0' "$f"; done |
        tar -C "$src" --null -T - -cf - | tar -C "$clone" -xf -
else
    # No git here (a minimal root): what .gitignore leaves out, by hand.
    tar -C "$src" --anchored --exclude=./.git --exclude=./build --exclude='./build-*' --exclude=./home.htm \
        -cf - . | tar -C "$clone" -xf -
fi

# The one run step; with no display it stops after the build, as it says.
cd "$clone"
export HOME=$work/home
# Beside the other tests, not over them.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
if env -u DISPLAY -u WAYLAND_DISPLAY ./run.sh >"$work/run.log" 2>&1; then
    fail "./run.sh started the program with no display"
fi
grep -q "no display to show the window on" "$work/run.log" || { cat "$work/run.log" >&2; fail "./run.sh failed before the display check"; }
[[ -x build/release/tumblebox ]] || fail "./run.sh built no program"

# The first sh block of the install page, line by line.
mapfile -t steps < <(awk '/^```sh$/ && !seen { inside = 1; seen = 1; next } inside && /^```/ { exit } inside' docs/install.md)
((${#steps[@]})) || fail "docs/install.md has no sh block"
installs=0 packages=0
for step in "${steps[@]}"; do
    step=${step%%#*}
    step=${step%"${step##*[! ]}"}
    [[ -n $step ]] || continue
    step=${step#sudo }
    echo "== $step"
    if [[ $step =~ ^apt(-get)?\ install\ ([a-z][^ ]*( [a-z][^ ]*)*)$ ]]; then
        # What the page asks to install, the test machine has.
        for p in ${BASH_REMATCH[2]}; do
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
                { echo "SKIP: $p is not installed (the install page asks for it)" >&2; exit 77; }
        done
    elif [[ $step =~ ^apt(-get)?\ install\ (\./[^ ]+)$ ]]; then
        deb=${BASH_REMATCH[2]}
        [[ -f $deb ]] || fail "$step: $deb was not made"
        dpkg-deb --field "$deb" Package | grep -qx tumblebox || fail "$step: $deb is no tumblebox package"
        ((++packages))
    elif [[ $step == "cmake --install "* ]]; then
        dest=$work/dest-$installs
        DESTDIR=$dest bash -euc "$step" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2; fail "$step"; }
        for f in games/tumblebox share/doc/tumblebox/changelog.gz share/man/man6/tumblebox.6.gz; do
            [[ -n $(find "$dest" -path "*/$f") ]] || fail "$step installed no $f"
        done
        ((++installs))
    else
        bash -euc "$step" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2; fail "$step"; }
    fi
done
((installs && packages)) || fail "docs/install.md names no cmake --install or no package to install"
cd /
rm -rf "$work"
