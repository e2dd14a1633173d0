#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# real-translations.sh SLOVOPLET-CLI [WORK-DIR [BEFORE-CLI]]
# Converts real Serbian translations and compares them with the real ones of
# the other script: the sr@latin and sr catalogues that Debian's GNOME, GTK
# and Xfce packages ship side by side, taken from the binary packages' .mo
# files (apt-get download, msgunfmt), which every release serves. Checks
# every converted catalogue with msgfmt -c, then prints, for Latin to
# Cyrillic, the same messages converted as plain text with -k, and Cyrillic
# to Latin, how many messages and words came out as in the real translation.
# The programs of each of the two sets of fetch-translations.sh come in two
# halves, alternately in the order of their names: a word rule is chosen on
# the first halves and checked on the second, so each figure is given for
# both, and then for each set and all programs. With BEFORE-CLI, an earlier
# build, it also prints what the change between the two fixed and broke,
# half by half.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/tmp/slovoplet-translations}
before=${3:+$(realpath "$3")}
here=$(dirname "$(realpath "$0")")
for tool in msgfmt python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (gettext, python3)" >&2; exit 1; }
done
mapfile -t first < <(bash "$here/fetch-translations.sh" "$work" 1)
mapfile -t second < <(bash "$here/fetch-translations.sh" "$work" 2)
[ "${#first[@]}" -gt 0 ] || { echo "no catalogues: run apt-get update first" >&2; exit 1; }
echo "set 1, ${#first[@]} programs: ${first[*]}"
echo "set 2, ${#second[@]} programs: ${second[*]}"

failures=0
declare -A to_cyrillic to_latin sources changes by_set
convert() {
    local set=$1 half=$2 po=$work/po/$3
    "$cli" "$po.sr@latin.po" >"$po.to-cyrillic.po"
    "$cli" -l "$po.sr.po" >"$po.to-latin.po"
    for converted in "$po.to-cyrillic.po" "$po.to-latin.po"; do
        msgfmt -c -o /dev/null "$converted" 2>/dev/null || { echo "msgfmt -c fails: $converted"; failures=$((failures + 1)); }
    done
    to_cyrillic[$half]+=" $po.sr@latin.po $po.to-cyrillic.po $po.sr.po"
    to_latin[$half]+=" $po.sr.po $po.to-latin.po $po.sr@latin.po"
    sources[$half]+=" $po.sr@latin.po $po.sr.po"
    by_set[$set]+=" $po.sr@latin.po $po.to-cyrillic.po $po.sr.po"
    if [ -n "$before" ]; then
        "$before" "$po.sr@latin.po" >"$po.before.po"
        changes[$half]+=" $po.sr@latin.po $po.before.po $po.to-cyrillic.po $po.sr.po"
    fi
}
for set in 1 2; do
    if [ "$set" = 1 ]; then declare -n names=first; else declare -n names=second; fi
    index=0
    for name in "${names[@]}"; do
        convert "$set" $((index % 2 + 1)) "$name"
        index=$((index + 1))
    done
done
echo "msgfmt -c failures: $failures"
for half in 1 2; do
    role=$([ "$half" = 1 ] && echo "rules decided on" || echo "rules checked on")
    echo "==== half $half ($role)"
    echo "== Latin to Cyrillic, po"
    # shellcheck disable=SC2086 # the lists are file names without spaces
    python3 "$here/compare-translations.py" po ${to_cyrillic[$half]}
    echo "== Latin to Cyrillic, the same messages as plain text with -k"
    # shellcheck disable=SC2086
    python3 "$here/compare-translations.py" text "$cli" ${sources[$half]}
    echo "== Cyrillic to Latin, po"
    # shellcheck disable=SC2086
    python3 "$here/compare-translations.py" po ${to_latin[$half]}
    if [ -n "$before" ]; then
        echo "== Latin to Cyrillic, po: what changed against $before"
        # shellcheck disable=SC2086
        python3 "$here/compare-translations.py" changes ${changes[$half]}
    fi
done
for set in 1 2; do
    echo "==== set $set, both halves: Latin to Cyrillic, po"
    # shellcheck disable=SC2086
    python3 "$here/compare-translations.py" po ${by_set[$set]}
done
echo "==== all programs: Latin to Cyrillic, po"
# shellcheck disable=SC2086
python3 "$here/compare-translations.py" po ${by_set[1]} ${by_set[2]}
