#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# install-dependencies.sh run|package|windows|suites|test
# Installs, with apt-get on Debian 12 or 13, the packages that building and
# running (run), building the Debian package (package), building the Windows
# program and its packages (windows), building the two Linux builds and
# running their suites (suites) or building and testing everything (test)
# need, and only those still missing.
set -euo pipefail

# publicsuffix: the host names that stay Latin are read from its list at build time.
run_packages=(cmake make g++ pkg-config qtbase5-dev qttools5-dev-tools libgumbo-dev libexpat1-dev libzip-dev zlib1g-dev libuchardet-dev libmd4c-dev fonts-dejavu-core publicsuffix)
# dpkg-shlibdeps reads the package's Depends off the binaries, with file
# telling it which files are binaries; dpkg-buildflags gives the hardening.
package_packages=("${run_packages[@]}" git dpkg-dev file)
# The Windows build: Qt from Debian's source, MinGW-w64 and the installer maker
windows_packages=(
    "${run_packages[@]}" dpkg-dev xz-utils ca-certificates
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev nsis
)
# The g++ build with its benchmarks and the clang build with the sanitizers
# and fuzzing, both with every test. clang's runtime, whose name carries the
# version of the release's clang, is added once clang is installed.
suites_packages=(
    "${run_packages[@]}" git
    clang clang-tidy clang-format cppcheck
    libbenchmark-dev
    xvfb xauth xdotool xclip x11-utils imagemagick libx11-dev nemo dbus-daemon
    desktop-file-utils shared-mime-info appstream man-db time file zip
    icu-devtools gettext
    # office documents and e-books: the libraries that make them, and their readers
    python3-docx python3-odf python3-openpyxl epubcheck poppler-utils python3-uno
    libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
    # a player's reading of subtitles
    ffmpeg
    # the xml vocabularies' own tools: Mallard's checker, xmllint, Qt's lconvert
    yelp-tools libxml2-utils qttools5-dev-tools
    # Markdown and LaTeX: the tools that build them (pdftotext reads the PDF)
    pandoc cmark-gfm texlive-latex-base texlive-latex-recommended texlive-xetex
    texlive-lang-cyrillic
)
test_packages=(
    "${suites_packages[@]}" "${package_packages[@]}" "${windows_packages[@]}"
    icoutils wine wine64 unzip
    # packages: the .deb, its checks and the clean roots of Debian 12 and 13
    lintian devscripts reuse mmdebstrap ca-certificates
)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    package) wanted=("${package_packages[@]}") ;;
    windows) wanted=("${windows_packages[@]}") ;;
    suites) wanted=("${suites_packages[@]}") ;;
    test) wanted=("${test_packages[@]}") ;;
    *) echo "usage: $0 run|package|windows|suites|test" >&2; exit 2 ;;
esac

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
updated=false

# install PACKAGE...: those of them not yet installed, after one apt-get update.
install() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    if ! $updated; then
        "${as_root[@]}" apt-get update
        updated=true
    fi
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

install "${wanted[@]}"

# clang's sanitizer and fuzzer runtime, of the clang-N the clang package depends on
if dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q 'install ok installed'; then
    version=$(dpkg-query -W -f='${Depends}' clang | grep -o -E '(^|[ ,])clang-[0-9]+' | head -n 1 | grep -o -E '[0-9]+')
    [ -n "$version" ] || { echo "install-dependencies: cannot tell which clang-N the clang package is" >&2; exit 1; }
    install "libclang-rt-$version-dev"
fi
