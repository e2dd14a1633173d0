#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Словоплет and runs the whole test suite headless: the licence
# check, static analysis, the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang++) with bounded fuzzing runs, the suite of
# the normal build (g++), the Debian package installed in a clean Debian 12
# root, and the Windows build with its packages, under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-dependencies.sh test

reuse lint

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON
cmake --build build --parallel "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSLOVOPLET_SANITIZE=ON -DSLOVOPLET_FUZZ=ON \
    -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build-sanitize --parallel "$jobs"

bash scripts/static-analysis.sh build-sanitize

ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

bash tests/package/check-debian.sh build build/tests/sendclose

bash scripts/build-windows.sh -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON \
    -DSLOVOPLET_HOST_SENDCLOSE="$PWD/build/tests/sendclose" \
    -DSLOVOPLET_HOST_CLI="$PWD/build/cli/slovoplet-cli"
# One at a time: the suites share the build's Wine prefix and its server.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    ctest --test-dir build-windows --output-on-failure
