#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""lnk-target.py SHORTCUT.lnk: prints the path a Windows shortcut opens, read
from its LinkInfo as MS-SHLLINK lays it out (the Unicode local base path
where the shortcut has one, else the ANSI one), and exits 1 for a file that
is no shortcut or has no local target."""

import struct
import sys

HEADER_SIZE = 0x4C
HAS_TARGET_ID_LIST = 0x1
HAS_LINK_INFO = 0x2
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x1


def c_string(data, offset):
    return data[offset:data.index(b"\0", offset)].decode("cp1252")


def wide_string(data, offset):
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le")


def target(data):
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        return None
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & HAS_LINK_INFO:
        return None
    info = data[offset:offset + struct.unpack_from("<I", data, offset)[0]]
    header_size, info_flags = struct.unpack_from("<II", info, 4)
    if not info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
        return None
    base_offset, _, suffix_offset = struct.unpack_from("<III", info, 16)
    if header_size >= 0x24:
        base_unicode, suffix_unicode = struct.unpack_from("<II", info, 28)
        return wide_string(info, base_unicode) + wide_string(info, suffix_unicode)
    return c_string(info, base_offset) + c_string(info, suffix_offset)


def main():
    with open(sys.argv[1], "rb") as shortcut:
        path = target(shortcut.read())
    if path is None:
        sys.exit(1)
    print(path)


if __name__ == "__main__":
    main()
