#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cli-throughput.sh SLOVOPLET-CLI [WORK-DIR] [REAL-TEXT] [DISK-DIR]
# Converts 256 MB of Serbian prose in the Latin script from a file on a tmpfs
# into a file beside it, and sets the time beside the floor of a converter
# (bench_io_floor, built beside the program: the same reads and an output of
# the same size written from memory) and beside `cat`, which copies file to
# file inside the kernel; the same for REAL-TEXT (real messages shuffled,
# bench/real-text.sh, which a branch predictor cannot learn as it learns the
# repeated prose) and for 256 MB of each kind of text that bench/text-kinds.sh
# makes, at each vector level; then the prose (or REAL-TEXT) from a file in
# DISK-DIR, a folder on a disk, into a file beside it. Then `uconv -x` and `sed -f`
# with the same 70 replacements, taken from the program's own letter table
# with its pairs first, on a 16 MB slice with their time scaled up; all
# three outputs of that slice must be byte-identical. Then the peak memory
# of a 10 MB and a 2 GiB stream through a pipe. Last the document formats,
# on the prose or on the lines of REAL-TEXT, laid out as each format
# (Markdown and LaTeX among them), srt and html in Windows-1250 against
# their UTF-8 figures, and text -k with lists of 1,000 kept words against
# text -k, in wall time and in processor time.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/dev/shm/slovoplet-bench}
floor=$(realpath "$(dirname "$cli")/../bench/bench_io_floor")
source_dir=$(dirname "$(realpath "$0")")/..
export LC_ALL=C.UTF-8
for tool in uconv sed /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (icu-devtools, sed, time)" >&2; exit 1; }
done
mkdir -p "$work"

# The table as "latin cyrillic" lines, in its own order.
table=$work/table
sed -n "s/^ *{ u\"\([^\"]*\)\", u'\([^']*\)' },\$/\1 \2/p" \
    "$source_dir/transliteration/lettermap.h" >"$table"
[ "$(wc -l <"$table")" -eq 70 ] || { echo "could not read the 70 entries of the letter table" >&2; exit 1; }
while read -r latin cyrillic; do printf '%s > %s ;\n' "$latin" "$cyrillic"; done <"$table" >"$work/rules.icu"
while read -r latin cyrillic; do printf 's/%s/%s/g\n' "$latin" "$cyrillic"; done <"$table" >"$work/rules.sed"

# Whole lines of prose, doubled up to 256 MB.
prose=$work/prose.txt
if [ ! -f "$prose" ]; then
    cat >"$prose.part" <<'TEXT'
Ljubičasta šljiva u džepu, njen đak i čaša ćudljive žute džezve. Njegoš je pisao o ljudima koji žele da žive slobodno; Đorđe i Ljiljana Džaković čuvaju njivu pored Drine, gde se čuje šum vode i cvrkut ptica.
Naš čika Živojin ćuti, ali njegove oči govore: „Ljubav je jača od straha, a znanje od sile!“ U Čačku, Šapcu i Nišu deca uče ćirilicu i latinicu – oba pisma su naša.
Džemper od meke vune, šešir, čizme i šal čekaju zimu. Ćevapi sa lukom? Naravno, i čaj od nane, 2 šolje.
TEXT
    while [ "$(stat -c %s "$prose.part")" -lt $((256 * 1000 * 1000)) ]; do
        cat "$prose.part" "$prose.part" >"$prose.double" && mv "$prose.double" "$prose.part"
    done
    head -c $((256 * 1000 * 1000)) "$prose.part" | head -n -1 >"$prose"
    rm "$prose.part"
fi
slice=$work/slice.txt
head -c $((16 * 1000 * 1000)) "$prose" | head -n -1 >"$slice"

seconds() { # COMMAND...: runs it and prints its wall time in seconds
    local start end
    start=$(date +%s%N)
    "$@"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}
into() { local out=$1; shift; "$@" >"$out"; }

