#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Nemo, Cinnamon's file manager, in a real X server, used as a person would:
#   nemo.sh SLOVOPLET-CONVERT NEMO-ACTION OUTPUT-DIR
# Opens a folder, selects its document with Ctrl+A, opens the context menu
# with Shift+F10, chooses «Претвори у ћирилицу» by its mnemonic ћ, and waits
# for the Cyrillic copy. The action is the installed one, its command
# pointed at SLOVOPLET-CONVERT; the screenshot of the open menu is left in
# OUTPUT-DIR as menu.png. Run it in a D-Bus session (dbus-run-session).
set -euo pipefail

convert=$1
action=$2
outdir=$3
rm -rf "$outdir"
export HOME=$outdir/home XDG_RUNTIME_DIR=$outdir/runtime NO_AT_BRIDGE=1
mkdir -p "$HOME/.local/share/nemo/actions" "$outdir/folder" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
sed "s|^Exec=[^ ]*|Exec=$convert|" "$action" > "$HOME/.local/share/nemo/actions/${action##*/}"
printf 'Ljubav i d\xc5\xbeep.\n' > "$outdir/folder/ugovor.txt"
copy="$outdir/folder/ugovor (ћирилица).txt"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$(dirname "$0")/../xwindows.sh"

nemo --no-desktop "$outdir/folder" > "$outdir/nemo.log" 2>&1 &
nemo_pid=$!
trap 'kill "$nemo_pid" 2>/dev/null || true' EXIT
found=$(find_windows 60 --onlyvisible --pid "$nemo_pid") || fail "Nemo showed no window"
window=$(head -n 1 <<<"$found")

visible_windows() {
    xdotool search --onlyvisible --pid "$nemo_pid" 2>/dev/null | wc -l
}

# Until the folder is read the view has nothing to select, and the menu is
# the folder's, which has no action: the steps are taken again until the
# copy appears.
for attempt in $(seq 1 40); do
    xdotool windowfocus --sync "$window"
    before=$(visible_windows)
    xdotool key ctrl+a shift+F10
    for poll in $(seq 1 50); do
        [ "$(visible_windows)" -gt "$before" ] && break
        sleep 0.1
    done
    if [ "$(visible_windows)" -gt "$before" ]; then
        import -window root "$outdir/menu-$attempt.png"
        xdotool key Serbian_tshe
    fi
    for poll in $(seq 1 30); do
        [ -s "$copy" ] && break 2
        sleep 0.1
    done
    xdotool key Escape
done
[ -s "$copy" ] || fail "no Cyrillic copy appeared"
mv "$outdir/menu-$attempt.png" "$outdir/menu.png"
rm -f "$outdir"/menu-*.png
[ "$(cat "$copy")" = 'Љубав и џеп.' ] || fail "the copy holds: $(cat "$copy")"
[ "$(cat "$outdir/folder/ugovor.txt")" = 'Ljubav i džep.' ] || fail "the original changed"
echo "Nemo's menu made the Cyrillic copy (attempt $attempt); its screenshot is $outdir/menu.png"
