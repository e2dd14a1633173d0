#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""compare-translations.py po SOURCE CONVERTED REAL [SOURCE CONVERTED REAL]...
compare-translations.py text CLI SOURCE REAL [SOURCE REAL]...
compare-translations.py changes SOURCE BEFORE AFTER REAL [SOURCE BEFORE AFTER REAL]...

Compares catalogues message by message: the conversion of SOURCE against
REAL, the real translation of the same program in the other script, keyed
by context and msgid. With "text", converts the translations of SOURCE as
plain text with CLI -k, every message as it reads (its escapes undone).
Prints the messages and words that came out identical, the messages too
among those where the two real translations say the same words (where they
do not, the translators chose other words, and no conversion gives the
other translation), and how many of the
spans that the real translation keeps as the source writes them (words with
ASCII letters in both) came out changed: those of the kinds that must stay
Latin (directives, markup, addresses, paths and file names, options, words
with q, w, x or y, identifiers), and the rest, which the translators chose to
keep (names, acronyms, keys and units).

With "changes", compares two conversions of the same catalogues, BEFORE
and AFTER a change of the rules: the messages and words that AFTER gets
right and BEFORE did not (fixed), those it gets wrong and BEFORE got right
(broken), with the first few of each as examples."""

import difflib
import re
import subprocess
import sys

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
           "f": "\f", "v": "\v"}
PUNCTUATION = ".,;:!?()[]\"'„“”«»…"
LATIN = re.compile(r"[A-Za-z]")
MUST_STAY = re.compile(
    r"%|\{|\$|<|&[#\w]+;|://|^www\.|@|^/|^~/|^\.\.?/|^[A-Za-z]:[\\/]|\\|^--?[A-Za-z]"
    r"|[qwxyQWXY]|[a-z][A-Z]|\w_\w"
    r"|^[\w-]{2,}\.(?:[a-z0-9]{1,5}|[A-Z0-9]{1,5})$|^[a-z]+(?:\.[A-Za-z0-9]+){2,}$")


def unescape(text):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), text)


def read_catalogue(path):
    """{(context, msgid): [translations]} of a PO file as msgunfmt writes it."""
    entries = {}
    fields = {}
    field = None

    def close():
        if "msgid" in fields and fields["msgid"] != "":
            forms = [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
            entries[(fields.get("msgctxt"), fields["msgid"])] = forms

    with open(path, encoding="utf-8", errors="surrogateescape") as lines:
        for line in lines:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+"(.*)"$', line)
            if match:
                keyword, value = match.groups()
                if keyword in ("msgctxt", "msgid") and (keyword == "msgctxt" or "msgctxt" not in fields
                                                        or "msgid" in fields):
                    close()
                    fields = {}
                field = keyword
                fields[field] = unescape(value)
            elif line.startswith('"') and field:
                fields[field] += unescape(line[1:-1])
    close()
    return entries


def convert_as_text(cli, catalogue):
    """The catalogue's translations converted as plain text with -k, in one
    run: a NUL on a line of its own parts the messages."""
    keys = [(key, i) for key, forms in catalogue.items() for i in range(len(forms))]
    payload = "\n\0\n".join(catalogue[key][i] for key, i in keys)
    converted = subprocess.run([cli, "-k"], input=payload.encode("utf-8", "surrogateescape"),
                               capture_output=True, check=True).stdout
    texts = converted.decode("utf-8", "surrogateescape").split("\n\0\n")
    result = {key: list(forms) for key, forms in catalogue.items()}
    for (key, i), text in zip(keys, texts):
        result[key][i] = text
    return result


CYRILLIC = dict(zip("абвгдђежзијклмнопрстћуфхцчш", "abvgdđežzijklmnoprstćufhcčš"))
CYRILLIC.update({"љ": "lj", "њ": "nj", "џ": "dž"})


def words_said(text):
    """The words of a text, in small Latin letters: two translations that
    give the same list say the same thing, in whichever script."""
    folded = "".join(CYRILLIC.get(c, c) for c in text.lower())
    return [w for w in (w.strip(PUNCTUATION) for w in folded.split()) if w.isalpha()]


def cause(source, mine, theirs):
    """Why a conversion differs from the real translation, told by the words
    that differ: the translators said other words, kept Latin what the rules
    convert, converted what the rules keep Latin, or something else (letters
    of the other script inside a word, white space, mixed causes)."""
    if words_said(source) != words_said(theirs):
        return "other words"
    a, b = mine.split(), theirs.split()
    if len(a) != len(b):
        return "other"
    causes = set()
    for x, y in zip(a, b):
        if x == y:
            continue
        if LATIN.search(y) and not LATIN.search(x):
            causes.add("the translators kept Latin")
        elif LATIN.search(x) and not LATIN.search(y):
            causes.add("the rules kept Latin")
        else:
            causes.add("other")
    return causes.pop() if len(causes) == 1 else "other"


def latin_spans(text):
    spans = (w.strip(PUNCTUATION) for w in text.split())
    return [w for w in spans if LATIN.search(w)]


class Tally:
    def __init__(self):
        self.messages = self.identical = self.words = self.identical_words = 0
        self.agreeing = self.identical_agreeing = 0
        self.spans = {True: 0, False: 0}
        self.changed = {True: 0, False: 0}
        self.causes = {}

    def add(self, source, mine, theirs):
        self.messages += 1
        self.identical += mine == theirs
        if mine != theirs:
            reason = cause(source, mine, theirs)
            self.causes[reason] = self.causes.get(reason, 0) + 1
        if words_said(source) == words_said(theirs):
            self.agreeing += 1
            self.identical_agreeing += mine == theirs
        a, b = mine.split(), theirs.split()
        self.words += len(b)
        matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
        self.identical_words += sum(block.size for block in matcher.get_matching_blocks())
        kept = set(latin_spans(mine))
        in_source = set(latin_spans(source))
        for span in (s for s in latin_spans(theirs) if s in in_source):
            must_stay = bool(MUST_STAY.search(span))
            self.spans[must_stay] += 1
            self.changed[must_stay] += span not in kept

    def report(self):
        def share(part, whole):
            return f"{100 * part / max(whole, 1):.2f}%"
        print(f"messages {self.messages}, identical {self.identical} "
              f"({share(self.identical, self.messages)})")
        print(f"messages whose two translations say the same words {self.agreeing}, identical "
              f"{self.identical_agreeing} ({share(self.identical_agreeing, self.agreeing)})")
        print(f"words {self.words}, identical {self.identical_words} "
              f"({share(self.identical_words, self.words)})")
        causes = ", ".join(f"{n} {reason}" for reason, n in
                           sorted(self.causes.items(), key=lambda item: -item[1]))
        print(f"messages that differ {self.messages - self.identical}: {causes}")
        print(f"kept spans of the kinds that stay Latin {self.spans[True]}, changed "
              f"{self.changed[True]} ({share(self.changed[True], self.spans[True])})")
        print(f"other kept spans (the translators' choice) {self.spans[False]}, changed "
              f"{self.changed[False]} ({share(self.changed[False], self.spans[False])})")


def identical_words(mine, theirs):
    matcher = difflib.SequenceMatcher(None, mine.split(), theirs.split(), autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks())


def report_changes(paths, examples=8):
    fixed, broken, fixed_words, broken_words = [], [], 0, 0
    for source_path, before_path, after_path, real_path in zip(*[iter(paths)] * 4):
        source, before, after, real = (read_catalogue(p) for p in
                                       (source_path, before_path, after_path, real_path))
        for key, real_forms in real.items():
            for original, old, new, theirs in zip(source.get(key, []), before.get(key, []),
                                                  after.get(key, []), real_forms):
                if not (old and new and theirs) or old == new:
                    continue
                change = identical_words(new, theirs) - identical_words(old, theirs)
                fixed_words += max(change, 0)
                broken_words += max(-change, 0)
                if new == theirs:
                    fixed.append((original, new))
                elif old == theirs:
                    broken.append((original, new, theirs))
    print(f"messages fixed {len(fixed)}, broken {len(broken)}; "
          f"words fixed {fixed_words}, broken {broken_words}")
    for original, new in fixed[:examples]:
        print(f"  fixed: {original!r} -> {new!r}")
    for original, new, theirs in broken[:examples]:
        print(f"  broken: {original!r} -> {new!r}, real {theirs!r}")


def catalogues(arguments):
    """(source, converted, real) catalogues from the command line."""
    if arguments[0] == "po":
        paths = arguments[1:]
        for source, converted, real in zip(paths[0::3], paths[1::3], paths[2::3]):
            yield read_catalogue(source), read_catalogue(converted), read_catalogue(real)
    else:
        cli, paths = arguments[1], arguments[2:]
        for source_path, real in zip(paths[0::2], paths[1::2]):
            source = read_catalogue(source_path)
            yield source, convert_as_text(cli, source), read_catalogue(real)


def main(arguments):
    if arguments[0] == "changes":
        report_changes(arguments[1:])
        return
    tally = Tally()
    for source, converted, real in catalogues(arguments):
        for key, real_forms in real.items():
            for original, mine, theirs in zip(source.get(key, []), converted.get(key, []),
                                              real_forms):
                if mine and theirs:
                    tally.add(original, mine, theirs)
    tally.report()


if __name__ == "__main__":
    main(sys.argv[1:])
