# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the checks that work in a clean Debian root: what they mount in
# it, undone in reverse order when the check ends, and commands run in it
# with a clean environment.
mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[i]}" 2>/dev/null || true; done
    mounts=()
}
trap unmount_all EXIT

# remember_mount PATH: a mount made by hand, to be undone with the others.
remember_mount() { mounts+=("$1"); }

# bind ROOT PATH: this machine's PATH at the same place in ROOT.
bind() {
    mkdir -p "$1$2"
    mount --bind "$2" "$1$2"
    remember_mount "$1$2"
}

# in_root ROOT COMMAND...
in_root() {
    chroot "$1" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "${@:2}"
}
