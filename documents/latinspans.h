// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LATINSPANS_H
#define LATINSPANS_H

#include <vector>

namespace Documents {

class SourceText;

// One character of a chunk of text: its code point (noCodePoint for a byte
// that is no UTF-8, U+FFFC for a reference or escape that stands for no
// letter), where its bytes lie in the chunk, and whether it must stay as
// written.
struct Atom
{
    char32_t codePoint;
    int offset;
    int length;
    bool isReference;
    bool isKept;
};

// The rule, for every format, of what stays Latin in a chunk: the text
// between two white spaces or tags. Marks as kept the atoms of URLs, e-mail
// addresses, paths and file names, command-line options, reverse-DNS names,
// format directives (printf, strftime, Qt, Python, braces, shell) and words
// with q, w, x or y, with an underscore or an inner capital. With the
// `source` of a translation, names are the ones it copies from there.
void markLatinSpans(std::vector<Atom> &atoms, const SourceText *source = nullptr);

} // namespace Documents

#endif // LATINSPANS_H
