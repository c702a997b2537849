#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT
# Runs the README's test command as a new user would on another Debian
# release: in a fresh minimal system of that release, on a fresh clone of
# this repository's current commit.
#   tools/debian-system.sh trixie        Debian 13
#   tools/debian-system.sh testing       Debian testing (or its code name)
#   tools/debian-system.sh SUITE CMD...  CMD in place of "tools/dev.sh test"
# Needs root on the host; installs debootstrap there if it is missing. The
# packages come from the same mirror as the host's (FUMORI_MIRROR overrides
# it); what can be kept between runs is kept in FUMORI_SYSTEM_CACHE
# (/var/cache/fumori/debian-system):
#   base-SUITE-STAMP.tar  the bootstrapped system before the project's
#                         packages, STAMP being the suite's Release date and a
#                         digest of what debootstrap was asked to include; a
#                         new index or a new list makes a new one, and the old
#                         one of that suite is removed
#   apt-SUITE/            the .debs apt downloads, shared by every run of that
#                         suite; apt-get autoclean drops the ones the index no
#                         longer offers
# The system is made under FUMORI_SYSTEM_DIR (a new folder in /var/tmp) and
# removed at the end unless FUMORI_KEEP_SYSTEM=1.
set -euo pipefail

usage() {
    echo "usage: tools/debian-system.sh SUITE [COMMAND...]" >&2
    exit 2
}
[ $# -ge 1 ] || usage
suite=$1
shift
[[ $suite =~ ^[a-z]+$ ]] || usage
command=("$@")
[ ${#command[@]} -gt 0 ] || command=(tools/dev.sh test)

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=$(git -C "$top" rev-parse HEAD)
[ "$(id -u)" -eq 0 ] || { echo "debian-system.sh: needs root (debootstrap, chroot, mount)" >&2; exit 1; }
if ! command -v debootstrap >/dev/null; then
    echo "debian-system.sh: installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# The host's own Debian mirror, as its apt sources name it.
host_mirror() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null \
        | grep -E '^(deb|URIs:)[[:space:]]' | grep -oE 'https?://[^[:space:]]+/debian/?([[:space:]]|$)' \
        | awk '{print $1}' | sed 's:/$::' | head -n1 || true
}
mirror=${FUMORI_MIRROR:-$(host_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
cache=${FUMORI_SYSTEM_CACHE:-/var/cache/fumori/debian-system}
mkdir -p "$cache/apt-$suite/partial"

# What a user has before the README's first command: git, to clone with.
include=git,ca-certificates
index=$(mktemp)
/usr/lib/apt/apt-helper download-file "$mirror/dists/$suite/InRelease" "$index" >/dev/null 2>&1 \
    || { rm -f "$index"; echo "debian-system.sh: cannot read $mirror/dists/$suite/InRelease" >&2; exit 1; }
release=$(cat "$index")
rm -f "$index"
field() { sed -n "s/^$1: //p" <<<"$release" | head -n1; }
stamp=$(date -u -d "$(field Date)" +%Y%m%dT%H%M%SZ)-$(sha256sum <<<"$mirror $include" | cut -c1-8)
base=$cache/base-$suite-$stamp.tar
echo "debian-system.sh: $suite ($(field Codename) $(field Version)) of $(field Date) from $mirror"

# The mirror keeps an old snapshot of testing, whose index is past its
# Valid-Until date; apt in the system made here must accept that. debootstrap
# checks only the signature.
stale=
valid_until=$(field Valid-Until)
if [ -n "$valid_until" ] && [ "$(date -u -d "$valid_until" +%s)" -lt "$(date +%s)" ]; then
    stale=1
    echo "debian-system.sh: the index was valid until $valid_until; apt is told to accept it"
fi

# One bootstrap of a suite at a time; a second run waits and uses its result.
exec 9>"$cache/$suite.lock"
flock 9
if [ ! -f "$base" ]; then
    echo "debian-system.sh: bootstrapping $suite into $base"
    boot=$(mktemp -d /var/tmp/fumori-bootstrap.XXXXXX)
    # A debootstrap older than the suite knows no script by its code name;
    # every Debian suite since 2010 bootstraps as unstable does.
    script=()
    [ -e "/usr/share/debootstrap/scripts/$suite" ] || script=(/usr/share/debootstrap/scripts/sid)
    if ! debootstrap --variant=minbase --include="$include" --cache-dir="$cache/apt-$suite" \
            "$suite" "$boot" "$mirror" "${script[@]}" >"$boot.log" 2>&1; then
        tail -n 20 "$boot.log" >&2
        rm -rf --one-file-system "$boot" "$boot.log"
        exit 1
    fi
    rm -f "$boot"/var/cache/apt/archives/*.deb
    tar --numeric-owner --xattrs -C "$boot" -cf "$base.part" .
    mv "$base.part" "$base"
    rm -rf --one-file-system "$boot" "$boot.log"
    find "$cache" -maxdepth 1 -name "base-$suite-*.tar" ! -path "$base" -delete
fi
flock -u 9

root=$(mktemp -d "${FUMORI_SYSTEM_DIR:-/var/tmp}/fumori-$suite.XXXXXX")
mounted=()
step=
cleanup() {
    local status=$? i
    if [ -n "$step" ]; then
        # unshare outwaits INT and TERM; killed, it takes every process of
        # the step with it (--kill-child).
        kill -KILL "$step" 2>/dev/null || true
        wait "$step" 2>/dev/null || true
    fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || umount -l "${mounted[i]}" || status=1
    done
    # Never remove a folder with anything of the host's still mounted in it.
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "debian-system.sh: $root still has mounts; left in place" >&2
    elif [ "${FUMORI_KEEP_SYSTEM:-0}" = 1 ]; then
        echo "debian-system.sh: the system is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

tar --numeric-owner --xattrs -C "$root" -xf "$base"
# The system's own users (apt's _apt, man) must reach its files.
chmod 755 "$root"
# mount_in WHAT WHERE MOUNT_OPTIONS...: mounts WHAT on WHERE in the system,
# to be unmounted at the end.
mount_in() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounted+=("$root$2")
}
mount_in proc /proc -t proc
mount_in sysfs /sys -t sysfs
mount_in /dev /dev --bind
mount_in /dev/pts /dev/pts --bind
mount_in shm /dev/shm -t tmpfs
mount_in "$cache/apt-$suite" /var/cache/apt/archives --bind
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
if [ -n "$stale" ]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90fumori-snapshot"
fi

# A fresh clone of the current commit, as a user would make it.
git clone --quiet --no-local "$top" "$root/root/fumori"
git -C "$root/root/fumori" checkout --quiet --detach "$commit"

# in_system [--offline] COMMAND...: COMMAND as root in the system, in the
# clone, with processes of its own: an end of this script (Ctrl+C, a kill)
# ends them all at once. --offline: without a network too, so that its X
# servers and buses cannot meet the host's (abstract sockets belong to the
# network namespace).
in_system() {
    local offline=
    if [ "$1" = --offline ]; then
        offline=--net
        shift
    fi
    # shellcheck disable=SC2016 # expanded by the inner shells
    unshare --pid --fork --kill-child --mount-proc="$root/proc" $offline /bin/bash -c '
        root=$1 offline=$2
        shift 2
        [ -z "$offline" ] || ip link set lo up
        exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            /bin/bash -c "cd /root/fumori && exec \"\$@\"" bash "$@"' bash "$root" "$offline" "$@" &
    step=$!
    wait "$step"
    step=
}
echo "debian-system.sh: the system is ready after ${SECONDS} s"

# The project's packages, with the network.
in_system tools/dev.sh packages
in_system apt-get autoclean -qq
echo "debian-system.sh: the packages are installed after ${SECONDS} s"

# The command itself without a network; the screen reader test sees no Orca
# of the host's either.
echo "debian-system.sh: running ${command[*]} in $suite"
in_system --offline "${command[@]}"
echo "debian-system.sh: ${command[*]} passed in $suite after ${SECONDS} s"
