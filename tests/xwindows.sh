# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the checks that look for windows in a real X server.

# find_windows SECONDS XDOTOOL-SEARCH-ARGUMENTS...: the windows that the
# first search to find any finds, one a line; the search is made again
# until one does, or fails once SECONDS have passed. Windows come and go as
# a program starts: one that closes while xdotool walks the window tree,
# which X answers with BadWindow, ends that search, and the next is made
# anew.
find_windows() {
    local deadline=$((SECONDS + $1)) found
    shift
    until found=$(xdotool search "$@" 2>/dev/null); do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    printf '%s\n' "$found"
}
