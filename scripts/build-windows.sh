#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# build-windows.sh [CMAKE-OPTION]...
# Builds Словоплет for 64-bit Windows on this Debian machine and packs it the
# two ways Windows users take it: build-windows/slovoplet-<version>-win64.zip
# and build-windows/slovoplet-<version>-win64-setup.exe. Qt for Windows is
# made from Debian's source the first time and cached (scripts/build-windows-qt.sh),
# and so are the document converter's parsers (scripts/build-windows-parsers.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh windows
qt=$(bash scripts/build-windows-qt.sh)
parsers=$(bash scripts/build-windows-parsers.sh)

# pkg-config sees the parsers built for Windows, never the machine's own;
# the benchmarks, which Google Benchmark has no MinGW build for, are Linux's.
PKG_CONFIG_LIBDIR=$parsers/lib/pkgconfig cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH="$qt;$parsers" \
    -DSLOVOPLET_BUILD_BENCHMARKS=OFF "$@"
cmake --build build-windows --parallel "$(nproc)"
(cd build-windows && cpack -G ZIP && cpack -G NSIS)
