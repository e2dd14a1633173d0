// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orthography.h"

#include "utf8decoding.h"
#include "utf8transliterator.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>

namespace Documents {

namespace {

using Transliteration::decodeUtf8;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The table's pairs of an s, c or z and an h, which Serbian spells as two
// letters.
bool startsAsciiPair(char c)
{
    return c == 's' || c == 'S' || c == 'c' || c == 'C' || c == 'z' || c == 'Z';
}

// The code point that ends before `at`, or 0 at the start.
char32_t letterBefore(const unsigned char *text, int at, int *start)
{
    int from = at - 1;
    while (from > 0 && at - from < 4 && isContinuation(text[from]))
        --from;
    *start = from;
    if (from < 0)
        return 0;
    const auto character = decodeUtf8(text + from, text + at);
    return from + character.length == at ? character.codePoint : 0;
}

bool isWordLetter(char32_t c)
{
    return c != 0 && c != Transliteration::noCodePoint && (QChar::isLetter(c) || QChar::isMark(c));
}

// Whether the letters around the pair at `from` to `to` are all capitals.
bool isInCapitals(const unsigned char *text, int size, int from, int to)
{
    int at = from;
    while (at > 0) {
        int start = 0;
        const char32_t c = letterBefore(text, at, &start);
        if (!isWordLetter(c))
            break;
        if (QChar::isLower(c))
            return false;
        at = start;
    }
    for (at = to; at < size;) {
        const auto character = decodeUtf8(text + at, text + size);
        if (character.length == 0 || !isWordLetter(character.codePoint))
            break;
        if (QChar::isLower(character.codePoint))
            return false;
        at += character.length;
    }
    return true;
}

// The letter that LJ, NJ or DŽ at `at` stands for in capitals, with the
// pair's length in bytes, or 0.
struct CapitalPair
{
    const char *cyrillic;
    int length;
};

CapitalPair capitalPairAt(const unsigned char *text, int size, int at)
{
    if (at + 1 >= size)
        return { nullptr, 0 };
    if (text[at + 1] == 'J' && (text[at] == 'L' || text[at] == 'N'))
        return { text[at] == 'L' ? "\xD0\x89" : "\xD0\x8A", 2 };
    if (text[at] == 'D' && at + 2 < size && text[at + 1] == 0xC5 && text[at + 2] == 0xBD)
        return { "\xD0\x8F", 3 };
    return { nullptr, 0 };
}

void convertByTable(const char *data, int size, QByteArray &out)
{
    if (size > 0)
        Transliteration::Utf8Transliterator::convertWhole(data, size, out);
}

// The places where the spelling may differ from the table: an h, a J, or
// the second byte of Ž. Each is found with memchr, which reads many bytes a
// step, as most runs have none of them, and each search goes on from where
// it last stopped, so that the run is read once for each.
class Candidates
{
public:
    Candidates(const char *runStart, const char *runEnd)
        : end(runEnd)
    {
        for (std::size_t i = 0; i < next.size(); ++i)
            next[i] = find(i, runStart);
    }

    // The first place at or after `from`.
    const char *after(const char *from)
    {
        const char *first = end;
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (next[i] < from)
                next[i] = find(i, from);
            first = std::min(first, next[i]);
        }
        return first;
    }

private:
    static constexpr std::array<char, 3> bytes = { 'h', 'J', '\xBD' };

    const char *find(std::size_t which, const char *from) const
    {
        const void *const at = std::memchr(from, bytes[which], std::size_t(end - from));
        return at != nullptr ? static_cast<const char *>(at) : end;
    }

    const char *end;
    std::array<const char *, 3> next;
};

} // namespace

// The table converts the text between the places where the spelling differs
// from it: before the h of an s, c or z and h, which then goes on its own
// (no pair starts with an h), and at a capital pair in a word of capitals.
void convertToCyrillicSpelling(const char *data, int size, QByteArray &out)
{
    const auto *const text = reinterpret_cast<const unsigned char *>(data);
    const char *const end = data + size;
    int segmentStart = 0;
    Candidates candidates(data, end);
    for (const char *candidate = candidates.after(data); candidate != end;
         candidate = candidates.after(candidate + 1)) {
        const int at = int(candidate - data);
        if (at <= segmentStart)
            continue;
        if (*candidate == 'h') {
            if (startsAsciiPair(data[at - 1])) {
                convertByTable(data + segmentStart, at - segmentStart, out);
                segmentStart = at;
            }
            continue;
        }
        // The pair starts at the byte before a J, or two before Ž's second byte.
        const int pairStart = *candidate == 'J' ? at - 1 : at - 2;
        if (pairStart < segmentStart)
            continue;
        const CapitalPair pair = capitalPairAt(text, size, pairStart);
        if (pair.length == 0 || !isInCapitals(text, size, pairStart, pairStart + pair.length))
            continue;
        convertByTable(data + segmentStart, pairStart - segmentStart, out);
        out.append(pair.cyrillic, 2);
        segmentStart = pairStart + pair.length;
    }
    convertByTable(data + segmentStart, size - segmentStart, out);
}

} // namespace Documents
