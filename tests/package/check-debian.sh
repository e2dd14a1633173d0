#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-debian.sh BUILD-DIR SENDCLOSE
# The Debian package as a user gets it, from the last commit of the source
# BUILD-DIR was configured from: the source tarball, which holds exactly the
# tracked files; the package built with the README's commands twice, from a
# clone and, later, from the tarball unpacked in another folder, and the two
# compared byte for byte; its hardening (hardening-check, lintian at every
# level); installed with apt-get into a clean Debian 12 root (its
# dependencies come from Debian alone), used there through a real session,
# and purged, leaving no file of it behind. Then the tarball built offline
# with the README's command, the program started from it.
# Needs root, network access to deb.debian.org, git, mmdebstrap, lintian,
# hardening-check, Xvfb.
set -euo pipefail
build=$(realpath "$1")
sendclose=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source=$(realpath "$here/../..")
work=$build/package-check
. "$build/identity.env"
root=$work/root

say() { echo "check-debian: $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "a clean root can only be made and used as root"
for tool in cpack git lintian hardening-check mmdebstrap xvfb-run unshare; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-dependencies.sh test installs it)"
done

. "$here/../cleanroot.sh"

rm -rf "$work"
mkdir -p "$work"

say "the source tarball"
cmake --build "$build" --target dist >"$work/dist.log" 2>&1 ||
    fail "the dist target could not make the source tarball; see $work/dist.log"
tarball=$build/slovoplet-$SLOVOPLET_VERSION.tar.xz
tar -tJf "$tarball" | sed -n "s#^slovoplet-$SLOVOPLET_VERSION/##p" | grep -v -e '/$' -e '^$' | sort >"$work/tarball-files"
{ git -C "$source" -c core.quotePath=false ls-tree -r --name-only HEAD; echo release.env; } | sort >"$work/tracked-files"
diff -u "$work/tracked-files" "$work/tarball-files" >&2 ||
    fail "the source tarball does not hold exactly the tracked files and release.env"

