// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latintocyrillic.h"

#include "letterlookup.h"
#include "vectorkernels.h"

namespace Transliteration {

// The same result as replacing letter by letter in place, left to right with
// pairs first, but in one pass that writes each output unit once into a buffer
// of the input's length: linear in the text, no allocation per character.
// An ordinary letter costs one table read; only the letters that can start a
// pair look at the next unit. A pair becomes one unit, so the result is never
// longer than the input. The loop stops before the last unit, so that the
// look ahead needs no bounds check; the last unit, if no pair took it, can
// only be a single letter.
QString latinToCyrillic(const QString &text)
{
    if (text.isEmpty())
        return text;

    const auto *in = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const last = in + text.size() - 1;
    QString result(text.size(), Qt::Uninitialized);
    auto *const begin = reinterpret_cast<char16_t *>(result.data());
    char16_t *out = begin;

    // The vector kernel, where the processor has one, converts all but the
    // last few units, stopping where a key may start.
    in = vectorKernels().utf16(in, last + 1, out);
    while (in < last) {
        const char16_t unit = *in;
        if (unit >= LetterLookup::keyLimit) {
            *out++ = unit;
            ++in;
            continue;
        }
        const LetterLookup::Entry entry = letterLookup.entry(unit);
        if (entry.pairRow != 0) {
            const char16_t pair = letterLookup.pair(entry.pairRow, in[1]);
            if (pair != 0) {
                *out++ = pair;
                in += 2;
                continue;
            }
        }
        *out++ = entry.single;
        ++in;
    }
    if (in == last)
        *out++ = *in < LetterLookup::keyLimit ? letterLookup.entry(*in).single : *in;

    result.truncate(static_cast<int>(out - begin));
    return result;
}

} // namespace Transliteration
