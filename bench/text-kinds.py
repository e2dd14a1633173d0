# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""text-kinds.py OUT-DIR MEGABYTES

The kinds of text on which the vector passes are set beside the scalar pass,
besides real text and the repeated paragraph, each MEGABYTES in OUT-DIR:
ascii.txt (ASCII with no letter of the table), pair-letters.txt (ASCII dense
in the letters that start pairs, l, n and d, with their seconds),
diacritics.txt (dense in č ć đ š ž). Each is drawn from its pieces with a
fixed seed, 4 MiB at a time and then repeated, far past a branch predictor's
reach. text-kinds.sh adds the Cyrillic and mixed kinds.
"""

import pathlib
import random
import sys

KINDS = {
    "ascii": ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9", " ", " ", ".", ",", ";",
              ":", "-", "+", "=", "(", ")", "[", "]", "/", "#", "%", "*", "\n"],
    "pair-letters": ["l", "n", "d", "l", "n", "d", "j", "j", "L", "N", "D", "a", "e", "i",
                     "o", "u", "ž", " ", " ", "\n"],
    "diacritics": ["č", "ć", "đ", "š", "ž", "Č", "Ć", "Đ", "Š", "Ž", "a", "e", "i", "o",
                   "u", "D", "d", "ž", " ", "\n"],
}
CHUNK = 4 * 1024 * 1024


def draw(pieces, shuffler):
    chunk = bytearray()
    while len(chunk) < CHUNK:
        chunk += "".join(shuffler.choices(pieces, k=4096)).encode("utf-8")
    # Whole lines only, so that no letter is cut where the chunk repeats.
    return bytes(chunk[: chunk.rindex(b"\n") + 1])


def main(out_dir, megabytes):
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    shuffler = random.Random(20260101)
    wanted = int(megabytes) * 1000 * 1000
    for name, pieces in KINDS.items():
        chunk = draw(pieces, shuffler)
        with open(out / f"{name}.txt", "wb") as text:
            written = 0
            while written < wanted:
                part = chunk[: wanted - written]
                text.write(part[: part.rindex(b"\n") + 1] if len(part) < len(chunk) else part)
                written += len(part)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
