#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Словоплет in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-dependencies.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSLOVOPLET_BUILD_TESTS=OFF
cmake --build build --parallel "$(nproc)"
exec build/app/slovoplet "$@"
