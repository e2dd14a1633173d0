#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Словоплет and runs the whole test suite headless: the licence
# check, the suites of the g++ build and of the clang build under the
# sanitizers with bounded fuzzing runs, static analysis, the Debian package
# (hardened, reproducible, installed in a clean Debian 12 root), both suites
# again in a clean Debian 13 root, and the Windows build with its packages,
# under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh test

reuse lint

bash scripts/test-suites.sh

bash scripts/static-analysis.sh build-sanitize

bash tests/package/check-debian.sh build build/tests/sendclose

bash tests/debian13/check-suites.sh build/debian13-check

bash scripts/build-windows.sh -DSLOVOPLET_WERROR=ON -DSLOVOPLET_REQUIRE_ALL_TESTS=ON \
    -DSLOVOPLET_HOST_SENDCLOSE="$PWD/build/tests/sendclose" \
    -DSLOVOPLET_HOST_CLI="$PWD/build/cli/slovoplet-cli"
# One at a time: the suites share the build's Wine prefix and its server.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    ctest --test-dir build-windows --output-on-failure