# build_package SOURCE-DIR: the README's commands, in a clean environment.
build_package() {
    (cd "$1" && env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$HOME" LANG=C.UTF-8 bash -c '
        cmake --preset package &&
            cmake --build --preset package --parallel "$(nproc)" &&
            cpack --preset package') >"$work/$(basename "$1").log" 2>&1 ||
        fail "the package would not build in $1; see $work/$(basename "$1").log"
    find "$1/build-package" -maxdepth 1 -name 'slovoplet_*_amd64.deb' | head -n 1
}

say "the package, built from a clone"
git clone --quiet "$source" "$work/clone" || fail "cannot clone $source"
deb=$(build_package "$work/clone")
[ -n "$deb" ] || fail "cpack made no slovoplet_*_amd64.deb"
say "the package again, later, from the tarball in another folder"
mkdir -p "$work/elsewhere/deeper"
tar -xJf "$tarball" -C "$work/elsewhere/deeper"
again=$(build_package "$work/elsewhere/deeper/slovoplet-$SLOVOPLET_VERSION")
[ -n "$again" ] || fail "cpack made no slovoplet_*_amd64.deb from the tarball"
cmp "$deb" "$again" || fail "two builds of one commit gave different packages: $deb $again"

say "CPack's last check refuses a package with no Depends and one with a folder only root reads"
# refused NAME FOLDER-MODE DEPENDS: a small package so made, which the check
# must remove, failing.
refused() {
    local tree=$work/refused-$1 made=$work/refused-$1.deb
    mkdir -p "$tree/DEBIAN" "$tree/usr/share/doc/slovoplet"
    chmod "$2" "$tree/usr/share/doc/slovoplet"
    printf 'Package: slovoplet\nVersion: 1\nArchitecture: amd64\nMaintainer: x <x@example.org>\nDescription: x\n' \
        >"$tree/DEBIAN/control"
    if [ -n "$3" ]; then printf 'Depends: %s\n' "$3" >>"$tree/DEBIAN/control"; fi
    dpkg-deb --root-owner-group --build "$tree" "$made" >/dev/null
    ! cmake -DCPACK_PACKAGE_FILES="$made" -P "$source/cmake/CheckDebianPackage.cmake" >"$work/refused-$1.log" 2>&1 &&
        [ ! -e "$made" ]
}
refused depends 755 "" || fail "a package with an empty Depends was let through"
refused mode 700 "libc6" || fail "a package with a folder of mode 700 was let through"
refused fine 755 "libc6" && fail "the check refuses a sound package"

say "hardening-check and lintian $(basename "$deb")"
mkdir -p "$work/unpacked"
dpkg-deb --extract "$deb" "$work/unpacked"
# The five features Debian's hardening flags give: PIE, the stack protector,
# fortified functions (or none that could be), read-only relocations bound
# at start.
hardening-check --nocfprotection     "$work/unpacked/usr/bin/slovoplet" "$work/unpacked/usr/bin/slovoplet-cli" \
    "$work/unpacked/usr/bin/slovoplet-convert" >"$work/hardening.log" ||
    { cat "$work/hardening.log" >&2; fail "hardening-check finds a feature missing"; }
lintian --fail-on error,warning --display-info "$deb" | tee "$work/lintian.log" ||
    fail "lintian reports errors or warnings"
grep -q 'hardening' "$work/lintian.log" && fail "lintian reports a hardening tag"

say "making a clean Debian 12 root"
mmdebstrap --quiet --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/mmdebstrap.log" 2>&1 ||
    fail "mmdebstrap could not make the root (no network to deb.debian.org?); see $work/mmdebstrap.log"

cp "$deb" "$root/tmp/"
mkdir -p -m 1777 /tmp/.X11-unix
bind "$root" /proc
bind "$root" /dev
bind "$root" /tmp/.X11-unix
say "apt-get install ./$(basename "$deb")"
in_root "$root" apt-get update >"$work/apt.log" 2>&1 &&
    in_root "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y "./tmp/$(basename "$deb")" \
        >>"$work/apt.log" 2>&1 ||
    fail "apt-get could not install the package in the clean root; see $work/apt.log"
in_root "$root" dpkg -L slovoplet >"$work/package-files"
grep -qx /usr/bin/slovoplet "$work/package-files" || fail "the package holds no /usr/bin/slovoplet"

# session ROOT OUTPUT-DIR COMMAND...: the end-to-end session under a new
# Xvfb, for a program in ROOT (or / for one outside any root). The X server
# runs outside the root; its socket is bound into the root and its cookie
# copied there to the same path.
session() {
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" bash -c '
        root=$1 sendclose=$2 outdir=$3 session=$4
        shift 4
        mkdir -p "$root$(dirname "$XAUTHORITY")"
        [ "$root" = / ] || cp "$XAUTHORITY" "$root$XAUTHORITY"
        exec bash "$session" "$sendclose" "$outdir" "$@"' \
        bash "$1" "$sendclose" "$2" "$here/../e2e/session.sh" "${@:3}"
}

say "a session with the installed /usr/bin/slovoplet"
# Started as a user's session starts it: a clean environment with only the
# display of the X server.
cat >"$root/tmp/start-slovoplet" <<'SCRIPT'
#!/bin/sh
exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME=/root \
    DISPLAY="$DISPLAY" XAUTHORITY="$XAUTHORITY" /usr/bin/slovoplet "$@"
SCRIPT
SLOVOPLET_DESKTOP_ENTRY=$root/usr/share/applications/$SLOVOPLET_APP_ID.desktop \
    session "$root" "$work/session" chroot "$root" /bin/sh /tmp/start-slovoplet ||
    fail "the session with the installed program failed"

say "apt-get purge slovoplet"
in_root "$root" apt-get purge -y slovoplet >>"$work/apt.log" 2>&1 || fail "apt-get purge failed; see $work/apt.log"
in_root "$root" dpkg-query -W slovoplet >/dev/null 2>&1 && fail "dpkg still knows the package after the purge"
left=()
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    # A folder may stay when another package's files are in it.
    [ -d "$root$path" ] && [ ! -L "$root$path" ] && in_root "$root" dpkg-query -S "$path" >/dev/null 2>&1 && continue
    left+=("$path")
done <"$work/package-files"
[ ${#left[@]} -eq 0 ] || fail "the purge left files of the package behind: ${left[*]}"
compgen -G "$root/var/lib/dpkg/info/slovoplet.*" >/dev/null && fail "dpkg's records of the package are left"

say "the source tarball, built offline with scripts/run.sh"
mkdir -p "$work/source"
tar -xJf "$tarball" -C "$work/source"
source=$work/source/slovoplet-$SLOVOPLET_VERSION
# run.sh ends by becoming the program, so the session waits for its window
# while it builds; without a network, nothing can be fetched on the way.
SLOVOPLET_WINDOW_TIMEOUT=900 session / "$work/source-session" \
    bash -c 'exec >"$0" 2>&1; exec unshare --net bash "$1"' "$work/source-build.log" "$source/scripts/run.sh" ||
    fail "the source tarball did not build and start offline; see $work/source-build.log"
say "PASS: source tarball, reproducible hardened package, clean install, purge, offline build"
