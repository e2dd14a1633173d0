#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the two Linux builds and runs their suites headless: the g++ build
# with warnings as errors and the benchmarks (build), and the clang build
# under AddressSanitizer and UndefinedBehaviorSanitizer with bounded fuzzing
# runs (build-sanitize). scripts/test.sh runs it on this machine and in a
# clean Debian 13 root. SLOVOPLET_FUZZ_SECONDS bounds each fuzz run of the
# conversion (60 s by default; the documents' runs take half as long, Markdown's
# and LaTeX's a quarter).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-dependencies.sh suites

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON
cmake --build build --parallel "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSLOVOPLET_SANITIZE=ON -DSLOVOPLET_FUZZ=ON -DSLOVOPLET_FUZZ_SECONDS="${SLOVOPLET_FUZZ_SECONDS:-60}" \
    -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build-sanitize --parallel "$jobs"

ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"
