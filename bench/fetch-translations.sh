#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# fetch-translations.sh WORK-DIR [SET]
# The sr@latin and sr catalogues that Debian's GNOME, GTK and Xfce packages
# ship side by side, fetched with apt-get download into WORK-DIR/debs (kept
# for the next run) and turned back into PO with msgunfmt as
# WORK-DIR/po/NAME.sr@latin.po and NAME.sr.po. Prints the NAMEs, one a line,
# of SET 1 (the default): the programs of the first list of packages, on
# which the first word rules were decided; or of SET 2: the programs that
# only the second list brings, taken later so that the rules decided since
# have programs of their own to be decided and checked on.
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
more_packages=(
    aisleriot brasero-common cheese-common dconf-editor epiphany-browser-data evolution-common
    five-or-more folks-common four-in-a-row gcr gdm3 geary ghex gitg gnome-boxes gnome-builder
    gnome-chess gnome-color-manager gnome-dictionary gnome-initial-setup gnome-keyring
    gnome-klotski gnome-mahjongg gnome-menus gnome-mines gnome-nettool gnome-nibbles
    gnome-photos gnome-power-manager gnome-robots gnome-screenshot gnome-session-common
    gnome-shell-extensions gnome-sound-recorder gnome-sudoku gnome-sushi gnome-taquin
    gnome-tetravex gnome-usage gnome-user-share gnote gtk2-engines gucharmap gvfs-common hitori
    iagno libgnomekbd-common libgrilo-0.3-0 libgsf-1-common libgspell-1-common libgtk-4-common
    libgtksourceview-3.0-common libgtksourceview-4-common libgtksourceview-5-common
    libnma-common libpeas-common libsecret-common libsoup-3.0-common libsoup2.4-common
    libvte-2.91-common lightsoff meld network-manager-gnome orca pitivi polari quadrapassel
    rygel seahorse-nautilus shotwell-common sound-juicer swell-foop tali tracker yelp
    zenity-common
)
set=${2:-1}
for tool in apt-get dpkg-deb msgunfmt; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get, gettext)" >&2; exit 1; }
done
mkdir -p "$work/debs" "$work/po"
(cd "$work/debs" && for package in "${packages[@]}" "${more_packages[@]}"; do
    ls "${package}"_*.deb >/dev/null 2>&1 || apt-get download "$package" >/dev/null 2>&1 ||
        echo "left out: $package (not in this release)" >&2
done)

# The programs with both catalogues among the packages named.
programs() {
    local root=$1
    shift
    rm -rf "$root"
    mkdir -p "$root"
    for package in "$@"; do
        for deb in "$work/debs/${package}"_*.deb; do
            [ -f "$deb" ] && dpkg-deb -x "$deb" "$root"
        done
    done
    local locale=$root/usr/share/locale
    for mo in "$locale"/sr@latin/LC_MESSAGES/*.mo; do
        [ -f "$locale/sr/LC_MESSAGES/$(basename "$mo")" ] && basename "$mo" .mo
    done
}

mapfile -t first < <(programs "$work/root" "${packages[@]}")
root=$work/root
names=("${first[@]}")
if [ "$set" = 2 ]; then
    root=$work/root-2
    mapfile -t names < <(programs "$root" "${more_packages[@]}" | grep -vxF -f <(printf '%s\n' "${first[@]}"))
fi
locale=$root/usr/share/locale
pairs=()
for name in "${names[@]}"; do
    msgunfmt "$locale/sr@latin/LC_MESSAGES/$name.mo" -o "$work/po/$name.sr@latin.po"
    msgunfmt "$locale/sr/LC_MESSAGES/$name.mo" -o "$work/po/$name.sr.po"
    # A catalogue without messages gives no file.
    [ -s "$work/po/$name.sr@latin.po" ] && [ -s "$work/po/$name.sr.po" ] && pairs+=("$name")
done
printf '%s\n' "${pairs[@]}"
