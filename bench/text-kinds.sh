#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# text-kinds.sh SLOVOPLET-CLI OUT-DIR MEGABYTES LATIN-TEXT
# Every kind of text that the benchmarks set the vector levels on, MEGABYTES
# of each in OUT-DIR: those of text-kinds.py, then cyrillic.txt (LATIN-TEXT,
# real text or prose, converted by the scalar pass) and mixed.txt (its lines
# in turn in Latin and in Cyrillic, a mix of scripts line by line).
set -euo pipefail
cli=$1 out=$2 megabytes=$3 latin=$4
here=$(dirname "$(realpath "$0")")
/usr/bin/python3 "$here/text-kinds.py" "$out" "$megabytes"
bytes=$((megabytes * 1000 * 1000))
cut_to_size() { head -c "$bytes" "$1" | head -n -1; } # FILE: its whole lines up to MEGABYTES
cut_to_size "$latin" >"$out/latin.part"
SLOVOPLET_VECTOR_LEVEL=scalar "$cli" "$out/latin.part" >"$out/cyrillic.part"
cut_to_size "$out/cyrillic.part" >"$out/cyrillic.txt"
paste -d '\n' "$out/latin.part" "$out/cyrillic.part" | awk 'NR % 4 == 1 || NR % 4 == 0' >"$out/mixed.part"
cut_to_size "$out/mixed.part" >"$out/mixed.txt"
rm "$out/latin.part" "$out/cyrillic.part" "$out/mixed.part"
