#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# stream.sh SLOVOPLET-CLI WORK-DIR
# Streams more than 1 GiB of Serbian text through the converter in a pipe and
# checks the output's length and checksum against the conversion of its
# pieces, and that the peak memory is that of a 10 MB stream.
set -euo pipefail
cli=$1 work=$2
mkdir -p "$work"

# About a megabyte of prose with stray bytes; it ends in a line break, so that
# the pieces convert alike one by one or joined, while the converter's blocks
# cut them anywhere.
piece=$work/piece.txt
line='Džon i Ljubica, njihov đak: šećer, čaša, žaba. LJUBAV shvatiti, Yugoslavija.'
for _ in $(seq 13000); do printf '%s\n' "$line"; done >"$piece"
printf 'nj\xff\xc5\0\r\n' >>"$piece"
"$cli" "$piece" >"$piece.cyr"

repeat() { # FILE COUNT
    for ((i = 0; i < $2; i++)); do cat "$1"; done
}
# STREAM-BYTES: prints the peak memory in KiB and checks the output.
stream() {
    local count=$(($1 / $(stat -c %s "$piece") + 1))
    local expected got
    expected=$(repeat "$piece.cyr" "$count" | cksum)
    got=$(repeat "$piece" "$count" | /usr/bin/time -f %M -o "$work/peak" "$cli" | cksum)
    [ "$got" = "$expected" ] || { echo "FAIL: $1-byte stream gives cksum $got, expected $expected" >&2; exit 1; }
    echo "  $count pieces: cksum and length $got" >&2
    cat "$work/peak"
}

small=$(stream $((10 * 1000 * 1000)))
large=$(stream $((1024 * 1024 * 1024 + 1)))
echo "peak memory: 10 MB stream ${small} KiB, 1 GiB stream ${large} KiB"
[ "$large" -le $((small + 4096)) ] || { echo "FAIL: peak memory grows with the input" >&2; exit 1; }
echo "PASS: stream"
