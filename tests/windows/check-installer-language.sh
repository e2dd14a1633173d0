#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-installer-language.sh SETUP.EXE OUTPUT-DIR
# The installer on a Serbian Windows in the Cyrillic script (sr-Cyrl-RS, as
# Wine makes it of the locale sr_RS.UTF-8@cyrillic, built here into a folder
# of the test's own): its window comes up titled in Serbian Cyrillic, not in
# English nor in the Latin script of a neighbouring language.
set -euo pipefail
setup=$1 outdir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$outdir" && mkdir -p "$outdir/locales"
localedef -i sr_RS -f UTF-8 "$outdir/locales/sr_RS.UTF-8@cyrillic" >/dev/null 2>&1 ||
    [ -d "$outdir/locales/sr_RS.UTF-8@cyrillic" ] || fail "could not build the locale sr_RS.UTF-8@cyrillic"
export LOCPATH=$outdir/locales LANG=sr_RS.UTF-8@cyrillic LC_ALL=sr_RS.UTF-8@cyrillic
export WINEPREFIX=$outdir/prefix WINEDEBUG=-all
wineboot -i >/dev/null 2>&1
wine "$setup" >/dev/null 2>&1 &
installer=$!
trap 'kill $installer 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
title=
for _ in $(seq 60); do
    # xdotool's search takes no Cyrillic pattern: every window's name, then.
    title=$(for window in $(xdotool search --name '' 2>/dev/null); do
        xdotool getwindowname "$window" 2>/dev/null; done | grep -m1 'Словоплет' || true)
    [ -n "$title" ] && break
    sleep 1
done
[ "$title" = 'Словоплет Инсталација' ] || fail "the installer's window is titled '$title'"
echo "PASS: the installer speaks Serbian Cyrillic: $title"
