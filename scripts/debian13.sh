#!/usr/bin/env bash
# Runs a command of this tree (./test.sh unless one is named) in a fresh clone
# inside a Debian 13 (trixie) root, as a newcomer on that release would.
#   scripts/debian13.sh [COMMAND [ARGS...]]
#   scripts/debian13.sh --in ROOT [COMMAND [ARGS...]]
# The second form runs the command (bash by default) in a root kept from an
# earlier run, in its clone as it was left, for a look at one failure; with
# TUMBLEBOX_DEBIAN13_SOURCE=DIR, in that work tree instead (build in a folder
# of its own there, such as build-13/, since paths differ inside).
# Needs root. The root is laid anew each run from a minimal debootstrap kept in
# the cache folder, beside the packages it has downloaded, so only the first run
# fetches much. Mounts live in a private mount namespace and vanish with it.
#   TUMBLEBOX_DEBIAN13_CACHE  where the cache is kept (/var/cache/tumblebox-debian13)
#   TUMBLEBOX_DEBIAN13_KEEP=1 keeps the laid root afterwards, for a look inside
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $(id -u) == 0 ]] || { echo "debian13.sh: needs root (debootstrap, chroot, mounts)" >&2; exit 1; }
cache=${TUMBLEBOX_DEBIAN13_CACHE:-/var/cache/tumblebox-debian13}

# The mounts, then the command in the clone, as root with a clean environment,
# as CI runs.
enter() {
    unshare --mount --propagation private -- bash -euo pipefail -c '
        r=$1; cache=$2; shift 2
        # The root becomes the namespace'"'"'s own "/", as a container'"'"'s is, not
        # a chroot inside the host'"'"'s: tests that mount, unshare or read
        # /proc/self/exe see what they would on a real system.
        mount --bind "$r" "$r"
        mount -t proc proc "$r/proc"
        mount --rbind /sys "$r/sys"
        mount --rbind /dev "$r/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$r/tmp"
        mount -t tmpfs -o mode=1777 tmpfs "$r/dev/shm"
        mount -t tmpfs -o mode=755 tmpfs "$r/run"
        mkdir -m 1777 "$r/run/lock"
        mount --bind "$cache/archives" "$r/var/cache/apt/archives"
        [[ -z ${TUMBLEBOX_DEBIAN13_SOURCE:-} ]] || mount --bind "$TUMBLEBOX_DEBIAN13_SOURCE" "$r/src/tumblebox"
        # One each: several commands may share a kept root.
        host=.host-$$
        mkdir "$r/$host"
        cd "$r"
        pivot_root . "$host"
        exec /usr/sbin/chroot . /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI} bash -c "umount -l /$host && rmdir /$host && cd /src/tumblebox && exec \"\$@\"" command "$@"
    ' mounts "$1" "$cache" "${@:2}"
}

if [[ ${1:-} == --in ]]; then
    kept=$2
    shift 2
    # A root laid before its "/" was opened to all: only root can run in it.
    [[ $(stat -c %a "$kept") == 755 ]] || echo "debian13.sh: $kept is mode $(stat -c %a "$kept"), so no user but root can reach its files (the sway tests fail); chmod 755 it" >&2
    (($#)) || set -- bash
    enter "$kept" "$@"
    exit
fi
(($#)) || set -- ./test.sh
"$root/scripts/need-packages.sh" debootstrap util-linux git

mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
mkdir -p "$cache/archives/partial"

# The base root, made once and kept as a tarball.
base=$cache/trixie-minbase.tar
if [[ ! -f $base ]]; then
    staging=$(mktemp -d "$cache/staging.XXXXXX")
    debootstrap --variant=minbase --cache-dir="$cache/archives" trixie "$staging" "$mirror" >&2
    tar -C "$staging" -cf "$base.part" .
    rm -rf "$staging"
    mv "$base.part" "$base"
fi

chroot_dir=$(mktemp -d "${TMPDIR:-/tmp}/tumblebox-debian13.XXXXXX")
cleanup() {
    [[ ${TUMBLEBOX_DEBIAN13_KEEP:-} == 1 ]] && { echo "debian13.sh: root kept at $chroot_dir" >&2; return; }
    rm -rf --one-file-system "$chroot_dir"
}
trap cleanup EXIT
tar -C "$chroot_dir" -xf "$base"
# mktemp made the folder, and the base's staging folder, 0700, and tar gives
# "/" the base's mode: that would keep every user but root out of the root's
# files, and the sway tests' compositor user could not load libc.
chmod 755 "$chroot_dir"
printf 'Types: deb\nURIs: %s\nSuites: trixie trixie-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" >"$chroot_dir/etc/apt/sources.list.d/debian.sources"
rm -f "$chroot_dir/etc/apt/sources.list"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true
# Installs inside still run through bootstrap.sh; the cache only saves fetching.
echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$chroot_dir/etc/apt/apt.conf.d/90keep"
git clone --quiet --no-local "$root" "$chroot_dir/src/tumblebox"

enter "$chroot_dir" "$@"
