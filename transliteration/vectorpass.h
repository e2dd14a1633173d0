// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VECTORPASS_H
#define VECTORPASS_H

// The vector passes, written once over a level's vector operations (`Level`,
// see sse41vectors.h and avx2vectors.h) and the tables made from the letter
// table, and compiled once for each level in a file of its own with that
// level's instruction set. Everything here has internal linkage, so that no
// function compiled for one level can stand in for another's elsewhere in
// the program.

#include "vectortables.h"

#include <cstdint>

namespace Transliteration {

namespace {

using Byte = unsigned char;

template<typename Level, const VectorTables &tables>
struct VectorPass
{
    using V = typename Level::Vector;
    static constexpr int width = Level::width;

    static V table(const VectorTables::Table16 &entries) { return Level::table(entries.data()); }

    // An index into a 64-entry table, with the bits that choose among its
    // four 16-entry quarters moved to where a blend reads them.
    struct Index
    {
        explicit Index(V index)
            : value(index)
            , quarterBit4(Level::template shiftWordsLeft<3>(index))
            , quarterBit5(Level::template shiftWordsLeft<2>(index))
        {
        }
        V value;
        V quarterBit4;
        V quarterBit5;
    };

    // The entry of a 64-entry table for each index below 64; the lanes of
    // other indexes hold bytes of no meaning, which the caller masks.
    static V lookup64(const VectorTables::Table64 &entries, const Index &index)
    {
        const std::uint8_t *const quarters = entries.data();
        const V low = Level::blend(Level::shuffle(Level::table(quarters), index.value),
                                   Level::shuffle(Level::table(quarters + 16), index.value),
                                   index.quarterBit4);
        const V high = Level::blend(Level::shuffle(Level::table(quarters + 32), index.value),
                                    Level::shuffle(Level::table(quarters + 48), index.value),
                                    index.quarterBit4);
        return Level::blend(low, high, index.quarterBit5);
    }

    // The code of the pair whose first letter has `firstId` and whose second
    // has `secondClass` (in bits 4 to 6), 0 if that is no pair.
    static V pairCode(V firstId, V secondClass)
    {
        V code = Level::zero();
        for (std::size_t c = 0; c < tables.choices; ++c) {
            const VectorTables::PairChoice &choice = tables.pairChoices[c];
            const V matches
                = Level::equal(Level::shuffle(table(choice.secondClass), firstId), secondClass);
            code = Level::bitOr(
                code, Level::bitAnd(Level::shuffle(table(choice.code), firstId), matches));
        }
        return code;
    }

    // The lanes whose entry of a Latin Extended-A table has the lead
    // `leadIsC5` tells.
    static V sameLead(V entry, V leadIsC5)
    {
        return Level::equal(Level::bitAnd(entry, Level::splat(VectorTables::leadC5)),
                            Level::bitAnd(leadIsC5, Level::splat(VectorTables::leadC5)));
    }

    static V isNonZero(V v) { return Level::bitNot(Level::equal(v, Level::zero())); }

