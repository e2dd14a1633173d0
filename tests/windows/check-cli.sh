#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-cli.sh WINE-RUN WINE-PREFIX SLOVOPLET-CLI.EXE LINUX-SLOVOPLET-CLI HOLDOPEN.EXE OUTPUT-DIR
# slovoplet-cli.exe from the unpacked zip under Wine, as a Windows user runs
# it: its version, any bytes through standard input and output exactly as
# the Linux program gives them (LF, CR LF, ^Z, NUL and invalid UTF-8 kept),
# Cyrillic file names with -o and -i, a file that another program holds
# open left untouched with a clear error, a missing file named in the
# message, and the exit statuses.
set -euo pipefail
wine_run=$1 prefix=$2 cli=$3 linux_cli=$4 holdopen=$5 outdir=$6
rm -rf "$outdir" && mkdir -p "$outdir"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
run() { (cd "$outdir" && "$wine_run" "$prefix" "$cli" "$@"); }

version=$(run --version) || fail "--version failed"
[ "$version" = "slovoplet-cli ${SLOVOPLET_VERSION:?}" ] && pass "--version: $version" ||
    fail "--version says '$version'"

# Bytes a text-mode stream would change: CR LF, a lone LF, ^Z, NUL.
{
    printf 'Ljubav i nježnost\r\nDžep\n\032posle ^Z\0NUL \xff\xc5 lj\n'
    head -c 300000 /dev/urandom
    printf 'Lj'
} >"$outdir/bytes.in"
"$linux_cli" <"$outdir/bytes.in" >"$outdir/bytes.expected"
run <"$outdir/bytes.in" >"$outdir/bytes.out" || fail "converting standard input failed"
cmp "$outdir/bytes.out" "$outdir/bytes.expected" && pass "standard streams are binary, byte for byte" ||
    fail "standard input to standard output differs from the Linux program's"

printf 'Ljubav i nježnost\n' >"$outdir/Чланак у фасцикли.txt"
run -o 'Излаз.txt' 'Чланак у фасцикли.txt' || fail "-o with Cyrillic names failed"
[ "$(cat "$outdir/Излаз.txt" 2>/dev/null)" = 'Љубав и њежност' ] && pass "-o with Cyrillic names and spaces" ||
    fail "-o wrote '$(cat "$outdir/Излаз.txt" 2>&1)'"
run -i 'Чланак у фасцикли.txt' || fail "-i with a Cyrillic name failed"
[ "$(cat "$outdir/Чланак у фасцикли.txt")" = 'Љубав и њежност' ] && pass "-i with a Cyrillic name" ||
    fail "-i left '$(cat "$outdir/Чланак у фасцикли.txt")'"
leftovers=$(find "$outdir" -maxdepth 1 -name '*.??????' -o -maxdepth 1 -name '*.tmp' | head -n 3)
[ -z "$leftovers" ] && pass "no temporary files left" || fail "temporary files left: $leftovers"

printf 'Ljubav\n' >"$outdir/held.txt"
(cd "$outdir" && "$wine_run" "$prefix" "$holdopen" held.txt 20) &
holder=$!
sleep 3
status=0
run -i held.txt >/dev/null 2>"$outdir/held.err" || status=$?
kill "$holder" 2>/dev/null || true
wait "$holder" 2>/dev/null || true
if [ "$status" = 1 ] && grep -q '^slovoplet-cli: held.txt: .' "$outdir/held.err" &&
    [ "$(cat "$outdir/held.txt")" = Ljubav ]; then
    pass "a file held open elsewhere is left as it was: $(cat "$outdir/held.err")"
else
    fail "a file held open elsewhere: exit $status, '$(cat "$outdir/held.err")', now '$(cat "$outdir/held.txt")'"
fi

status=0
run 'Нема га.txt' >/dev/null 2>"$outdir/missing.err" || status=$?
[ "$status" = 1 ] && grep -q '^slovoplet-cli: Нема га.txt: ' "$outdir/missing.err" &&
    pass "a missing file is named as typed, exit 1: $(cat "$outdir/missing.err")" ||
    fail "a missing file: exit $status, '$(cat "$outdir/missing.err")'"
status=0
run --bogus >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] && pass "a wrong command line exits 2" || fail "a wrong command line exits $status"

# The same invocations as the Linux program's suite, each run by both
# programs on the same input: the same output, messages and status. (The
# messages of the system, which differ, are left to the cases above;
# standard error is a text stream on Windows, its lines ending in CR LF.)
mkdir -p "$outdir/same"
printf 'msgid "Open %%s"\nmsgstr "Otvori %%s"\n' >"$outdir/same/good.po"
printf 'msgid "a"\nmsgstr "b\n' >"$outdir/same/bad.po"
printf '<p title="da">lj <b>Windows</b></p>\n' >"$outdir/same/page.html"
printf 'Ljubav i nježnost\r\n' >"$outdir/same/latin.txt"
same_as_linux() { # DESCRIPTION STANDARD-INPUT ARGUMENT...
    local what=$1 input=$2 linux_status=0 windows_status=0
    shift 2
    (cd "$outdir/same" && "$linux_cli" "$@" <"$input" >linux.out 2>linux.err) || linux_status=$?
    (cd "$outdir/same" && "$wine_run" "$prefix" "$cli" "$@" <"$input" >windows.out 2>windows.err) ||
        windows_status=$?
    if [ "$linux_status" = "$windows_status" ] && cmp -s "$outdir/same/linux.out" "$outdir/same/windows.out" &&
        tr -d '\r' <"$outdir/same/windows.err" | cmp -s "$outdir/same/linux.err" -; then
        pass "as on Linux: $what (exit $windows_status)"
    else
        fail "$what: exit $windows_status, not $linux_status; $(head -c 300 "$outdir/same/windows.err")"
    fi
}
same_as_linux "format by extension" /dev/null good.po
same_as_linux "files in order, standard input between" "$outdir/same/latin.txt" latin.txt - good.po
same_as_linux "an invalid catalogue, the rest converted" /dev/null bad.po latin.txt
same_as_linux "XML on standard input" "$outdir/same/page.html" -f xml
same_as_linux "a format named" "$outdir/same/page.html" --format=html
same_as_linux "text keeping what stays Latin" "$outdir/same/page.html" -k
cp "$outdir/same/linux.out" "$outdir/same/cyrillic.txt"
same_as_linux "to Latin and back" "$outdir/same/cyrillic.txt" -l
same_as_linux "an unknown format" /dev/null -f doc
same_as_linux "an unknown option" /dev/null --bogus
same_as_linux "in place on standard input" /dev/null -i -
same_as_linux "in place with an output" /dev/null -i -o out.txt latin.txt
same_as_linux "two containers for one output" /dev/null -o both.docx a.docx b.odt

[ "$failures" -eq 0 ] || exit 1
