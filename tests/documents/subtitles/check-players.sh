#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Converted subtitles as a player reads them: ffmpeg decodes the converted
# ass, sub and srt (this one from Windows-1250 and Windows-1251), in both
# directions, and finds as many events as in the input.
#
# Usage: check-players.sh SLOVOPLET-CLI FIXTURES WORK-FOLDER
set -euo pipefail

cli=$1
fixtures=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

events() { # FILE: the number of subtitle events ffmpeg reads in it
    ffprobe -v error -select_streams s -count_packets -show_entries stream=nb_read_packets \
        -of csv=p=0 "$1"
}

check() { # INPUT CONVERTED-NAME [OPTION]...
    local input=$1 name=$2 output=$work/$2
    shift 2
    "$cli" "$@" -o "$output" "$input"
    ffmpeg -v error -i "$output" -map 0 -c:s ass -f null - 2>"$output.log" || {
        echo "ffmpeg cannot read $output:"; cat "$output.log"; exit 1
    }
    [ ! -s "$output.log" ] || { echo "ffmpeg complains of $output:"; cat "$output.log"; exit 1; }
    local before after
    before=$(events "$input")
    after=$(events "$output")
    [ -n "$before" ] && [ "$before" -gt 0 ] || { echo "ffmpeg finds no events in $input"; exit 1; }
    [ "$before" = "$after" ] || { echo "$input: $before events, $output: $after"; exit 1; }
    echo "$name: $after events"
}

check "$fixtures/film.sr-Latn.ass" cyrillic.ass
check "$fixtures/film.sr-Cyrl.ass" latin.ass -l
check "$fixtures/film.sr-Latn.sub" cyrillic.sub
check "$fixtures/film.sr-Cyrl.sub" latin.sub -l
check "$fixtures/film.windows-1250.srt" cyrillic.srt
check "$fixtures/film.windows-1251.srt" latin.srt -l
# Decoded from Windows-1250, the subtitle is its UTF-8 twin behind a mark.
printf '\357\273\277' | cat - "$fixtures/film.sr-Cyrl.srt" | cmp - "$work/cyrillic.srt"
printf '\357\273\277' | cat - "$fixtures/film.sr-Latn.srt" | cmp - "$work/latin.srt"
