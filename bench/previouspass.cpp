// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "previouspass.h"

#include "lettermap.h"

#include <array>
#include <cstdint>

namespace {

using Transliteration::Letter;
using Transliteration::letterMap;

// The lookup of release 1.0.0, built from today's letterMap so that both
// passes convert with the same table: a pair row for each ASCII unit, a pair
// column for each key unit, and the single replacements apart.
class PreviousLookup
{
public:
    constexpr PreviousLookup()
    {
        // Starts as the identity, so a unit that no letter replaces comes out unchanged.
        for (std::size_t c = 0; c < singles.size(); ++c)
            singles[c] = static_cast<char16_t>(c);
        for (const Letter &letter : letterMap) {
            if (letter.latin.size() == 1)
                singles[letter.latin[0]] = letter.cyrillic;
            else
                addPair(letter.latin[0], letter.latin[1], letter.cyrillic);
        }
    }

    constexpr char16_t single(char16_t unit) const
    {
        return unit < singles.size() ? singles[unit] : unit;
    }

    // Returns 0 when the two units form no pair, so 0 can't serve as a replacement in the table.
    constexpr char16_t pair(char16_t first, char16_t second) const
    {
        if (first >= pairRows.size() || second >= pairColumns.size())
            return 0;
        // A unit that starts or ends no pair has row or column 0, where every cell stays 0, so one
        // read settles it without a further test.
        return pairs[pairRows[first]][pairColumns[second]];
    }

private:
    constexpr void addPair(char16_t first, char16_t second, char16_t cyrillic)
    {
        std::uint8_t &row = pairRows[first];
        std::uint8_t &column = pairColumns[second];
        // Numbers are given out from 1 at a unit's first use, and a later pair with the same first
        // unit shares its row.
        if (row == 0)
            row = static_cast<std::uint8_t>(++usedRows);
        if (column == 0)
            column = static_cast<std::uint8_t>(++usedColumns);
        pairs[row][column] = cyrillic;
    }

    std::array<char16_t, 0x180> singles{};
    std::array<std::uint8_t, 0x80> pairRows{};
    std::array<std::uint8_t, 0x180> pairColumns{};
    // With row and column 0 reserved, there is room for 15 different first units and 7 second
    // ones.
    std::array<std::array<char16_t, 8>, 16> pairs{};
    std::size_t usedRows = 0;
    std::size_t usedColumns = 0;
};

// Built at compile time, so a letter map that overruns a table fails to compile.
constexpr PreviousLookup lookup;

} // namespace

namespace Previous {

QString latinToCyrillic(const QString &text)
{
    if (text.isEmpty())
        return text;

    const QChar *in = text.constData();
    // Points at the last unit, not past it, so that in[1] is readable throughout the loop.
    const QChar *const last = in + text.size() - 1;
    // Each step writes one unit for the one or two it reads, so the input's length is enough.
    QString result(text.size(), Qt::Uninitialized);
    QChar *const begin = result.data();
    QChar *out = begin;

    while (in < last) {
        const char16_t pair = lookup.pair(in[0].unicode(), in[1].unicode());
        if (pair != 0) {
            *out++ = QChar(pair);
            in += 2;
        } else {
            *out++ = QChar(lookup.single(in->unicode()));
            ++in;
        }
    }
    // Three units that begin with a pair leave the third for here; if a pair takes the last two,
    // `in` is already past `last`.
    if (in == last)
        *out++ = QChar(lookup.single(in->unicode()));

    result.truncate(static_cast<int>(out - begin));
    return result;
}

} // namespace Previous
