# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Windows builds: fetch_debian_source WORK PACKAGE LOG [SUITE]
# downloads and unpacks Debian's source of PACKAGE for SUITE (this release
# unless given) into WORK, with a source list of its own, so that the
# machine's apt configuration needs no deb-src line. Returns non-zero on
# failure.
fetch_debian_source() {
    local work=$1 package=$2 log=$3
    local suite=${4:-$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")}
    local apt_dir=$work/apt-$suite
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    cat >"$apt_dir/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $suite-security main
SOURCES
    [ "$suite" != testing ] && [ "$suite" != sid ] || sed -i '2d' "$apt_dir/sources.list"
    local apt_options=(
        -o "Dir::Etc::SourceList=$apt_dir/sources.list"
        -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists"
        -o "Dir::Cache=$apt_dir/cache"
        -o "Debug::NoLocking=1"
    )
    [ -f "$apt_dir/lists/.updated" ] || {
        apt-get "${apt_options[@]}" update >>"$log" 2>&1 && touch "$apt_dir/lists/.updated"
    } || return 1
    (cd "$work" && apt-get "${apt_options[@]}" source "$package" >>"$log" 2>&1)
}
