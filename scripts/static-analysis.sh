#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# static-analysis.sh BUILD-DIR
# Formatting, clang-tidy and cppcheck over every C++ source of the project.
# BUILD-DIR holds the compile_commands.json of a build that has every target,
# the fuzz target included.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
# The web address and version that the build gives the sources.
. "$build/identity.env"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
mapfile -t units < <(git ls-files '*.cpp')

echo "== clang-format"
clang-format --dry-run --Werror "${sources[@]}"

echo "== clang-tidy"
# clang-tidy needs each file's compile command. The Windows build's own
# sources are only compiled there, with MinGW and -Werror, and cppcheck below.
compiled=()
for unit in "${units[@]}"; do
    if grep -qF "\"file\": \"$PWD/$unit\"" "$build/compile_commands.json"; then
        compiled+=("$unit")
    fi
done
# Each file's count of suppressed warnings in system headers is noise.
printf '%s\n' "${compiled[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2>&1 |
    { grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' || true; }

echo "== cppcheck"
# useStlAlgorithm is a matter of taste; the plain loops here read better.
cppcheck --quiet --std=c++17 --language=c++ --library=qt \
    --enable=warning,style,performance,portability --suppress=useStlAlgorithm \
    --inline-suppr --error-exitcode=1 \
    -I window -I transliteration -I documents -I files -I cli -I convert -I reference \
    -DSLOVOPLET_WEB_ADDRESS="\"$SLOVOPLET_WEB_ADDRESS\"" -DSLOVOPLET_VERSION="\"$SLOVOPLET_VERSION\"" \
    -DSLOVOPLET_CLI='"slovoplet-cli"' -DSLOVOPLET_FIXTURES='"fixtures"' \
    "${units[@]}"
echo "static analysis: no findings"
