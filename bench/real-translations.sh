#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# real-translations.sh SLOVOPLET-CLI [WORK-DIR]
# Converts real Serbian translations and compares them with the real ones of
# the other script: the sr@latin and sr catalogues that Debian's GNOME, GTK
# and Xfce packages ship side by side, fetched with apt-get download and
# turned back into PO with msgunfmt. Checks every converted catalogue with
# msgfmt -c, then prints, for Latin to Cyrillic, the same messages converted
# as plain text with -k, and Cyrillic to Latin, how many messages and words
# came out as in the real translation.
set -euo pipefail
cli=$(realpath "$1")
work=${2:-/tmp/slovoplet-translations}
here=$(dirname "$(realpath "$0")")
for tool in msgfmt python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (gettext, python3)" >&2; exit 1; }
done
mapfile -t pairs < <(bash "$here/fetch-translations.sh" "$work")
echo "${#pairs[@]} programs: ${pairs[*]}"

failures=0
to_cyrillic=() to_latin=() sources=()
for name in "${pairs[@]}"; do
    po=$work/po/$name
    "$cli" "$po.sr@latin.po" >"$po.to-cyrillic.po"
    "$cli" -l "$po.sr.po" >"$po.to-latin.po"
    for converted in "$po.to-cyrillic.po" "$po.to-latin.po"; do
        msgfmt -c -o /dev/null "$converted" 2>/dev/null || { echo "msgfmt -c fails: $converted"; failures=$((failures + 1)); }
    done
    to_cyrillic+=("$po.sr@latin.po" "$po.to-cyrillic.po" "$po.sr.po")
    to_latin+=("$po.sr.po" "$po.to-latin.po" "$po.sr@latin.po")
    sources+=("$po.sr@latin.po" "$po.sr.po")
done
echo "msgfmt -c failures: $failures"
echo "== Latin to Cyrillic, po"
python3 "$here/compare-translations.py" po "${to_cyrillic[@]}"
echo "== Latin to Cyrillic, the same messages as plain text with -k"
python3 "$here/compare-translations.py" text "$cli" "${sources[@]}"
echo "== Cyrillic to Latin, po"
python3 "$here/compare-translations.py" po "${to_latin[@]}"
