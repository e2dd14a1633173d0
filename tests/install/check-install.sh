#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-install.sh CMAKE BUILD-DIR PREFIX APP-ID BINDIR
# Installs the build into an empty PREFIX and checks what lands there: the
# programs, the desktop entry and the metainfo (both validated), the icon at
# every size of the hicolor theme, the manual pages, the copyright and
# changelog, the command-line converter's bash completion, and the file
# managers' menus, whose commands name slovoplet-convert in BINDIR, where
# the build installs it.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 appid=$4 bindir=$5

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/slovoplet
    bin/slovoplet-cli
    bin/slovoplet-convert
    share/man/man1/slovoplet.1.gz
    share/man/man1/slovoplet-cli.1.gz
    share/man/man1/slovoplet-convert.1.gz
    share/doc/slovoplet/copyright
    share/doc/slovoplet/changelog.Debian.gz
    share/bash-completion/completions/slovoplet-cli
    "share/applications/$appid.desktop"
    "share/metainfo/$appid.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$appid.svg"
)
menus=(
    "share/kio/servicemenus/$appid.convert.desktop"
    share/nautilus-python/extensions/slovoplet-convert.py
    share/nemo/actions/slovoplet-to-cyrillic.nemo_action
    share/nemo/actions/slovoplet-to-latin.nemo_action
    share/file-manager/actions/slovoplet-to-cyrillic.desktop
    share/file-manager/actions/slovoplet-to-latin.desktop
)
expected+=("${menus[@]}")
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$appid.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
done
for program in slovoplet slovoplet-cli slovoplet-convert; do
    [ -x "$prefix/bin/$program" ] || { echo "FAIL: bin/$program is not executable" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
    identify -format '%wx%h\n' "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png" |
        grep -qx "${size}x${size}" || { echo "FAIL: the ${size}x${size} icon has another size" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$appid.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$appid.metainfo.xml"
for page in slovoplet slovoplet-cli slovoplet-convert; do
    man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null |
        { ! grep .; } || { echo "FAIL: the manual page $page.1 has warnings" >&2; exit 1; }
done
bash -n "$prefix/share/bash-completion/completions/slovoplet-cli"
# The completion offers the options.
completions=$(bash -c 'source "$1"; COMP_WORDS=(slovoplet-cli --in); COMP_CWORD=1
    _slovoplet_cli; printf "%s\n" "${COMPREPLY[@]}"' bash "$prefix/share/bash-completion/completions/slovoplet-cli")
[ "$completions" = --in-place ] || { echo "FAIL: completion of --in gives '$completions'" >&2; exit 1; }
bash "$(dirname "$0")/../filemanagers/check-files.sh" "$prefix/bin/slovoplet-convert" \
    "$bindir/slovoplet-convert" "$prefix-menus" "${menus[@]/#/$prefix/}"
echo "PASS: installed and validated"
