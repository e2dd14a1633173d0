#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# convert-throughput.sh SLOVOPLET-CLI SLOVOPLET-CONVERT [WORK-DIR]
# What converting from the file manager costs beside the command line, start
# and all, in an X server (run it under xvfb-run): a Word document of some
# 50 MB (5 MB of text, pictures), and 100 small documents (a page of text,
# a subtitle, a catalogue, a web page, each 25 times). slovoplet-cli -o
# converts each file in a process of its own; slovoplet-convert takes the
# selection in one process, as Send To passes it, and in one process a
# file started together, as Explorer starts them, which join the first.
# slovoplet-convert's time runs until the last copy is whole: what it does
# after (its dialog, the half second it waits for more files) is no work.
# The best of three runs of each.
set -euo pipefail
cli=$(realpath "$1")
convert=$(realpath "$2")
work=${3:-/dev/shm/slovoplet-convert-bench}
source_dir=$(dirname "$(realpath "$0")")/..
[ -n "${DISPLAY:-}" ] || { echo "no X server: run it under xvfb-run" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/one" "$work/many" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

/usr/bin/python3 "$source_dir/bench/make-office-document.py" docx "$work/one/teza.docx" 5 16
small=()
for number in $(seq -w 1 25); do
    printf 'Ljubav, džep i čvor: njegov đak je ušao u šumu.\n%.0s' $(seq 60) > "$work/many/pismo$number.txt"
    printf '%s\n' 1 '00:00:01,000 --> 00:00:02,000' 'Njegov đak je ušao u šumu.' '' > "$work/many/titl$number.srt"
    printf 'msgid "Open"\nmsgstr "Otvori džep"\n\n%.0s' $(seq 40) > "$work/many/prevod$number.po"
    printf '<p title="Zdravo">Ljubav, <b>džep</b> i čvor.</p>\n%.0s' $(seq 40) > "$work/many/strana$number.html"
done
mapfile -t small < <(find "$work/many" -maxdepth 1 -type f | sort)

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
copies_of() { # FILE...: the Cyrillic copies their conversion makes
    local file
    for file in "$@"; do
        echo "${file%.*} (ћирилица).${file##*.}"
    done
}
# Waits until every copy is whole: each is renamed into place at its end,
# over the empty file that reserved its name.
wait_for_copies() {
    local copy
    while IFS= read -r copy; do
        until [ -s "$copy" ]; do sleep 0.005; done
    done
}
cli_each() {
    local file
    for file in "$@"; do
        "$cli" -o "${file%.*} (ћирилица).${file##*.}" "$file"
    done
}
convert_selection() {
    copies_of "$@" | tr '\n' '\0' | xargs -0 rm -f
    "$convert" "$@" &
    copies_of "$@" | wait_for_copies
    kill $! 2>/dev/null || true
    wait $! 2>/dev/null || true
}
convert_each() {
    local file pids=()
    copies_of "$@" | tr '\n' '\0' | xargs -0 rm -f
    for file in "$@"; do
        "$convert" "$file" &
        pids+=($!)
    done
    copies_of "$@" | wait_for_copies
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
}

report() { # NAME CLI-TIME SELECTION-TIME EACH-TIME
    awk -v name="$1" -v c="$2" -v s="$3" -v e="$4" 'BEGIN {
        printf "%-18s slovoplet-cli -o %.3f s; slovoplet-convert, one process %.3f s (%.2f), " \
               "a process a file %.3f s (%.2f)\n", name, c, s, s / c, e, e / c }'
}
cli_time=$(best cli_each "$work/one/teza.docx")
selection_time=$(best convert_selection "$work/one/teza.docx")
report "docx $(($(stat -c %s "$work/one/teza.docx") / 1000000)) MB" "$cli_time" "$selection_time" "$selection_time"
cli_time=$(best cli_each "${small[@]}")
selection_time=$(best convert_selection "${small[@]}")
each_time=$(best convert_each "${small[@]}")
report "${#small[@]} small files" "$cli_time" "$selection_time" "$each_time"
