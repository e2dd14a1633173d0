// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cyrillictolatin.h"

#include "capitalcontext.h"
#include "cyrilliclookup.h"

namespace Transliteration {

namespace {

// The code point that ends just before `at` and the one that starts at it;
// a lone surrogate stands for itself and is no letter.
char32_t codePointBefore(const char16_t *begin, const char16_t *at)
{
    if (at - begin >= 2 && QChar::isLowSurrogate(at[-1]) && QChar::isHighSurrogate(at[-2]))
        return QChar::surrogateToUcs4(at[-2], at[-1]);
    return at[-1];
}

char32_t codePointAt(const char16_t *at, const char16_t *end)
{
    if (end - at >= 2 && QChar::isHighSurrogate(at[0]) && QChar::isLowSurrogate(at[1]))
        return QChar::surrogateToUcs4(at[0], at[1]);
    return at[0];
}

bool isInCapitalWord(const char16_t *begin, const char16_t *at, const char16_t *end)
{
    const char32_t next = at + 1 < end ? codePointAt(at + 1, end) : noCodePoint;
    const char32_t previous = at > begin ? codePointBefore(begin, at) : noCodePoint;
    return decidesCapitals(next, isCapital(previous));
}

} // namespace

// One pass that writes each output unit once into a buffer of twice the
// input's length, the most a letter can grow: linear in the text, no
// allocation per character. Only Љ, Њ and Џ look at their neighbours.
QString cyrillicToLatin(const QString &text)
{
    const auto *const begin = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = begin + text.size();
    QString result(2 * text.size(), Qt::Uninitialized);
    auto *const outBegin = reinterpret_cast<char16_t *>(result.data());
    char16_t *out = outBegin;

    for (const char16_t *in = begin; in < end; ++in) {
        const char16_t unit = *in;
        if (unit < CyrillicLookup::first || unit >= CyrillicLookup::limit) {
            *out++ = unit;
            continue;
        }
        const CyrillicLookup::Entry &entry = cyrillicLookup.entry(unit);
        const CyrillicLookup::Spelling &spelling
            = entry.isCapitalDigraph && isInCapitalWord(begin, in, end) ? entry.capitals
                                                                        : entry.spelling;
        if (spelling.unitCount == 0) {
            *out++ = unit;
            continue;
        }
        out[0] = spelling.units[0];
        out[1] = spelling.units[1];
        out += spelling.unitCount;
    }

    result.truncate(static_cast<int>(out - outBegin));
    return result;
}

} // namespace Transliteration
