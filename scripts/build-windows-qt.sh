#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# build-windows-qt.sh
# Makes Qt 5 (qtbase) for 64-bit Windows with Debian's MinGW-w64, from
# Debian's own source package of the Qt that this machine has, and prints the
# folder it is installed in. The result is cached outside the source tree,
# keyed by Qt's version and the configure options, and reused when it is
# complete; an interrupted build is thrown away and made again.
#
# Needs: dpkg-dev (apt-get source), g++-mingw-w64-x86-64-posix, make, xz-utils.
# The machine's own apt configuration is left alone: the source is fetched
# through a private sources list, lists folder and cache.
set -euo pipefail

say() { echo "windows-qt: $*" >&2; }
. "$(dirname "$0")/debian-source.sh"
die() { say "error: $*"; exit 1; }

for tool in apt-get dpkg-source x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix make; do
    command -v "$tool" >/dev/null || die "$tool is missing (install dpkg-dev, g++-mingw-w64-x86-64-posix, make)"
done

version=$(dpkg-query -W -f='${source:Upstream-Version}' qtbase5-dev 2>/dev/null) ||
    die "qtbase5-dev is not installed; its version names the Qt to build"
version=${version%%+*}

configure_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -platform linux-g++
    -opensource -confirm-license -release
    -nomake examples -nomake tests
    -no-opengl -no-pkg-config -no-dbus -no-icu -no-openssl
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    -no-feature-sql
    # Debian's source leaves out the Wintab headers that tablet events need.
    -no-feature-tabletevent
)
options_key=$(printf '%s\n' "${configure_options[@]}" | sha256sum | cut -c1-12)

cache_root=${SLOVOPLET_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/slovoplet}
prefix=$cache_root/qt-$version-mingw-w64-$options_key
stamp=$prefix/.slovoplet-complete

if [ -f "$stamp" ] && [ -x "$prefix/bin/qmake" ] && [ -f "$prefix/lib/cmake/Qt5/Qt5Config.cmake" ]; then
    say "using the cached Qt $version in $prefix"
    echo "$prefix"
    exit 0
fi
if [ -e "$prefix" ]; then
    say "the cache in $prefix is incomplete; building it again"
    rm -rf "$prefix"
fi

jobs=$(nproc)
mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
log=$prefix.log
: >"$log"
say "building Qt $version for Windows in $work (log: $log)"

# Toolchain names without a suffix, pointing at the POSIX-thread MinGW that
# std::thread and Qt's threading need, whatever the machine's alternatives say.
mkdir -p "$work/bin"
for tool in gcc g++ c++; do
    ln -s "$(command -v x86_64-w64-mingw32-$tool-posix)" "$work/bin/x86_64-w64-mingw32-$tool"
done
export PATH=$work/bin:$PATH

say "stage 1/4: downloading Debian's source of qtbase $version"
fetch_debian_source "$work" qtbase-opensource-src "$log" ||
    die "apt-get source qtbase-opensource-src failed (no network to deb.debian.org?); see $log"
source_dir=$(find "$work" -maxdepth 1 -type d -name "qtbase-opensource-src-$version*" | head -n 1)
[ -n "$source_dir" ] || die "the downloaded source is not Qt $version; see $log"

say "stage 2/4: configuring"
mkdir -p "$work/build"
(cd "$work/build" && "$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" >>"$log" 2>&1) ||
    die "configure failed; see $log"

say "stage 3/4: compiling with $jobs jobs (a few minutes on many cores, about 20 on two)"
(cd "$work/build" && make -j"$jobs" >>"$log" 2>&1) &
make_pid=$!
# A line of progress a minute, from beside the build, which is waited for
# itself: the script goes on the moment it ends. (Its standard output, which
# the caller reads for the prefix, is not the loop's to hold open.)
while sleep 60; do
    say "  still compiling: $(find "$work/build" -name '*.obj' -o -name '*.o' | wc -l) object files so far"
done >/dev/null &
progress_pid=$!
make_status=0
wait "$make_pid" || make_status=$?
kill "$progress_pid" 2>/dev/null || true
[ "$make_status" -eq 0 ] || die "the build failed; see $log"

say "stage 4/4: installing into $prefix"
(cd "$work/build" && make install >>"$log" 2>&1) || die "make install failed; see $log"
date -u +%FT%TZ >"$stamp"
say "Qt $version for Windows is ready"
echo "$prefix"
