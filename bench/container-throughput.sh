#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# container-throughput.sh SLOVOPLET-CLI [WORK-DIR] [LINES]
# Converts two Word documents laid out as Word lays one out (a paragraph's
# words cut into runs of their own formatting, a language on each run): a
# thesis of some 50 MB, 5 MB of text with pictures, and a book of 40 MB of
# text alone, a long novel's worth; then a workbook whose shared strings
# are 50 MB of text, plain and rich, and a lecture's slide deck with
# pictures. Each time is set beside that of `unzip -p` of the same file to
# /dev/null, which only inflates it; then the peak memory of the conversion
# beside the size of its text member. The text is the lines of LINES (real
# text, say) or else a few lines of prose, repeated; the pictures are random
# bytes, as incompressible as photographs. The best of three runs of each.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/dev/shm/slovoplet-bench}
lines=${3:-}
source_dir=$(dirname "$(realpath "$0")")/..
for tool in unzip /usr/bin/time /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (unzip, time, python3)" >&2; exit 1; }
done
mkdir -p "$work"

make_document() { # KIND PATH TEXT-MB PICTURES
    /usr/bin/python3 "$source_dir/bench/make-office-document.py" "$@" "$lines"
}

best() { # COMMAND...: the shortest wall time of three runs
    local shortest= start end time
    for _ in 1 2 3; do
        start=$(date +%s%N)
        "$@"
        end=$(date +%s%N)
        time=$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')
        if [ -z "$shortest" ] || awk -v a="$time" -v b="$shortest" 'BEGIN { exit !(a < b) }'; then
            shortest=$time
        fi
    done
    echo "$shortest"
}
baseline=$(/usr/bin/time -f %M "$cli" --version 2>&1 >/dev/null | tail -n 1)
measure() { # NAME KIND TEXT-MB PICTURES TEXT-MEMBERS
    local document=$work/$1.$2 size member unzipped converted peak
    make_document "$2" "$document" "$3" "$4"
    inflate() { unzip -p "$document" >/dev/null; }
    convert() { "$cli" -o "$work/$1-cyr.$2" "$document"; }
    size=$(stat -c %s "$document")
    member=$(unzip -l "$document" "$5" | tail -n 1 | awk '{ print $1 }')
    unzipped=$(best inflate)
    converted=$(best convert "$1" "$2")
    peak=$(/usr/bin/time -f %M "$cli" -o "$work/$1-cyr.$2" "$document" 2>&1 >/dev/null | tail -n 1)
    awk -v name="$1" -v s="$size" -v m="$member" -v u="$unzipped" -v c="$converted" \
        -v p="$peak" -v b="$baseline" 'BEGIN {
        printf "%-7s %3.0f MB, text member %4.1f MB: unzip -p %.3f s, slovoplet-cli %.3f s, " \
               "ratio %.2f; peak memory %.1f MB (%.1f MB at rest)\n",
               name, s / 1e6, m / 1e6, u, c, c / u, p / 1024, b / 1024 }'
}
measure thesis docx 5 16 word/document.xml
measure book docx 40 0 word/document.xml
measure budget xlsx 50 0 xl/sharedStrings.xml
measure lecture pptx 2 12 'ppt/slides/*.xml'
