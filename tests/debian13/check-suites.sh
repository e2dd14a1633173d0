#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-suites.sh WORK-DIR
# Both Linux builds and their whole suites, as scripts/test-suites.sh runs
# them, in a clean Debian 13 root with Debian 13's GCC and clang: the tracked
# files of this tree are copied into the root, which gets its packages from
# scripts/install-dependencies.sh alone. The root with those packages is
# made once for each version of that script and cached in
# ~/.cache/slovoplet; every run works on a copy-on-write layer over it.
# Needs root, mmdebstrap and, to make the cached root, network access to
# deb.debian.org.
set -euo pipefail
work=$(realpath -m "$1")
source=$(realpath "$(dirname "$0")/../..")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/slovoplet

say() { echo "check-suites: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "a clean root can only be made and used as root"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing (scripts/install-dependencies.sh test installs it)"

. "$source/tests/cleanroot.sh"

key=$(sha256sum "$source/scripts/install-dependencies.sh" | cut -c 1-12)
base=$cache/debian-13-root-$key
if [ ! -d "$base" ]; then
    say "making the cached Debian 13 root with the suites' packages"
    mkdir -p "$cache"
    rm -rf "$base.partial"
    mmdebstrap --quiet --variant=minbase trixie "$base.partial" http://deb.debian.org/debian \
        >"$base.log" 2>&1 ||
        fail "mmdebstrap could not make the root (no network to deb.debian.org?); see $base.log"
    cp "$source/scripts/install-dependencies.sh" "$base.partial/tmp/"
    bind "$base.partial" /proc
    bind "$base.partial" /dev
    in_root "$base.partial" bash /tmp/install-dependencies.sh suites >>"$base.log" 2>&1 ||
        fail "the suites' packages would not install in Debian 13; see $base.log"
    in_root "$base.partial" apt-get clean
    rm "$base.partial/tmp/install-dependencies.sh"
    unmount_all
    # Roots made for earlier versions of the script go.
    find "$cache" -maxdepth 1 -name 'debian-13-root-*' ! -name "$(basename "$base")*" \
        -exec rm -rf {} +
    mv "$base.partial" "$base"
fi

say "a copy-on-write root over $base"
rm -rf "$work"
root=$work/root
mkdir -p "$root" "$work/changes" "$work/overlay-work"
mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/changes,workdir=$work/overlay-work" "$root" ||
    fail "cannot mount an overlay over the cached root"
remember_mount "$root"
bind "$root" /proc
bind "$root" /dev
bind "$root" /dev/pts
mkdir -p "$root/dev/shm" && mount -t tmpfs tmpfs "$root/dev/shm" && remember_mount "$root/dev/shm"

say "copying the tracked files into /src"
mkdir -p "$root/src"
git -C "$source" ls-files -z | (cd "$source" && tar --null -T - -cf -) | tar -xf - -C "$root/src"

say "both builds and their suites, with $(in_root "$root" g++ --version | head -n 1) and $(in_root "$root" clang --version | head -n 1)"
# The fuzzers have had their minute each on this machine's own build; here
# they run a few seconds, to see them work with Debian 13's clang.
in_root "$root" env SLOVOPLET_FUZZ_SECONDS=10 bash /src/scripts/test-suites.sh >"$work/suites.log" 2>&1 ||
    { tail -n 60 "$work/suites.log" >&2; fail "the suites failed in Debian 13; see $work/suites.log"; }
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$work/suites.log" | sed 's/^/check-suites: /'
say "PASS: both builds and their suites in Debian 13"
