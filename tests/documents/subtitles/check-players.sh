#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Converted subtitles as a player reads them: ffmpeg decodes the converted
# ass, sub and srt (this one from Windows-1250), in both directions, and
# finds as many events as in the input.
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
iconv -f UTF-8 -t WINDOWS-1250 "$fixtures/film.sr-Latn.srt" >"$work/film.windows-1250.srt"
check "$work/film.windows-1250.srt" cyrillic.srt
iconv -f UTF-8 -t WINDOWS-1251 "$fixtures/film.sr-Cyrl.srt" >"$work/film.windows-1251.srt"
check "$work/film.windows-1251.srt" latin.srt -l
