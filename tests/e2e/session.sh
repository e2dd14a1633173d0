#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A person's session with the real program in a real X server:
#   session.sh SENDCLOSE OUTPUT-DIR COMMAND...
# COMMAND starts the program: its path, or for the Windows build Wine and the
# path of slovoplet.exe.
# Starts the program with stray arguments, checks its window, pastes Latin
# text from the clipboard, clicks "Конвертуј", copies the result back through
# the clipboard, clicks "Обриши", and closes the window as a window manager
# would. A screenshot of the converted text is left in OUTPUT-DIR.
# With SLOVOPLET_DESKTOP_ENTRY set to a desktop entry, the window's class must
# be the one that entry names, as docks and task bars match them.
# SLOVOPLET_WINDOW_TIMEOUT: how many seconds the window may take (20).
set -euo pipefail

sendclose=$1
outdir=$2
shift 2
mkdir -p "$outdir"
screenshot=$outdir/session.png

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$@" datoteka.txt reč &
pid=$!
clipboard_pid=
trap 'kill "$pid" $clipboard_pid 2>/dev/null || true' EXIT

# The program's window, its title, class and geometry read while it is
# there. Windows come and go as a program starts (Wine maps windows of its
# own for a moment): one that closes while it is looked at, which X answers
# with BadWindow, is looked for again rather than ending the session.
expected_title='_NET_WM_NAME(UTF8_STRING) = "Словоплет"'
window= title= window_class= geometry=
look_at_window() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        title=$(xprop -id "$candidate" _NET_WM_NAME 2>/dev/null) || continue
        window_class=$(xprop -id "$candidate" WM_CLASS 2>/dev/null) || continue
        geometry=$(xwininfo -id "$candidate" 2>/dev/null) || continue
        window=$candidate
        [ "$title" = "$expected_title" ] && return 0
    done
    return 1
}
deadline=$((SECONDS + ${SLOVOPLET_WINDOW_TIMEOUT:-20}))
until look_at_window || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.25
done
[ -n "$window" ] || fail "no window appeared"

[ "$title" = "$expected_title" ] || fail "title is $title"
if [ -n "${SLOVOPLET_DESKTOP_ENTRY:-}" ]; then
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$SLOVOPLET_DESKTOP_ENTRY")
    window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$window_class")
    [ -n "$entry_class" ] && [ "$window_class" = "$entry_class" ] ||
        fail "the window's class is '$window_class', the desktop entry names '$entry_class'"
fi
width=$(awk '/Width:/ { print $2 }' <<<"$geometry")
height=$(awk '/Height:/ { print $2 }' <<<"$geometry")
[ "$width" = 680 ] && [ "$height" = 609 ] || fail "window is ${width}x${height}, not 680x609"

# Find the two text boxes and the button row between them the way a person
# does, by looking: down one column of the window, the boxes are the two long
# white runs and the buttons the first run of rows after the first box that
# have neither the boxes' white nor the window's background, whatever the
# style draws it in (the colour at the top of the column).
locate_controls() {
    import -window "$window" "$outdir/layout.png"
    convert "$outdir/layout.png" -crop "1x${height}+60+0" -depth 8 txt:- |
        awk -F'[ ,:]+' '
            NR > 1 {
                y = $2
                colour = $0; sub(/.*#/, "", colour); sub(/ .*/, "", colour)
                if (y == 2) background = colour
                white[y] = (colour ~ /^FFFFFF/)
                plain[y] = (y >= 2 && colour == background)
            }
            END {
                runs = 0
                for (y = 0; y <= last(white); y++) {
                    if (white[y] && !white[y - 1]) start = y
                    if (white[y] && !white[y + 1] && y - start > 50) {
                        runs++; top[runs] = start; bottom[runs] = y
                    }
                }
                for (y = bottom[1] + 2; y < top[2]; y++) {
                    if (!plain[y] && !white[y] && plain[y - 1]) { bstart = y }
                    if (bstart && plain[y]) { button = int((bstart + y) / 2); break }
                }
                print int((top[1] + bottom[1]) / 2), button, int((top[2] + bottom[2]) / 2)
            }
            function last(a,   k, m) { m = 0; for (k in a) if (k + 0 > m) m = k + 0; return m }'
}
# A window can be shown before it is painted (under Wine and on a busy
# machine it stays blank for a moment): look again until the controls are
# there.
controls_found() {
    [ -n "$buttonY" ] && [ "${inputY:-0}" -lt "$buttonY" ] && [ "$buttonY" -lt "${outputY:-0}" ]
}
for _ in $(seq 20); do
    read -r inputY buttonY outputY < <(locate_controls)
    controls_found && break
    sleep 0.5
done
controls_found ||
    fail "could not find the boxes and buttons (input $inputY, buttons $buttonY, output $outputY)"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
keys() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
# xclip (in the foreground of its own job) serves the text until the program
# takes the clipboard with its own copy.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard -quiet &
    clipboard_pid=$!
    sleep 0.3
}
copy_box() {
    click $((width / 2)) "$1"
    keys ctrl+a ctrl+c
    xclip -selection clipboard -o
}

latin=$'  \tLjubav i nježnost, Džon i Đorđe.\nŠuma, čaša, ćilim, žaba; shvatiti LJUBAV  \n'
expected=$'Љубав и њежност, Џон и Ђорђе.\nШума, чаша, ћилим, жаба; шватити ЛЈУБАВ'

click $((width / 2)) "$inputY"
set_clipboard "$latin"
keys ctrl+v
click $((width / 4)) "$buttonY"
import -window "$window" "$screenshot"

converted=$(copy_box "$outputY")
[ "$converted" = "$expected" ] || fail "output box shows '$converted', expected '$expected'"
pasted=$(copy_box "$inputY")
[ "$pasted" = "${latin%$'\n'}" ] || fail "input box changed to '$pasted'"

click $((width * 3 / 4)) "$buttonY"
# An emptied box holds exactly what is typed into it afterwards.
for y in "$inputY" "$outputY"; do
    click $((width / 2)) "$y"
    xdotool type --delay 50 'x'
    [ "$(copy_box "$y")" = x ] || fail "a box at y=$y was not emptied by Обриши"
done

"$sendclose" "$window"
trap 'kill $clipboard_pid 2>/dev/null || true' EXIT
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not exit after the close request"
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "the program exited with status $status"
echo "PASS: session; screenshot in $screenshot"
