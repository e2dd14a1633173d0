#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the document converter's parsers for Windows, as Qt is built: Gumbo,
# Expat, md4c, libzip and uchardet from Debian's own source packages of the
# versions this machine has, cross-compiled with MinGW-w64 into static
# libraries (libzip over Debian's zlib for MinGW), and prints the folder they
# are installed in (with pkg-config files for Gumbo, md4c, libzip and
# uchardet and Expat's CMake package),
# their licences beside them. Cached like Qt, under ~/.cache/slovoplet, keyed
# by the versions the Linux build links.
#
# Needs: dpkg-dev (apt-get source), g++-mingw-w64-x86-64-posix, cmake,
# libz-mingw-w64-dev, and libgumbo-dev, libexpat1-dev, libmd4c-dev,
# libzip-dev and libuchardet-dev (their versions name the sources).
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
md4c_version=$(upstream_version libmd4c-dev)
zip_version=$(upstream_version libzip-dev)
uchardet_version=$(upstream_version libuchardet-dev)
zlib_version=$(upstream_version libz-mingw-w64-dev)
zlib=/usr/x86_64-w64-mingw32/lib/libz.a
[ -f "$zlib" ] || die "$zlib is missing (install libz-mingw-w64-dev)"

cache_root=${SLOVOPLET_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/slovoplet}
prefix=$cache_root/parsers-gumbo-$gumbo_version-expat-$expat_version-md4c-$md4c_version-uchardet-$uchardet_version-zip-$zip_version-zlib-$zlib_version-mingw-w64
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

say "downloading Debian's source of md4c $md4c_version"
# As with Gumbo, Debian 13's source where this release's is no longer served.
fetch_debian_source "$work" md4c "$log" || {
    say "Debian's source of md4c $md4c_version is not there; taking Debian 13's"
    fetch_debian_source "$work" md4c "$log" trixie
} || die "apt-get source md4c failed; see $log"
# md4c is one C file; the converter uses its parser alone, not md4c-html.
md4c=$(find "$work" -maxdepth 1 -type d -name "md4c-*" | head -n 1)
[ -n "$md4c" ] || die "no source of md4c came; see $log"
md4c_version=${md4c##*/md4c-}
say "building md4c $md4c_version"
"$compiler" -std=gnu99 -O2 -c "$md4c/src/md4c.c" -o "$work/md4c.o" >>"$log" 2>&1 ||
    die "compiling md4c.c failed; see $log"
x86_64-w64-mingw32-ar rcs "$prefix/lib/libmd4c.a" "$work/md4c.o"
cp "$md4c/src/md4c.h" "$prefix/include/"
cat >"$prefix/lib/pkgconfig/md4c.pc" <<PC
prefix=$prefix
Name: md4c
Description: Markdown parser, built for Windows from Debian's source
Version: $md4c_version
Libs: -L\${prefix}/lib -lmd4c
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

say "building libzip $zip_version"
fetch_debian_source "$work" libzip "$log" || die "apt-get source libzip failed; see $log"
libzip=$(find "$work" -maxdepth 1 -type d -name "libzip-$zip_version*" | head -n 1)
[ -n "$libzip" ] || die "the downloaded source is not libzip $zip_version; see $log"
# Only deflate, which office documents and e-books use; no encryption.
cmake -S "$libzip" -B "$work/libzip-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >>"$log" 2>&1 || die "configuring libzip failed; see $log"
cmake --build "$work/libzip-build" --parallel "$(nproc)" >>"$log" 2>&1 || die "building libzip failed; see $log"
cmake --install "$work/libzip-build" >>"$log" 2>&1 || die "installing libzip failed; see $log"
# zlib goes beside libzip, where the linker finds it before the import
# library of zlib's DLL: the program ships no zlib1.dll.
cp "$zlib" "$prefix/lib/libz.a"
cp /usr/x86_64-w64-mingw32/include/zlib.h /usr/x86_64-w64-mingw32/include/zconf.h "$prefix/include/"
cat >"$prefix/lib/pkgconfig/zlib.pc" <<PC
prefix=$prefix
Name: zlib
Description: Debian's zlib for MinGW-w64, static
Version: $zlib_version
Libs: -L\${prefix}/lib -lz
Cflags: -I\${prefix}/include
PC
cat >"$prefix/lib/pkgconfig/libzip.pc" <<PC
prefix=$prefix
Name: libzip
Description: libzip over zlib, static, built for Windows from Debian's source
Version: $zip_version
Libs: -L\${prefix}/lib -lzip -lz
Cflags: -I\${prefix}/include -DZIP_STATIC
PC

say "building uchardet $uchardet_version"
fetch_debian_source "$work" uchardet "$log" || die "apt-get source uchardet failed; see $log"
uchardet=$(find "$work" -maxdepth 1 -type d -name "uchardet-$uchardet_version*" | head -n 1)
[ -n "$uchardet" ] || die "the downloaded source is not uchardet $uchardet_version; see $log"
# The library alone, static; SSE2 is every x86-64's.
cmake -S "$uchardet" -B "$work/uchardet-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC=ON \
    -DBUILD_BINARY=OFF -DCHECK_SSE2=OFF >>"$log" 2>&1 || die "configuring uchardet failed; see $log"
cmake --build "$work/uchardet-build" --parallel "$(nproc)" >>"$log" 2>&1 || die "building uchardet failed; see $log"
cmake --install "$work/uchardet-build" >>"$log" 2>&1 || die "installing uchardet failed; see $log"
rm -f "$prefix"/lib/pkgconfig/uchardet.pc "$prefix"/lib/libuchardet.dll.a
cat >"$prefix/lib/pkgconfig/uchardet.pc" <<PC
prefix=$prefix
Name: uchardet
Description: the encoding detector media players use, static, built for Windows from Debian's source
Version: $uchardet_version
Libs: -L\${prefix}/lib -luchardet
Cflags: -I\${prefix}/include
PC

# Debian's copyright files say who holds what and under which licence;
# Gumbo's Apache-2.0 text is the one Debian keeps for every package.
mkdir -p "$prefix/licenses"
cp "$gumbo/debian/copyright" "$prefix/licenses/gumbo-copyright.txt"
cp /usr/share/common-licenses/Apache-2.0 "$prefix/licenses/gumbo-Apache-2.0.txt"
cp "$expat/debian/copyright" "$prefix/licenses/expat-copyright.txt"
cp "$expat/expat/COPYING" "$prefix/licenses/expat-COPYING.txt"
cp "$md4c/debian/copyright" "$prefix/licenses/md4c-copyright.txt"
cp "$md4c/LICENSE.md" "$prefix/licenses/md4c-LICENSE.txt"
cp "$libzip/debian/copyright" "$prefix/licenses/libzip-copyright.txt"
cp "$libzip/LICENSE" "$prefix/licenses/libzip-LICENSE.txt"
cp "$uchardet/debian/copyright" "$prefix/licenses/uchardet-copyright.txt"
cp "$uchardet/COPYING" "$prefix/licenses/uchardet-COPYING.txt"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/licenses/zlib-copyright.txt"
echo "Gumbo $gumbo_version, Expat $expat_version, md4c $md4c_version, libzip $zip_version, uchardet $uchardet_version, zlib $zlib_version" >"$prefix/VERSIONS"
date -u +%FT%TZ >"$stamp"
say "Gumbo $gumbo_version, Expat $expat_version, md4c $md4c_version, libzip $zip_version and uchardet $uchardet_version for Windows are ready"
echo "$prefix"
