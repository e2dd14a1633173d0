#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# check-links.sh SLOVOPLET-CLI
# The command-line converter needs Qt Core and nothing of the GUI.
set -euo pipefail
needed=$(readelf --dynamic "$1" | awk '/NEEDED/ { gsub(/[\[\]]/, "", $5); print $5 }')
echo "$needed"
grep -q '^libQt5Core\.so' <<<"$needed" || { echo "FAIL: does not link Qt Core" >&2; exit 1; }
if grep -E '^libQt5(Gui|Widgets)|^libX11|^libGL' <<<"$needed"; then
    echo "FAIL: links a GUI library" >&2
    exit 1
fi
echo "PASS: Qt Core only"
