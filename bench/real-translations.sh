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
packages=(
    gnome-control-center-data nautilus-data gnome-shell-common gedit-common evince-common
    libgtk-3-common gnome-terminal-data totem-common file-roller gnome-calculator
    gnome-disk-utility baobab gnome-system-monitor rhythmbox-data gnome-software-common
    mutter-common gnome-desktop3-data evolution-data-server-common gnome-settings-daemon-common
    eog gnome-font-viewer gnome-logs gnome-maps gnome-weather gnome-clocks gnome-contacts
    gnome-characters simple-scan seahorse gnome-tweaks xfce4-panel thunar-data mousepad
    xfce4-terminal gnome-text-editor gnome-music gnome-calendar libgweather-4-common
    gnome-online-accounts libglib2.0-data libgtk2.0-common libgdk-pixbuf2.0-common
    at-spi2-core gsettings-desktop-schemas shared-mime-info
)
for tool in apt-get dpkg-deb msgunfmt msgfmt python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get, gettext, python3)" >&2; exit 1; }
done
mkdir -p "$work/debs" "$work/root" "$work/po"
(cd "$work/debs" && for package in "${packages[@]}"; do
    ls "${package}"_*.deb >/dev/null 2>&1 || apt-get download "$package" >/dev/null 2>&1 ||
        echo "left out: $package (not in this release)" >&2
done)
for deb in "$work"/debs/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
locale=$work/root/usr/share/locale
pairs=()
for mo in "$locale"/sr@latin/LC_MESSAGES/*.mo; do
    name=$(basename "$mo" .mo)
    [ -f "$locale/sr/LC_MESSAGES/$name.mo" ] || continue
    msgunfmt "$mo" -o "$work/po/$name.sr@latin.po"
    msgunfmt "$locale/sr/LC_MESSAGES/$name.mo" -o "$work/po/$name.sr.po"
    # A catalogue without messages gives no file.
    [ -s "$work/po/$name.sr@latin.po" ] && [ -s "$work/po/$name.sr.po" ] && pairs+=("$name")
done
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
