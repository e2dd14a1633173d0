#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Словоплет and runs the whole test suite headless: static analysis,
# the suite under AddressSanitizer and UndefinedBehaviorSanitizer (clang++)
# with a bounded fuzzing run, and the suite of the normal build (g++) last.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-dependencies.sh test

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
