// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cyrillictolatin.h"

#include "capitalcontext.h"
#include "cyrilliclookup.h"

#include <algorithm>
#include <cstddef>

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

// Letters go through in blocks: before each, the buffer is checked for room
// for the block's worst case.
constexpr int blockLength = 4096;

char16_t *convertBlock(const char16_t *begin, const char16_t *from, const char16_t *to,
                       const char16_t *end, char16_t *out)
{
    for (const char16_t *in = from; in < to; ++in) {
        const char16_t unit = *in;
        if (unit >= CyrillicUnits::limit) {
            *out++ = unit;
            continue;
        }
        const CyrillicUnits::Replacement &replacement = cyrillicUnits.replacement(unit);
        if (replacement.isCapitalDigraph) {
            const CyrillicLookup::Entry &entry = cyrillicLookup.entry(unit);
            const CyrillicLookup::Spelling &spelling
                = isInCapitalWord(begin, in, end) ? entry.capitals : entry.spelling;
            out[0] = spelling.units[0];
            out[1] = spelling.units[1];
            out += spelling.unitCount;
            continue;
        }
        out[0] = replacement.units[0];
        out[1] = replacement.units[1];
        out += replacement.unitCount;
    }
    return out;
}

} // namespace

// One pass that writes each output unit once, linear in the text, with no
// allocation per character. Only Љ, Њ and Џ grow, to two units, and only they
// look at their neighbours. The buffer starts with room for one in eight
// letters to grow, which keeps a long text's result as small as its
// neighbours in the heap, and grows to the worst case of the rest when a
// text has more.
QString cyrillicToLatin(const QString &text)
{
    const auto *const begin = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = begin + text.size();
    QString result(text.size() + text.size() / 8 + 2 * blockLength, Qt::Uninitialized);
    int written = 0;

    for (const char16_t *block = begin; block < end;) {
        const char16_t *const blockEnd = block + std::min<std::ptrdiff_t>(blockLength, end - block);
        if (result.size() - written < 2 * int(blockEnd - block))
            result.resize(written + 2 * int(end - block));
        auto *const out = reinterpret_cast<char16_t *>(result.data()) + written;
        written += int(convertBlock(begin, block, blockEnd, end, out) - out);
        block = blockEnd;
    }

    result.truncate(written);
    return result;
}

} // namespace Transliteration
