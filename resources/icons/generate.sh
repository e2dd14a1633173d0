#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Regenerates every image of the application icon from slovoplet.svg: the
# PNGs of the desktop icon theme and, from them, the Windows icon
# ../slovoplet.ico (256 as PNG, the smaller sizes as 32-bit bitmaps).
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick) and icotool
# (icoutils). The images are
# committed, so that building never needs these tools.
set -euo pipefail
cd "$(dirname "$0")"

sizes=(256 128 64 48 32 16)
for size in "${sizes[@]}"; do
    # PNG32: 8 bits per channel with alpha, even where the picture is opaque.
    rsvg-convert --width "$size" --height "$size" slovoplet.svg |
        convert - "PNG32:slovoplet-$size.png"
done

bitmaps=()
for size in "${sizes[@]:1}"; do
    bitmaps+=("slovoplet-$size.png")
done
icotool --create --bit-depth=32 --output=../slovoplet.ico --raw=slovoplet-256.png "${bitmaps[@]}"
