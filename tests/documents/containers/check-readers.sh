#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-readers.sh SLOVOPLET-CLI FIXTURES WORK
# The converted office documents and e-book as their own readers see them:
# LibreOffice reads the expected Cyrillic text out of the docx and the odt,
# the cells and the numbers its formulas compute out of the workbooks, and
# the text and the slides out of the presentations; epubcheck passes the
# converted e-book as it passes the original. Then the command line as a
# user drives it: outputs, warnings, refusals, failures.
set -euo pipefail
cli=$1 fixtures=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

for kind in docx odt; do
    "$cli" -o "$work/converted-$kind.$kind" "$fixtures/rules.$kind"
done
# LibreOffice's own profile, so that no user's settings or lock get in,
# set to compute every workbook's formulas as it loads it rather than show
# the values cached in it.
mkdir -p "$work/profile/user"
cat >"$work/profile/user/registrymodifications.xcu" <<'XCU'
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
XCU
soffice -env:UserInstallation="file://$work/profile" --headless --convert-to txt:Text \
    --outdir "$work" "$work/converted-docx.docx" "$work/converted-odt.odt" >"$work/soffice.log" 2>&1
# The words and their order are what the reader read: LibreOffice writes a
# byte-order mark and CR LF line ends, and its releases lay a table's cells
# out on one line with tabs or on a line each.
words() { sed -e '1s/^\xef\xbb\xbf//' -e 's/\r$//' "$1" | tr '\t' '\n' | sed '/^$/d'; }
for kind in docx odt; do
    words "$work/converted-$kind.txt" >"$work/$kind.txt"
    words "$here/expected-$kind.txt" >"$work/expected-$kind.txt"
    if diff -u "$work/expected-$kind.txt" "$work/$kind.txt"; then
        pass "LibreOffice reads the converted $kind"
    else
        fail "LibreOffice reads other text from the converted $kind"
    fi
done

# The formula comparing "Novi Sad" with cells now Cyrillic finds none of
# them; the others compute the numbers they did.
for sheet in rules.xlsx sheets.xlsx sheets.ods; do
    name=${sheet/./-}
    mkdir -p "$work/$name"
    "$cli" -o "$work/$name/$sheet" "$fixtures/$sheet" 2>"$work/$name.err" ||
        fail "the command line fails $sheet: $(cat "$work/$name.err")"
    soffice -env:UserInstallation="file://$work/profile" --headless \
        --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir "$work/$name" \
        "$work/$name/$sheet" >>"$work/soffice.log" 2>&1
    if diff -u "$here/expected-$name.csv" "$work/$name/${sheet%.*}.csv"; then
        pass "LibreOffice reads the converted $sheet's cells and computes its formulas"
    else
        fail "LibreOffice reads other cells or numbers from the converted $sheet"
    fi
done
warning="slovoplet-cli: $fixtures/rules.xlsx: Prihodi!C1: the formula compares Latin text \"Novi Sad\""
if [ "$(cat "$work/rules-xlsx.err")" = "$warning" ] && [ ! -s "$work/sheets-ods.err" ]; then
    pass "the formula comparing Latin text is named on standard error"
else
    fail "the formula's warning is not what it should be: $(cat "$work/rules-xlsx.err")"
fi

# The same slides, their text Cyrillic: the lines with letters, not the
# bullets, which each program draws with a character of its own.
for deck in slides.pptx slides.odp; do
    name=${deck/./-}
    mkdir -p "$work/$name"
    "$cli" -o "$work/$name/$deck" "$fixtures/$deck"
    for copy in "$fixtures/$deck" "$work/$name/$deck"; do
        [ "$copy" = "$fixtures/$deck" ] && pdfs=$work/$name/original || pdfs=$work/$name/converted
        soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf \
            --outdir "$pdfs" "$copy" >>"$work/soffice.log" 2>&1
    done
    pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
    pdftotext "$work/$name/converted/slides.pdf" - | tr -d '\f' | LC_ALL=C.UTF-8 grep '[[:alpha:]]' >"$work/$name.txt"
    if diff -u "$here/expected-slides.txt" "$work/$name.txt" &&
        [ "$(pages "$work/$name/converted/slides.pdf")" = "$(pages "$work/$name/original/slides.pdf")" ]; then
        pass "LibreOffice shows the converted $deck's slides with the expected text"
    else
        fail "LibreOffice shows other text or slides from the converted $deck"
    fi
