#!/usr/bin/env bash
# Builds Словоплет in build/ and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-dependencies.sh test

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSLOVOPLET_REQUIRE_ALL_TESTS=ON \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"
