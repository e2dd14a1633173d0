#!/usr/bin/env bash
# check-install.sh CMAKE BUILD-DIR PREFIX APP-ID
# Installs the build into an empty PREFIX and checks what lands there: the
# program, the desktop entry and the metainfo (both validated) and the icon at
# every size of the hicolor theme.
set -euo pipefail
cmake=$1 build=$2 prefix=$3 appid=$4

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/slovoplet
    "share/applications/$appid.desktop"
    "share/metainfo/$appid.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$appid.svg"
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$appid.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed" >&2; exit 1; }
done
[ -x "$prefix/bin/slovoplet" ] || { echo "FAIL: bin/slovoplet is not executable" >&2; exit 1; }
for size in 16 32 48 64 128 256; do
    identify -format '%wx%h\n' "$prefix/share/icons/hicolor/${size}x${size}/apps/$appid.png" |
        grep -qx "${size}x${size}" || { echo "FAIL: the ${size}x${size} icon has another size" >&2; exit 1; }
done

desktop-file-validate "$prefix/share/applications/$appid.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$appid.metainfo.xml"
echo "PASS: installed and validated"
