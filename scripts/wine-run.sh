#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# wine-run.sh WINE-PREFIX PROGRAM.exe [ARGUMENT]...
# Runs a Windows program of the Windows build under Wine, the way CTest runs
# the Windows builds of the tests: in the build's own Wine prefix (made on
# first use, never in the user's home), on the X server of $DISPLAY, with the
# Qt and MinGW runtime DLLs of the build on Wine's search path.
set -euo pipefail
prefix=$1
shift

command -v wine >/dev/null && [ -x /usr/lib/wine/wine64 ] ||
    { echo "wine-run: 64-bit Wine is missing (install wine, wine64)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "wine-run: no X server (DISPLAY is not set)" >&2; exit 1; }

export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    wineboot --init >/dev/null 2>&1
    # The prefix goes on setting itself up after wineboot returns.
    wineserver -w
fi
# A Qt Test suite logs to the Windows debugger rather than to Wine's console:
# its log goes to a file, printed when it ends. Any other program becomes
# this process, so that its process id is the one that started it.
# grep reads all of objdump's output: with -q it would stop at the first
# match, and objdump's broken pipe would fail the test under pipefail.
if ! x86_64-w64-mingw32-objdump -p "$1" 2>/dev/null | grep 'DLL Name: Qt5Test.dll' >/dev/null; then
    exec wine "$@"
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
wine "$@" -o "$log,txt" || status=$?
cat "$log"
exit "$status"