best() { # COMMAND...: the shortest wall time of three runs
    local a b c
    a=$(seconds "$@") b=$(seconds "$@") c=$(seconds "$@")
    printf '%s\n%s\n%s\n' "$a" "$b" "$c" | sort -n | head -n 1
}
processor_seconds() { # OUT COMMAND...: runs it into OUT and prints its user and system time
    local out=$1
    shift
    /usr/bin/time -f '%U %S' -o "$work/processor" "$@" >"$out"
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/processor"
}
best_processor() { # OUT COMMAND...: the least processor time of three runs
    local a b c
    a=$(processor_seconds "$@") b=$(processor_seconds "$@") c=$(processor_seconds "$@")
    printf '%s\n%s\n%s\n' "$a" "$b" "$c" | sort -n | head -n 1
}
ratio() { awk -v a="$1" -v b="$2" -v s="${3:-1}" 'BEGIN { printf "%.2f\n", a * s / b }'; }

# throughput LABEL FILE [OUT-DIR]: slovoplet-cli at every level against the
# floor and cat, the outputs in OUT-DIR (the work folder unless given)
throughput() {
    local label=$1 file=$2 dir=${3:-$work} out_size floor_time cat_time level time
    "$cli" "$file" >"$dir/out.cli"
    out_size=$(stat -c %s "$dir/out.cli")
    floor_time=$(best "$floor" "$file" "$dir/out.floor" "$out_size")
    cat_time=$(best into "$dir/out.cat" cat "$file")
    echo "$label: input $(stat -c %s "$file") bytes, output $out_size bytes; floor $floor_time s, cat $cat_time s"
    for level in scalar sse4.1 avx2; do
        time=$(SLOVOPLET_VECTOR_LEVEL=$level best into "$dir/out.level" "$cli" "$file")
        cmp -s "$dir/out.level" "$dir/out.cli" || { echo "$level gives other bytes" >&2; exit 1; }
        echo "  $level: $time s; / floor $(ratio "$time" "$floor_time"), / cat $(ratio "$time" "$cat_time")"
    done
    rm -f "$dir/out.cli" "$dir/out.floor" "$dir/out.cat" "$dir/out.level"
}
throughput "prose" "$prose"
latin=${3:-$prose}
[ -n "${3:-}" ] && throughput "real text" "$3"
bash "$source_dir/bench/text-kinds.sh" "$cli" "$work/kinds" 256 "$latin"
for kind in "$work"/kinds/*.txt; do throughput "$(basename "$kind" .txt)" "$kind"; done
if [ -n "${4:-}" ]; then
    mkdir -p "$4"
    cp "$latin" "$4/latin.txt"
    throughput "$(basename "$latin") on disk" "$4/latin.txt" "$4"
    rm "$4/latin.txt"
fi

size=$(stat -c %s "$prose")
scale=$(awk -v a="$size" -v b="$(stat -c %s "$slice")" 'BEGIN { printf "%.3f\n", a / b }')
cli_time=$(seconds into "$work/out.cli" "$cli" "$prose")
uconv_time=$(seconds into "$work/slice.uconv" uconv -f utf-8 -t utf-8 -x "$(cat "$work/rules.icu")" "$slice")
sed_time=$(seconds into "$work/slice.sed" sed -f "$work/rules.sed" "$slice")
"$cli" "$slice" >"$work/slice.cli"
cmp "$work/slice.cli" "$work/slice.uconv" || { echo "uconv's output differs" >&2; exit 1; }
cmp "$work/slice.cli" "$work/slice.sed" || { echo "sed's output differs" >&2; exit 1; }
echo "uconv / slovoplet-cli: $(ratio "$uconv_time" "$cli_time" "$scale")"
echo "sed / slovoplet-cli:   $(ratio "$sed_time" "$cli_time" "$scale")"

peak() { # BYTES: the converter's peak memory in KiB for a pipe of that many bytes
    local count=$(($1 / $(stat -c %s "$slice") + 1))
    for ((i = 0; i < count; i++)); do cat "$slice"; done | head -c "$1" |
        /usr/bin/time -f %M -o "$work/peak" "$cli" >/dev/null
    cat "$work/peak"
}
echo "peak memory: 10 MB pipe $(peak $((10 * 1000 * 1000))) KiB, 2 GiB pipe $(peak $((2 * 1024 * 1024 * 1024))) KiB"

# The document formats, each on 64 MB of the lines laid out as that format
# (LINES repeated as often as that takes), against the plain conversion of
# the same bytes as text; the best of three runs of each, as a run of a
# tenth of a second is easily disturbed.
lines=$work/lines.txt
if [ -n "${3:-}" ]; then
    : >"$lines.part"
    while [ "$(stat -c %s "$lines.part")" -lt $((64 * 1000 * 1000)) ]; do cat "$3" >>"$lines.part"; done
    head -c $((64 * 1000 * 1000)) "$lines.part" | head -n -1 >"$lines"
    rm "$lines.part"
else
    head -c $((64 * 1000 * 1000)) "$prose" | head -n -1 >"$lines"
fi
sed 's/[\\"]/\\&/g; s/.*/msgid "x"\nmsgstr "&"\n/' "$lines" >"$work/lines.po"
# Markup characters escaped, and the control characters that XML forbids
# taken out.
LC_ALL=C tr -d '\000-\010\013\014\016-\037' <"$lines" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' >"$work/lines.escaped"
{ echo '<!DOCTYPE html><html lang="sr-Latn"><body>'; sed 's/.*/<p title="naslov">&<\/p>/' "$work/lines.escaped"; echo '</body></html>'; } >"$work/lines.html"
{ echo '<?xml version="1.0" encoding="UTF-8"?><book xml:lang="sr-Latn">'; sed 's/.*/<p>&<\/p>/' "$work/lines.escaped"; echo '</book>'; } >"$work/lines.xml"
awk '{ printf "%d\n00:00:01,000 --> 00:00:02,000\n%s\n\n", NR, $0 }' "$lines" >"$work/lines.srt"
# A README and a thesis of 64 MB: a heading every 20 lines, paragraphs,
# list items with code and a link; a section with a label every 20 lines,
# paragraphs with emphasis and a reference, TeX's special characters
# escaped.
awk '{ if (NR % 20 == 1) printf "## %s\n\n", $0
       else if (NR % 5 == 0) printf "- %s `kod` [veza](https://example.org/a \"naslov\")\n\n", $0
       else printf "%s\n\n", $0 }' "$lines" >"$work/lines.md.part"
