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
# Seven rounds of each, in turn; the shortest time of each, and the median
# ratio to slovoplet-cli of the rounds.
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

seconds() { # COMMAND...: its wall time
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}
# Runs each command in turn, seven rounds, so that what else the machine
# does weighs on all alike; prints each one's shortest time, and the median
# of each round's ratio to the first.
compare() { # NAME COMMAND-1 COMMAND-2...
    local name=$1 round command times=() labels=()
    shift
    for command in "$@"; do
        case ${command%% *} in
            cli_each) labels+=("slovoplet-cli -o, a process a file,") ;;
            convert_selection) labels+=("slovoplet-convert, one process,") ;;
            convert_each) labels+=("slovoplet-convert, a process a file,") ;;
        esac
    done
    for round in 1 2 3 4 5 6 7; do
        for command in "$@"; do
            times+=("$(seconds $command)")
        done
    done
    local count=$# column line="$name:" shortest ratio
    for ((column = 0; column < count; column++)); do
        shortest=$(for ((round = 0; round < 7; round++)); do
            echo "${times[round * count + column]}"; done | sort -n | head -n 1)
        [ "$column" -eq 0 ] || line+=";"
        line+=" ${labels[column]} $shortest s"
        if [ "$column" -gt 0 ]; then
            ratio=$(for ((round = 0; round < 7; round++)); do
                awk -v a="${times[round * count + column]}" -v b="${times[round * count]}" \
                    'BEGIN { printf "%.2f\n", a / b }'; done | sort -n | sed -n 4p)
            line+=" ($ratio)"
        fi
    done
    echo "$line"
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

one=$work/one/teza.docx
compare "docx $(($(stat -c %s "$one") / 1000000)) MB" "cli_each $one" "convert_selection $one"
compare "${#small[@]} small files" "cli_each ${small[*]}" "convert_selection ${small[*]}" \
    "convert_each ${small[*]}"
