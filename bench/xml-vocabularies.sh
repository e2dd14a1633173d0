#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# xml-vocabularies.sh BEFORE-CLI AFTER-CLI [WORK-DIR]
# What reading an XML document by its vocabulary costs: the same 64 MB of
# paragraphs as a document of no vocabulary, as an XHTML page and as a
# Mallard page, converted by two builds of slovoplet-cli (one before a
# change, one after), the best of five runs each taken in turn; and, where
# valgrind is installed, the instructions each executes on a 4 MB slice,
# which a shared machine's load does not disturb.
set -euo pipefail
before=$(realpath "$1") after=$(realpath "$2") work=${3:-/dev/shm/slovoplet-vocabularies}
mkdir -p "$work"
paragraph='<p>Ljubičasta šljiva u džepu, njen đak i čaša ćudljive žute džezve. Njegoš je pisao o ljudima koji žele da žive slobodno; Đorđe i Ljiljana Džaković čuvaju njivu pored Drine.</p>'
lines=$work/lines
LC_ALL=C awk -v p="$paragraph" 'BEGIN { while (n < 64000000) { print p; n += length(p) + 1 } }' >"$lines"
{ echo '<book xml:lang="sr-Latn">'; cat "$lines"; echo '</book>'; } >"$work/plain.xml"
{ echo '<html xmlns="http://www.w3.org/1999/xhtml" lang="sr-Latn"><body>'; cat "$lines"; echo '</body></html>'; } >"$work/page.xhtml"
{ echo '<page xmlns="http://projectmallard.org/1.0/" id="x"><title>x</title>'; sed 's|</p>| <cmd>ls -la</cmd></p>|' "$lines"; echo '</page>'; } >"$work/help.page"

milliseconds() { # COMMAND...: its wall time
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
for document in plain.xml page.xhtml help.page; do
    file=$work/$document best_before=0 best_after=0
    head -c $((4 * 1000 * 1000)) "$file" | head -n -1 >"$work/slice"
    tail -n 1 "$file" >>"$work/slice"
    for _ in 1 2 3 4 5; do
        t=$(milliseconds "$before" -f xml "$file")
        { [ "$best_before" -eq 0 ] || [ "$t" -lt "$best_before" ]; } && best_before=$t
        t=$(milliseconds "$after" -f xml "$file")
        { [ "$best_after" -eq 0 ] || [ "$t" -lt "$best_after" ]; } && best_after=$t
    done
    line="$document: after / before $(awk -v a="$best_after" -v b="$best_before" 'BEGIN { printf "%.3f", a / b }') in time"
    if command -v valgrind >/dev/null; then
        count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" -f xml "$work/slice" 2>&1 >/dev/null |
            sed -n 's/.*refs: *//p' | tr -d ,; }
        line+=", $(awk -v a="$(count "$after")" -v b="$(count "$before")" 'BEGIN { printf "%.3f", a / b }') in instructions"
    fi
    echo "$line"
done
