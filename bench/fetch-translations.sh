#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# fetch-translations.sh WORK-DIR
# The sr@latin and sr catalogues that Debian's GNOME, GTK and Xfce packages
# ship side by side, fetched with apt-get download into WORK-DIR/debs (kept
# for the next run) and turned back into PO with msgunfmt as
# WORK-DIR/po/NAME.sr@latin.po and NAME.sr.po. Prints the NAMEs, one a line.
set -euo pipefail
work=$1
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
for tool in apt-get dpkg-deb msgunfmt; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get, gettext)" >&2; exit 1; }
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
printf '%s\n' "${pairs[@]}"
