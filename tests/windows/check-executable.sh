#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-executable.sh OBJDUMP WRESTOOL PROGRAM.EXE VERSION OUTPUT-DIR [DESCRIPTION]
# Reads a real GUI program (slovoplet.exe, slovoplet-convert.exe) as Windows
# sees it: a 64-bit program of the GUI subsystem (no console window), with
# the version resource that Explorer's Properties show, its FileDescription
# DESCRIPTION (Словоплет), and the icon group "ICON", which goes to
# OUTPUT-DIR/icon.ico for the icon suite to take apart.
set -euo pipefail
objdump=$1 wrestool=$2 exe=$3 version=$4 outdir=$5 description=${6:-Словоплет}
mkdir -p "$outdir"
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$("$objdump" -p "$exe")
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit PE file"
grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' <<<"$headers" ||
    fail "not a Windows GUI program: $(grep Subsystem <<<"$headers")"

"$wrestool" --list "$exe"
"$wrestool" --extract --type=14 --name=ICON --language=0 --output="$outdir/icon.ico" "$exe"
[ -s "$outdir/icon.ico" ] || fail "no language-neutral icon group named ICON"

# The version resource's strings are UTF-16: each name (after a few bytes of
# lengths), NULs, its value.
"$wrestool" --extract --raw --type=16 --output="$outdir/version.res" "$exe"
[ -s "$outdir/version.res" ] || fail "no version resource"
strings=$(iconv -c -f UTF-16LE -t UTF-8 "$outdir/version.res" | tr '\0' '\n')
for entry in "ProductName=Словоплет" "FileVersion=$version" "ProductVersion=$version" \
    "OriginalFilename=${exe##*/}" "FileDescription=$description"; do
    name=${entry%%=*} value=${entry#*=}
    grep -A3 "$name\$" <<<"$strings" | grep -qx "$value" || fail "version resource lacks $name = $value"
done
# The Serbian Cyrillic block (0x281A, Unicode) leads; Windows shows its
# FileDescription in Task Manager and on the taskbar.
first_block=$(grep -Eom1 '[0-9A-Fa-f]{4}04B0$' <<<"$strings")
[ "$first_block" = 281A04B0 ] || fail "the first block is $first_block, not Serbian Cyrillic 281A04B0"
first_description=$(awk '/FileDescription$/ { while ((getline) > 0 && $0 == "") {}; print; exit }' <<<"$strings")
[ "$first_description" = "$description" ] ||
    fail "the first FileDescription is $first_description, not $description"
grep -q '^https://' <<<"$strings" || fail "version resource lacks the web address"
echo "PASS: $exe is a Windows GUI program with its icon and version"
