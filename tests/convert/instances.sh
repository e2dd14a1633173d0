#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# slovoplet-convert as a file manager starts it, in a real X server:
#   instances.sh SLOVOPLET-CONVERT OUTPUT-DIR
# Two instances started together, one per file as Explorer starts them, show
# one dialog that lists both files, read back through the clipboard as a
# person would copy it; both end with the first one's status. A Cyrillic
# name with spaces converts to Latin with no dialog at all; no file is a
# wrong command line. A screenshot of the dialog is left in OUTPUT-DIR.
set -euo pipefail

convert=$1
outdir=$2
rm -rf "$outdir"
mkdir -p "$outdir/files" "$outdir/runtime"
chmod 700 "$outdir/runtime"
export XDG_RUNTIME_DIR=$outdir/runtime
cd "$outdir/files"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
. "$(dirname "$0")/../xwindows.sh"

printf 'Ljubav i d\xc5\xbeep.\n' > 'jedan dokument.txt'
printf 'msgid "a"\nmsgstr "b\n' > drugi.po
printf 'Љубав и џеп.\n' > 'ћирилични документ.txt'

pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
"$convert" 'jedan dokument.txt' &
pids+=($!)
"$convert" drugi.po &
pids+=($!)

dialogs=$(find_windows 20 --onlyvisible --name '^Словоплет$') || fail "no dialog appeared"
window=$(head -n 1 <<<"$dialogs")
import -window root "$outdir/dialog.png"
dialogs=$(find_windows 20 --onlyvisible --name '^Словоплет$') || fail "the dialog went away"
windows=$(wc -l <<<"$dialogs")
[ "$windows" = 1 ] || fail "$windows dialogs, not one"

xdotool windowfocus --sync "$window" key ctrl+a ctrl+c
listed=$(xclip -o -selection clipboard)
expected="Претворене:
  jedan dokument.txt → jedan dokument (ћирилица).txt

Нису претворене:
  drugi.po:2: незавршена ниска"
[ "$listed" = "$expected" ] || fail "the dialog lists: $listed"
[ "$(cat 'jedan dokument (ћирилица).txt')" = 'Љубав и џеп.' ] || fail "the copy is wrong"
[ ! -e 'drugi (ћирилица).po' ] || fail "a failed file left a copy"

xdotool key Escape
for pid in "${pids[@]}"; do
    status=0
    wait "$pid" || status=$?
    [ "$status" = 1 ] || fail "an instance ended with $status, not 1"
done
pids=()

"$convert" --to-latin 'ћирилични документ.txt' || fail "the conversion to Latin failed"
[ "$(cat 'ћирилични документ (latinica).txt')" = 'Ljubav i džep.' ] || fail "the Latin copy is wrong"

status=0
"$convert" > usage.txt 2>&1 || status=$?
[ "$status" = 2 ] || fail "no file ended with $status, not 2"
grep -q 'FILE\.\.\.' usage.txt || fail "no file printed no usage"
echo "one dialog for two instances, copies and statuses as they should be"