head -c $((64 * 1000 * 1000)) "$work/lines.md.part" | head -n -1 >"$work/lines.md"
sed 's/[\\{}$%&#^_~]/\\&/g' "$lines" |
    awk '{ if (NR % 20 == 1) printf "\\section{%s}\\label{s%d}\n\n", $0, NR
           else printf "%s \\emph{kod} \\ref{s1}\n\n", $0 }' >"$work/lines.tex.part"
{ printf '\\documentclass{article}\n\\usepackage[serbian]{babel}\n\\begin{document}\n'
  head -c $((64 * 1000 * 1000 - 100)) "$work/lines.tex.part" | head -n -1
  printf '\\end{document}\n'; } >"$work/lines.tex"
rm "$work/lines.md.part" "$work/lines.tex.part"
{ printf 'WEBVTT\n\n'; awk '{ printf "00:00:01.000 --> 00:00:02.000\n%s\n\n", $0 }' "$lines"; } >"$work/lines.vtt"
format_ratio() { # LABEL FILE OPTION...: time of the format against plain text
    local label=$1 file=$2 plain formatted
    shift 2
    "$cli" "$@" "$file" >/dev/null || { echo "$label: the conversion fails" >&2; exit 1; }
    plain=$(best into "$work/out.plain" "$cli" -f text "$file")
    formatted=$(best into "$work/out.format" "$cli" "$@" "$file")
    echo "$label / plain conversion of the same bytes: $(ratio "$formatted" "$plain")"
}
format_ratio "text -k" "$lines" -k
format_ratio "po" "$work/lines.po" -f po
format_ratio "srt" "$work/lines.srt" -f srt
format_ratio "vtt" "$work/lines.vtt" -f vtt
format_ratio "xml" "$work/lines.xml" -f xml
format_ratio "html" "$work/lines.html" -f html
format_ratio "md" "$work/lines.md" -f md
format_ratio "tex" "$work/lines.tex" -f tex
# Their text goes through the rules of text -k, whose share this shows.
keep_ratio() { # LABEL FILE OPTION...: time of the format against text -k
    local label=$1 file=$2 kept formatted
    shift 2
    kept=$(best into "$work/out.plain" "$cli" -f text -k "$file")
    formatted=$(best into "$work/out.format" "$cli" "$@" "$file")
    echo "$label / text -k of the same bytes: $(ratio "$formatted" "$kept")"
}
keep_ratio "md" "$work/lines.md" -f md
keep_ratio "tex" "$work/lines.tex" -f tex
"$cli" "$lines" >"$work/lines.cyrillic"
format_ratio "text -l (back to Latin)" "$work/lines.cyrillic" -l
{
    printf '[Script Info]\nScriptType: v4.00+\n\n[Events]\n'
    printf 'Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n'
    sed 's/^/Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,/' "$lines"
} >"$work/lines.ass"
format_ratio "ass" "$work/lines.ass" -f ass
# Subtitles and pages in Windows-1250 (what it cannot hold left out), found
# by uchardet and by the <meta>, against the same format in UTF-8.
iconv -c -f UTF-8 -t WINDOWS-1250 "$work/lines.srt" >"$work/lines.windows-1250.srt" || true
sed '1s/<body>/<head><meta charset="windows-1250"><\/head><body>/' "$work/lines.html" |
    iconv -c -f UTF-8 -t WINDOWS-1250 >"$work/lines.windows-1250.html" || true
