# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""real-text.py OUT-FILE MEGABYTES CATALOGUE...

Real Serbian text in the Latin script for the benchmarks: the translations of
the catalogues (msgunfmt's PO), one message a line, shuffled with a fixed seed
and shuffled again for every pass over them until the file holds MEGABYTES,
so that no sequence of messages comes back within a branch predictor's reach.
"""

import pathlib
import random
import runpy
import sys

# The catalogue reader of compare-translations.py, whose name is no module name.
read_catalogue = runpy.run_path(
    str(pathlib.Path(__file__).resolve().with_name("compare-translations.py")))["read_catalogue"]


def messages(catalogues):
    found = []
    for path in catalogues:
        for forms in read_catalogue(path).values():
            found.extend(form.replace("\n", " ") for form in forms if form)
    return found


def main(out, megabytes, catalogues):
    lines = [line.encode("utf-8", "surrogateescape") + b"\n" for line in messages(catalogues)]
    if not lines:
        sys.exit("real-text.py: the catalogues hold no messages")
    shuffler = random.Random(20261231)
    wanted = int(megabytes) * 1024 * 1024
    written = 0
    with open(out, "wb") as text:
        while written < wanted:
            shuffler.shuffle(lines)
            for line in lines:
                text.write(line)
                written += len(line)
                if written >= wanted:
                    break


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
