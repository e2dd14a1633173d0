#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# real-text.sh OUT-FILE MEGABYTES [WORK-DIR]
# MEGABYTES of real Serbian text in the Latin script: the messages of the
# sr@latin catalogues of Debian's GNOME, GTK and Xfce packages
# (fetch-translations.sh), one a line, shuffled (real-text.py).
set -euo pipefail
out=$1 megabytes=$2
work=${3:-/tmp/slovoplet-translations}
here=$(dirname "$(realpath "$0")")
mapfile -t names < <(bash "$here/fetch-translations.sh" "$work")
catalogues=()
for name in "${names[@]}"; do catalogues+=("$work/po/$name.sr@latin.po"); done
/usr/bin/python3 "$here/real-text.py" "$out" "$megabytes" "${catalogues[@]}"
echo "real-text: $out, $megabytes MB from ${#names[@]} catalogues"
