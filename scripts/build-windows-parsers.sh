#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the document converter's parsers for Windows, as Qt is built: Gumbo
# and Expat from Debian's own source packages of the versions this machine
# has, cross-compiled with MinGW-w64 into static libraries, and prints the
# folder they are installed in (with a pkg-config file for Gumbo and Expat's
# CMake package), their licences beside them. Cached like Qt, under
# ~/.cache/slovoplet, keyed by the versions the Linux build links.
#
# Needs: dpkg-dev (apt-get source), g++-mingw-w64-x86-64-posix, cmake,
# libgumbo-dev and libexpat1-dev (their versions name the sources).
set -euo pipefail

say() { echo "windows-parsers: $*" >&2; }
die() { say "error: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/debian-source.sh"

compiler=x86_64-w64-mingw32-gcc-posix
for tool in apt-get dpkg-source "$compiler" x86_64-w64-mingw32-ar cmake; do
    command -v "$tool" >/dev/null || die "$tool is missing (install dpkg-dev, g++-mingw-w64-x86-64-posix, cmake)"
done
upstream_version() { # PACKAGE: its upstream version, without Debian's suffixes
    local version
    version=$(dpkg-query -W -f='${source:Upstream-Version}' "$1" 2>/dev/null) ||
        die "$1 is not installed; its version names the source to build"
    echo "${version%%+*}"
}
gumbo_version=$(upstream_version libgumbo-dev)
expat_version=$(upstream_version libexpat1-dev)

cache_root=${SLOVOPLET_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/slovoplet}
prefix=$cache_root/parsers-gumbo-$gumbo_version-expat-$expat_version-mingw-w64
stamp=$prefix/.slovoplet-complete
if [ -f "$stamp" ]; then
    say "using the cached parsers in $prefix"
    echo "$prefix"
    exit 0
fi
rm -rf "$prefix"
mkdir -p "$cache_root" "$prefix/include" "$prefix/lib/pkgconfig"
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$prefix.log
: >"$log"

say "downloading Debian's source of Expat $expat_version and Gumbo $gumbo_version (log: $log)"
fetch_debian_source "$work" expat "$log" ||
    die "apt-get source expat failed (no network to deb.debian.org?); see $log"
# Where this release's Gumbo source is no longer served, Debian 13's is: the
# same API, which the converter uses through kGumboDefaultOptions alone.
fetch_debian_source "$work" gumbo-parser "$log" || {
    say "Debian's source of Gumbo $gumbo_version is not there; taking Debian 13's"
    fetch_debian_source "$work" gumbo-parser "$log" trixie
} || die "apt-get source gumbo-parser failed; see $log"

# Gumbo is a handful of C files with no configuration of their own.
gumbo=$(find "$work" -maxdepth 1 -type d -name "gumbo-parser-*" | head -n 1)
[ -n "$gumbo" ] || die "no source of Gumbo came; see $log"
gumbo_version=${gumbo##*/gumbo-parser-}
gumbo_version=${gumbo_version%%+*}
say "building Gumbo $gumbo_version"
mkdir -p "$work/gumbo-objects"
for source in "$gumbo"/src/*.c; do
    "$compiler" -std=gnu99 -O2 -c "$source" -o "$work/gumbo-objects/$(basename "$source" .c).o" >>"$log" 2>&1 ||
        die "compiling $(basename "$source") failed; see $log"
done
x86_64-w64-mingw32-ar rcs "$prefix/lib/libgumbo.a" "$work"/gumbo-objects/*.o
cp "$gumbo/src/gumbo.h" "$gumbo/src/tag_enum.h" "$prefix/include/"
cat >"$prefix/lib/pkgconfig/gumbo.pc" <<PC
prefix=$prefix
Name: gumbo
Description: Google's HTML5 parser, built for Windows from Debian's source
Version: $gumbo_version
Libs: -L\${prefix}/lib -lgumbo
Cflags: -I\${prefix}/include
PC

say "building Expat $expat_version"
expat=$(find "$work" -maxdepth 1 -type d -name "expat-$expat_version*" | head -n 1)
[ -n "$expat" ] || die "the downloaded source is not Expat $expat_version; see $log"
cmake -S "$expat/expat" -B "$work/expat-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$compiler" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF \
    -DEXPAT_BUILD_PKGCONFIG=OFF >>"$log" 2>&1 || die "configuring Expat failed; see $log"
# Debian's patches test Expat's switches as numbers (#if XML_DTD == 1), as
# its own autotools build defines them; CMake's header defines them empty.
sed -i 's/^#define \(XML_[A-Z_]*\)$/#define \1 1/' "$work/expat-build/expat_config.h"
cmake --build "$work/expat-build" --parallel "$(nproc)" >>"$log" 2>&1 || die "building Expat failed; see $log"
cmake --install "$work/expat-build" >>"$log" 2>&1 || die "installing Expat failed; see $log"

# Debian's copyright files say who holds what and under which licence;
# Gumbo's Apache-2.0 text is the one Debian keeps for every package.
mkdir -p "$prefix/licenses"
cp "$gumbo/debian/copyright" "$prefix/licenses/gumbo-copyright.txt"
cp /usr/share/common-licenses/Apache-2.0 "$prefix/licenses/gumbo-Apache-2.0.txt"
cp "$expat/debian/copyright" "$prefix/licenses/expat-copyright.txt"
cp "$expat/expat/COPYING" "$prefix/licenses/expat-COPYING.txt"
echo "Gumbo $gumbo_version, Expat $expat_version" >"$prefix/VERSIONS"
date -u +%FT%TZ >"$stamp"
say "Gumbo $gumbo_version and Expat $expat_version for Windows are ready"
echo "$prefix"
