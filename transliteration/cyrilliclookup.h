// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CYRILLICLOOKUP_H
#define CYRILLICLOOKUP_H

#include "cyrillicmap.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Transliteration {

// cyrillicMap turned by the compiler into a flat array over the Cyrillic
// letters U+0400 to U+045F, with every replacement in UTF-16 and in UTF-8,
// and for Љ, Њ and Џ also the form in capitals. A table entry outside that
// block, or a replacement that does not fit, stops the build.
class CyrillicLookup
{
public:
    static constexpr char16_t first = 0x0400;
    static constexpr char16_t limit = 0x0460;

    // A replacement as UTF-16 units and as UTF-8 bytes; both lengths are 0
    // for a letter without an entry, which stays as it is.
    struct Spelling
    {
        char16_t units[2];
        std::uint8_t unitCount;
        unsigned char bytes[4];
        std::uint8_t byteCount;
    };

    struct Entry
    {
        Spelling spelling; // as it begins a word: "Lj"
        Spelling capitals; // inside a word in capitals: "LJ"; the same for other letters
        bool isCapitalDigraph;
    };

    constexpr CyrillicLookup()
    {
        for (const CyrillicLetter &letter : cyrillicMap) {
            Entry &built = entries[checkedIndex(letter.cyrillic)];
            built.spelling = spell(letter.latin[0], letter.latin.size() > 1 ? letter.latin[1] : 0);
            built.isCapitalDigraph = letter.latin.size() > 1 && isAsciiCapital(letter.latin[0]);
            built.capitals = built.isCapitalDigraph
                ? spell(letter.latin[0], capitalOf(letter.latin[1]))
                : built.spelling;
        }
    }

    // Only for units from `first` up to `limit`.
    constexpr const Entry &entry(char16_t unit) const { return entries[unit - first]; }

private:
    static constexpr std::size_t checkedIndex(char16_t unit)
    {
        if (unit < first || unit >= limit)
            throw "a letter of the Cyrillic table lies outside the lookup";
        return unit - first;
    }

    static constexpr bool isAsciiCapital(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }

    // The second letters of the digraphs: j and ž.
    static constexpr char16_t capitalOf(char16_t small)
    {
        if (small >= u'a' && small <= u'z')
            return char16_t(small - 0x20);
        if (small == u'ž')
            return u'Ž';
        throw "a digraph of the Cyrillic table ends in a letter without a known capital";
    }

    static constexpr void appendUtf8(char16_t unit, Spelling &spelling)
    {
        if (unit < 0x80) {
            spelling.bytes[spelling.byteCount++] = static_cast<unsigned char>(unit);
        } else if (unit < 0x800) {
            spelling.bytes[spelling.byteCount++] = static_cast<unsigned char>(0xC0 | unit >> 6);
            spelling.bytes[spelling.byteCount++] = static_cast<unsigned char>(0x80 | (unit & 0x3F));
        } else {
            throw "a replacement of the Cyrillic table lies outside two-byte UTF-8";
        }
    }

    static constexpr Spelling spell(char16_t firstUnit, char16_t secondUnit)
    {
        Spelling spelling{};
        spelling.units[spelling.unitCount++] = firstUnit;
        appendUtf8(firstUnit, spelling);
        if (secondUnit != 0) {
            spelling.units[spelling.unitCount++] = secondUnit;
            appendUtf8(secondUnit, spelling);
        }
        return spelling;
    }

    std::array<Entry, limit - first> entries{};
};

// Not inline, for the reason letterLookup gives.
constexpr CyrillicLookup cyrillicLookup;

// For the pass over UTF-16: what every unit below CyrillicLookup::limit
// gives, so that one look serves the letters and the spaces, digits and
// punctuation between them alike. A unit without a letter of the table gives
// itself; only Љ, Њ and Џ still ask for their neighbours.
class CyrillicUnits
{
public:
    struct Replacement
    {
        char16_t units[2];
        std::uint8_t unitCount;
        bool isCapitalDigraph;
    };

    static constexpr char16_t limit = CyrillicLookup::limit;

    constexpr CyrillicUnits()
    {
        for (char16_t unit = 0; unit < limit; ++unit)
            replacements[unit] = { { unit, 0 }, 1, false };
        for (char16_t unit = CyrillicLookup::first; unit < limit; ++unit) {
            const CyrillicLookup::Entry &entry = cyrillicLookup.entry(unit);
            if (entry.spelling.unitCount == 0)
                continue;
            replacements[unit] = { { entry.spelling.units[0], entry.spelling.units[1] },
                                   entry.spelling.unitCount,
                                   entry.isCapitalDigraph };
        }
    }

    // Only for units below `limit`.
    constexpr const Replacement &replacement(char16_t unit) const { return replacements[unit]; }

private:
    std::array<Replacement, limit> replacements{};
};

constexpr CyrillicUnits cyrillicUnits;

} // namespace Transliteration

#endif // CYRILLICLOOKUP_H
