#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install-dependencies.sh run|windows|test
# Installs, with apt-get on Debian 12, the packages that building and running
# (run), building the Windows program and its packages (windows) or building
# and testing everything (test) need, and only those still missing.
set -euo pipefail

run_packages=(cmake make g++ pkg-config qtbase5-dev libgumbo-dev libexpat1-dev libzip-dev zlib1g-dev fonts-dejavu-core)
# The Windows build: Qt from Debian's source, MinGW-w64 and the installer maker
windows_packages=(
    "${run_packages[@]}" dpkg-dev xz-utils ca-certificates
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev nsis
)
test_packages=(
    "${run_packages[@]}" git
    clang libclang-rt-14-dev clang-tidy clang-format cppcheck
    libbenchmark-dev
    xvfb xauth xdotool xclip x11-utils imagemagick libx11-dev
    icoutils
    desktop-file-utils appstream man-db time
    icu-devtools gettext
    # office documents and e-books: the libraries that make them, and their readers
    python3-docx python3-odf libreoffice-writer-nogui epubcheck
    "${windows_packages[@]}" wine wine64 file zip unzip
    # packages: the .deb, its checks and a clean root to install it in
    lintian reuse mmdebstrap ca-certificates
)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 run|windows|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
