// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LETTERLOOKUP_H
#define LETTERLOOKUP_H

#include "lettermap.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Transliteration {

// letterMap turned by the compiler into flat arrays indexed by code point, so
// that both passes, over UTF-16 and over UTF-8, cost one array read for an
// ordinary letter and never allocate. A key that does not fit the arrays
// stops the build.
class LetterLookup
{
public:
    // Every key lies in Basic Latin or Latin Extended-A.
    static constexpr std::size_t keyLimit = 0x180;

    // What becomes of one code point: its replacement (itself if it has
    // none), and the row of the pair table if it can start a pair (0 if not).
    struct Entry
    {
        char16_t single;
        std::uint8_t pairRow;
    };

    constexpr LetterLookup()
    {
        for (std::size_t c = 0; c < keyLimit; ++c)
            entries[c] = { static_cast<char16_t>(c), 0 };
        for (const Letter &letter : letterMap) {
            if (letter.latin.size() == 1)
                entries[checkedKey(letter.latin[0])].single = letter.cyrillic;
            else
                addPair(letter.latin[0], letter.latin[1], letter.cyrillic);
        }
    }

    // Only for code points below keyLimit.
    constexpr Entry entry(char32_t codePoint) const { return entries[codePoint]; }

    // The replacement of the pair that starts with the letter of `row` and
    // goes on with `second`; 0 if that is not a key.
    constexpr char16_t pair(std::uint8_t row, char32_t second) const
    {
        return second < keyLimit ? pairs[row][pairColumns[second]] : 0;
    }

private:
    // Row and column 0 stand for "starts no pair" and "ends no pair".
    static constexpr std::size_t maxPairFirsts = 16;
    static constexpr std::size_t maxPairSeconds = 8;

    static constexpr std::size_t checkedKey(char16_t unit)
    {
        if (unit >= keyLimit)
            throw "a key of the letter table lies outside the lookup";
        return unit;
    }

    constexpr void addPair(char16_t first, char16_t second, char16_t cyrillic)
    {
        std::uint8_t &row = entries[checkedKey(first)].pairRow;
        std::uint8_t &column = pairColumns[checkedKey(second)];
        if (row == 0)
            row = nextSlot(usedRows, maxPairFirsts);
        if (column == 0)
            column = nextSlot(usedColumns, maxPairSeconds);
        pairs[row][column] = cyrillic;
    }

    static constexpr std::uint8_t nextSlot(std::size_t &used, std::size_t limit)
    {
        if (++used >= limit)
            throw "the letter table has more pair letters than the lookup holds";
        return static_cast<std::uint8_t>(used);
    }

    std::array<Entry, keyLimit> entries{};
    std::array<std::uint8_t, keyLimit> pairColumns{};
    std::array<std::array<char16_t, maxPairSeconds>, maxPairFirsts> pairs{};
    std::size_t usedRows = 0;
    std::size_t usedColumns = 0;
};

// Not inline: each pass gets its own copy with internal linkage, which it
// addresses directly. A shared inline variable would be reached through the
// global offset table, reloaded for every letter.
constexpr LetterLookup letterLookup;

} // namespace Transliteration

#endif // LETTERLOOKUP_H
