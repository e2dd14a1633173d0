#!/usr/bin/env bash
# extract-icon.sh WINDRES MINGW-GCC WRESTOOL RESOURCE-SCRIPT OUTPUT-DIR
# Compiles the program's resource script as the Windows build does, links it
# into a tiny GUI executable, and extracts the icon group "ICON" from that
# executable again as OUTPUT-DIR/icon.ico.
set -euo pipefail
windres=$1 gcc=$2 wrestool=$3 script=$4 outdir=$5
mkdir -p "$outdir"

"$windres" --include-dir "$(dirname "$script")" --input "$script" --output "$outdir/resource.o"
printf 'int main(void) { return 0; }\n' >"$outdir/tiny.c"
"$gcc" -mwindows "$outdir/tiny.c" "$outdir/resource.o" -o "$outdir/tiny.exe"

"$wrestool" --list "$outdir/tiny.exe"
"$wrestool" --extract --type=14 --name=ICON --language=0 --output="$outdir/icon.ico" "$outdir/tiny.exe"
[ -s "$outdir/icon.ico" ] || { echo "FAIL: no language-neutral icon group named ICON" >&2; exit 1; }