encoding_ratio() { # LABEL UTF-8-FILE WINDOWS-1250-FILE OPTION...
    local label=$1 utf8=$2 legacy=$3 utf8_time legacy_time
    shift 3
    "$cli" "$@" "$legacy" >/dev/null || { echo "$label: the conversion fails" >&2; exit 1; }
    utf8_time=$(best into "$work/out.plain" "$cli" "$@" "$utf8")
    legacy_time=$(best into "$work/out.format" "$cli" "$@" "$legacy")
    echo "$label in Windows-1250 / the same in UTF-8: $(ratio "$legacy_time" "$utf8_time")"
}
encoding_ratio "srt" "$work/lines.srt" "$work/lines.windows-1250.srt" -f srt
encoding_ratio "html" "$work/lines.html" "$work/lines.windows-1250.html" -f html
# Lists of 1,000 words: the most frequent capitalised words of the lines,
# so that many chunks are kept, and the same words with a letter added,
# which start as the text's words do and are never met, as brand names
# seldom are; text -k with each against text -k without.
grep -oE '\b[A-Z][a-z]+\b' "$lines" | sort | uniq -c | sort -rn |
    awk 'NR <= 1000 { print $2 }' >"$work/words.txt"
sed 's/$/q/' "$work/words.txt" >"$work/unmet-words.txt"
without=$(best into "$work/out.plain" "$cli" -k "$lines")
met=$(best into "$work/out.format" "$cli" -k -w "$work/words.txt" "$lines")
unmet=$(best into "$work/out.format" "$cli" -k -w "$work/unmet-words.txt" "$lines")
echo "text -k with 1,000 kept words met often / text -k: $(ratio "$met" "$without")"
echo "text -k with 1,000 kept words never met / text -k: $(ratio "$unmet" "$without")"
# The pieces on several threads hide part of a list's cost in the time
# above; the processor time is all of it.
without=$(best_processor "$work/out.plain" "$cli" -k "$lines")
met=$(best_processor "$work/out.format" "$cli" -k -w "$work/words.txt" "$lines")
unmet=$(best_processor "$work/out.format" "$cli" -k -w "$work/unmet-words.txt" "$lines")
echo "processor time: text -k with 1,000 kept words met often / text -k: $(ratio "$met" "$without")"
echo "processor time: text -k with 1,000 kept words never met / text -k: $(ratio "$unmet" "$without")"
peak_po() { # BYTES: peak memory in KiB of a catalogue of that size through a pipe
    local count=$(($1 / $(stat -c %s "$work/lines.po") + 1))
    for ((i = 0; i < count; i++)); do cat "$work/lines.po"; done |
        /usr/bin/time -f %M -o "$work/peak" "$cli" -f po >/dev/null
    cat "$work/peak"
}
echo "peak memory: 200 MB catalogue through a pipe $(peak_po $((200 * 1000 * 1000))) KiB"
page_kib=$(($(stat -c %s "$work/lines.html") / 1024))
/usr/bin/time -f %M -o "$work/peak" "$cli" -f html "$work/lines.html" >/dev/null
echo "peak memory: html page of $page_kib KiB $(cat "$work/peak") KiB ($(ratio "$(cat "$work/peak")" "$page_kib") times its size)"