done

"$cli" -o "$work/converted.epub" "$fixtures/rules.epub"
epubcheck() { java -jar /usr/share/java/epubcheck.jar "$1" >"$work/epubcheck.log" 2>&1; }
if ! epubcheck "$fixtures/rules.epub"; then
    fail "epubcheck fails the original e-book: $(tail -n 3 "$work/epubcheck.log")"
elif epubcheck "$work/converted.epub"; then
    pass "epubcheck passes the converted e-book"
else
    fail "epubcheck fails the converted e-book: $(grep -E 'ERROR|FATAL' "$work/epubcheck.log" | head -n 5)"
fi

# Standard output gives the same bytes as --output, and so does standard input.
"$cli" "$fixtures/rules.docx" >"$work/stdout.docx"
"$cli" -f docx - <"$fixtures/rules.docx" >"$work/stdin.docx"
if cmp -s "$work/stdout.docx" "$work/converted-docx.docx" && cmp -s "$work/stdin.docx" "$work/converted-docx.docx"; then
    pass "standard output and standard input give the --output bytes"
else
    fail "standard output or standard input gives other bytes than --output"
fi

expect_status() { # STATUS DESCRIPTION COMMAND...
    local want=$1 what=$2 status=0
    shift 2
    "$@" >"$work/out" 2>"$work/err" || status=$?
    if [ "$status" -eq "$want" ]; then
        pass "$what (exit $status: $(head -c 200 "$work/err"))"
    else
        fail "$what: exit $status, not $want; $(cat "$work/err")"
    fi
}
# A terminal on standard output, as a user who forgot the redirection has.
expect_status 2 "a container is not written to a terminal" \
    script -qec "$cli $fixtures/rules.odt" /dev/null
expect_status 2 "several containers with one --output" \
    "$cli" -o "$work/both.docx" "$fixtures/rules.docx" "$fixtures/rules.odt"
expect_status 1 "a container as its own output" \
    "$cli" -o "$fixtures/rules.docx" "$fixtures/rules.docx"

# A broken file leaves no output behind, an original untouched, and the
# next file still converted.
expect_status 1 "a damaged docx with --output" "$cli" -o "$work/damaged-out.docx" "$fixtures/damaged.docx"
[ ! -e "$work/damaged-out.docx" ] && pass "no output left behind" || fail "an output is left behind"
cp "$fixtures/damaged.docx" "$work/damaged.docx"
cp "$fixtures/rules.odt" "$work/in-place.odt"
chmod 640 "$work/in-place.odt"
expect_status 1 "a damaged docx in place, then an odt" "$cli" -i "$work/damaged.docx" "$work/in-place.odt"
cmp -s "$work/damaged.docx" "$fixtures/damaged.docx" && pass "the damaged original is untouched" ||
    fail "the damaged original changed"
if cmp -s "$work/in-place.odt" "$work/converted-odt.odt" && [ "$(stat -c %a "$work/in-place.odt")" = 640 ]; then
    pass "the next file is converted in place with its permissions"
else
    fail "the odt after the damaged file is not converted in place as it should be"
fi
# A file size limit, SIGXFSZ ignored, stands in for a full disk.
cp "$fixtures/rules.docx" "$work/limited.docx"
expect_status 1 "a container in place beyond a file size limit" \
    bash -c "trap '' XFSZ; ulimit -f 16; exec \"\$@\"" bash "$cli" -i "$work/limited.docx"
grep -q 'limited.docx: File too large$' "$work/err" && cmp -s "$work/limited.docx" "$fixtures/rules.docx" &&
    pass "it says why, and the original stays" || fail "the file size limit is not reported, or the original changed"
leftovers=$(find "$work" -maxdepth 1 -name '*.??????' | head -n 3)
[ -z "$leftovers" ] && pass "no temporary files left" || fail "temporary files left: $leftovers"

[ "$failures" -eq 0 ] || exit 1