    // Moves through the input `width` bytes a step, looking two bytes past
    // the step for the rest of a key that starts in it. Within a step every
    // byte's part is decided at once: a key's whole replacement (two bytes
    // of Cyrillic) is written where the key starts, the key's other bytes
    // write nothing, every other byte writes itself; then the bytes written
    // are packed together. The bytes of a key that starts in the step and
    // ends past it are skipped at the next step, which so starts where a key
    // may start, as the scalar pass would. Keys are found as the scalar pass
    // finds them, which needs no more than the bytes around each one: no
    // letter both starts and ends pairs, so a letter that can start a pair
    // always does when its second follows. The same bytes as the scalar pass,
    // byte for byte. Stops where fewer than width + 8 bytes are left, for
    // the scalar pass to finish; writes at most twice as many bytes as it
    // reads, and up to 8 bytes past them that the rest of the output covers.
    static const Byte *convertUtf8(const Byte *in, const Byte *end, Byte *&out)
    {
        Byte *o = out;
        while (end - in >= width + 8) {
            const V b0 = Level::load(in);
            const V b1 = Level::load(in + 1);
            const V b2 = Level::load(in + 2);

            // ASCII letters, from 0x40 to 0x7F.
            const Index ascii0(Level::subtract(b0, Level::splat(0x40)));
            const V isAscii0 = Level::greater(b0, Level::splat(0x3F));
            const V letter = Level::bitAnd(isAscii0, lookup64(tables.asciiLetter, ascii0));
            const V firstId = Level::bitAnd(isAscii0,
                                            Level::bitAnd(lookup64(tables.asciiPairRole, ascii0),
                                                          Level::splat(VectorTables::firstIdBits)));

            // A letter of two bytes starting here.
            const V extendedEntry
                = lookup64(tables.extendedLetter, Index(Level::bitAnd(b1, Level::splat(0x3F))));
            const V extended = Level::bitAnd(isLetterStart(b0, b1, extendedEntry),
                                             Level::bitAnd(extendedEntry, Level::splat(0x7F)));

            // The class of the letter after this byte, of one byte or of two.
            const V isAscii1 = Level::greater(b1, Level::splat(0x3F));
            const V asciiSecond = Level::bitAnd(
                isAscii1,
                Level::bitAnd(
                    lookup64(tables.asciiPairRole, Index(Level::subtract(b1, Level::splat(0x40)))),
                    Level::splat(VectorTables::secondClassBits)));
            const V extendedRole
                = lookup64(tables.extendedPairRole, Index(Level::bitAnd(b2, Level::splat(0x3F))));
            const V extendedSecond = Level::bitAnd(
                isLetterStart(b1, b2, extendedRole),
                Level::bitAnd(extendedRole, Level::splat(VectorTables::secondClassBits)));
            const V pair = pairCode(firstId, Level::bitOr(asciiSecond, extendedSecond));

            const V pairs = isNonZero(pair);
            const V longPairs = Level::bitAnd(pairs, isNonZero(extendedSecond));
            const V afterPair = Level::shiftLanesIn(pairs);
            const V afterLongPair = Level::shiftLanesIn(longPairs);
            // A letter of two bytes that is itself the second of a pair is no letter of its own.
            const V twoBytes = Level::bitAnd(isNonZero(extended), Level::bitNot(afterLongPair));
            const V letters
                = Level::bitAnd(isNonZero(letter), Level::bitNot(Level::bitOr(pairs, afterPair)));
            const V silent
                = Level::bitOr(Level::bitOr(afterPair, Level::shiftLanesIn(afterLongPair)),
                               Level::shiftLanesIn(twoBytes));
            const V code = Level::bitOr(
                pair,
                Level::bitOr(Level::bitAnd(twoBytes, extended), Level::bitAnd(letters, letter)));
            const V written = isNonZero(code);

            if (Level::mask(Level::bitOr(written, silent)) == 0) {
                Level::store(o, b0);
                o += width;
            } else {
                // Offset from U+0400: D0 80 to D0 BF, then D1 80 to D1 9F.
                const V offset = Level::subtract(code, Level::splat(1));
                const V high = Level::bitOr(
                    Level::splat(0xD0),
                    Level::bitAnd(Level::greater(offset, Level::splat(0x3F)), Level::splat(1)));
                const V low
                    = Level::bitOr(Level::splat(0x80), Level::bitAnd(offset, Level::splat(0x3F)));
                o = Level::writeInterleaved(Level::blend(b0, high, written), low,
                                            Level::bitNot(silent), written, o);
            }
            // The bytes of the keys that start in the last two lanes and go on past the step.
            constexpr int last = width - 1;
            const std::uint32_t pairMask = Level::mask(pairs);
            const std::uint32_t longPairMask = Level::mask(longPairs);
            in += width
                + int((pairMask >> last & 1) + (longPairMask >> last & 1)
                      + (longPairMask >> (last - 1) & 1) + (Level::mask(twoBytes) >> last & 1));
        }
        out = o;
        return in;
    }

