#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-package.sh OBJDUMP ZIP OUTPUT-DIR
# Unpacks the portable zip into OUTPUT-DIR/unpacked as a Windows user would
# and checks what is in it: the program with the Qt DLLs, the platform and
# style plugins, the MinGW runtime and the licences, every file stripped, and
# no DLL imported that neither the zip nor Windows itself has.
set -euo pipefail
objdump=$1 zip=$2 outdir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$outdir/unpacked"
mkdir -p "$outdir/unpacked"
unzip -q "$zip" -d "$outdir/unpacked"
top=$(find "$outdir/unpacked" -mindepth 1 -maxdepth 1)
[ "$(wc -l <<<"$top")" = 1 ] && [ -d "$top" ] || fail "the zip does not hold one folder"
ln -sfn "$top" "$outdir/program"

for file in slovoplet.exe slovoplet-cli.exe slovoplet-convert.exe Qt5Network.dll Qt5Core.dll Qt5Gui.dll Qt5Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll LICENSE.txt \
    licenses/README.txt; do
    [ -f "$top/$file" ] || fail "$file is not in the zip"
done
# The licences of what ships beside the program, found by what they say.
for text in 'GNU LESSER GENERAL PUBLIC LICENSE' 'GNU GENERAL PUBLIC LICENSE' \
    'GCC RUNTIME LIBRARY EXCEPTION' 'mingw-w64-libraries/winpthreads' \
    'apt-get source qtbase-opensource-src=' 'Apache License' 'libzip' 'Jean-loup Gailly' \
    'Martin Mitáš' 'MOZILLA PUBLIC LICENSE'; do
    grep -rqF "$text" "$top/licenses" || fail "no licence in the zip says $text"
done

# What every Windows since 7 has in System32.
windows_dlls=" $(echo advapi32.dll comdlg32.dll d3d11.dll dnsapi.dll dwmapi.dll dxgi.dll gdi32.dll imm32.dll iphlpapi.dll kernel32.dll \
    msvcrt.dll mpr.dll netapi32.dll ole32.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll \
    userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll) "
shipped=" $(find "$top" -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]' | tr '\n' ' ') "
while IFS= read -r -d '' binary; do
    headers=$("$objdump" -p -h "$binary")
    ! grep -q '\.debug_' <<<"$headers" || fail "${binary#"$top"/} is not stripped"
    while read -r dll; do
        key=${dll,,}
        [[ $shipped == *" $key "* || $windows_dlls == *" $key "* ]] ||
            fail "${binary#"$top"/} imports $dll, which neither the zip nor Windows has"
    done < <(awk '/DLL Name:/ { print $3 }' <<<"$headers")
done < <(find "$top" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
# The command line is a console program and links Qt Core alone.
cli_headers=$("$objdump" -p "$top/slovoplet-cli.exe")
grep -Eq '^Subsystem[[:space:]]+00000003[[:space:]]+\(Windows CUI\)' <<<"$cli_headers" ||
    fail "slovoplet-cli.exe is not a console program"
grep -q 'DLL Name: Qt5Core.dll' <<<"$cli_headers" || fail "slovoplet-cli.exe does not link Qt Core"
! grep -Eq 'DLL Name: Qt5(Gui|Widgets)' <<<"$cli_headers" || fail "slovoplet-cli.exe links a GUI library"
# The file managers' converter is a GUI program: no console window opens
# when Explorer starts it.
grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' \
    <<<"$("$objdump" -p "$top/slovoplet-convert.exe")" || fail "slovoplet-convert.exe is not a GUI program"
echo "PASS: the zip holds the programs and everything they load"