    // The lanes where `lead` is C4 or C5, `next` a continuation byte and
    // `entry` (looked up by the continuation) has the same lead.
    static V isLetterStart(V lead, V next, V entry)
    {
        const V isLead = Level::equal(Level::bitAnd(lead, Level::splat(0xFE)), Level::splat(0xC4));
        const V continues
            = Level::equal(Level::bitAnd(next, Level::splat(0xC0)), Level::splat(0x80));
        return Level::bitAnd(Level::bitAnd(isLead, continues),
                             sameLead(entry, Level::equal(lead, Level::splat(0xC5))));
    }

    // The same for UTF-16, `width` code units a step, looking one unit past
    // the step: a key's replacement is one unit, written in the key's place,
    // and the second letter of a pair writes nothing. The same units as the
    // scalar pass, unit for unit. Stops where fewer than width + 1 units are
    // left; never writes past the units it read.
    static const char16_t *convertUtf16(const char16_t *in, const char16_t *end, char16_t *&out)
    {
        char16_t *o = out;
        while (end - in >= width + 1) {
            const typename Level::Units units = Level::loadUnits(in);
            const typename Level::Units next = Level::loadUnits(in + 1);
            const V low0 = Level::lowBytes(units);
            const V high0 = Level::highBytes(units);
            const V low1 = Level::lowBytes(next);
            const V high1 = Level::highBytes(next);

            const V ascii0 = Level::bitAnd(Level::equal(high0, Level::zero()),
                                           Level::greater(low0, Level::splat(0x3F)));
            const Index index0(Level::subtract(low0, Level::splat(0x40)));
            const V letter = Level::bitAnd(ascii0, lookup64(tables.asciiLetter, index0));
            const V firstId = Level::bitAnd(ascii0,
                                            Level::bitAnd(lookup64(tables.asciiPairRole, index0),
                                                          Level::splat(VectorTables::firstIdBits)));
            const V extendedEntry
                = lookup64(tables.extendedLetter, Index(Level::bitAnd(low0, Level::splat(0x3F))));
            const V extendedLetter
                = Level::bitAnd(Level::bitAnd(isExtended(high0, low0),
                                              sameLead(extendedEntry, extendedLeadIsC5(low0))),
                                Level::bitAnd(extendedEntry, Level::splat(0x7F)));

            const V ascii1 = Level::bitAnd(Level::equal(high1, Level::zero()),
                                           Level::greater(low1, Level::splat(0x3F)));
            const V asciiSecond = Level::bitAnd(
                ascii1,
                Level::bitAnd(lookup64(tables.asciiPairRole,
                                       Index(Level::subtract(low1, Level::splat(0x40)))),
                              Level::splat(VectorTables::secondClassBits)));
            const V extendedRole
                = lookup64(tables.extendedPairRole, Index(Level::bitAnd(low1, Level::splat(0x3F))));
            const V extendedSecond = Level::bitAnd(
                Level::bitAnd(isExtended(high1, low1),
                              sameLead(extendedRole, extendedLeadIsC5(low1))),
                Level::bitAnd(extendedRole, Level::splat(VectorTables::secondClassBits)));
            const V pair = pairCode(firstId, Level::bitOr(asciiSecond, extendedSecond));
            const V pairStarts = isNonZero(pair);
            const V code = Level::blend(Level::bitOr(letter, extendedLetter), pair, pairStarts);

            const std::uint64_t pairs = Level::mask(pairStarts);
            const std::uint64_t lanes = (std::uint64_t(1) << width) - 1;
            o = Level::writeUnits(Level::replaceUnits(units, code), ~(pairs << 1) & lanes, o);
            in += width + int(pairs >> (width - 1) & 1);
        }
        out = o;
        return in;
    }

    // A code point from U+0100 to U+017F, as high and low bytes.
    static V isExtended(V high, V low)
    {
        return Level::bitAnd(Level::equal(high, Level::splat(1)),
                             Level::equal(Level::bitAnd(low, Level::splat(0x80)), Level::zero()));
    }

    // From U+0140 on, a letter's UTF-8 lead is C5.
    static V extendedLeadIsC5(V low)
    {
        return Level::equal(Level::bitAnd(low, Level::splat(0x40)), Level::splat(0x40));
    }
};

} // namespace

} // namespace Transliteration

#endif // VECTORPASS_H
