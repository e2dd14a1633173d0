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

#include <array>
#include <cstddef>
#include <cstdint>

namespace Transliteration {

namespace {

using Byte = unsigned char;

template<typename Level, const VectorTables &tables>
struct VectorPass
{
    using V = typename Level::Vector;
    static constexpr int width = Level::width;

    // Each 16-entry table repeated in every 16 bytes of a vector, so that a
    // step loads it whole.
    template<std::size_t entries>
    using Wide = std::array<Byte, entries / 16 * width>;

    template<std::size_t entries>
    static constexpr Wide<entries> widen(const std::array<std::uint8_t, entries> &table)
    {
        Wide<entries> wide{};
        for (std::size_t at = 0; at < wide.size(); ++at)
            wide[at] = table[at / width * 16 + at % 16];
        return wide;
    }

    // A 64-entry table as lookup64() reads it.
    static constexpr Wide<64> widenQuarters(const VectorTables::Table64 &table)
    {
        Wide<64> wide = widen(table);
        for (std::size_t at = wide.size(); at-- > width;)
            wide[at] ^= wide[at - width];
        return wide;
    }

    static constexpr std::array<Byte, width> fill(Byte byte)
    {
        std::array<Byte, width> lanes{};
        for (Byte &lane : lanes)
            lane = byte;
        return lanes;
    }

    struct WideChoice
    {
        Wide<16> secondClass;
        Wide<16> code;
    };

    // The last two lanes, which only look ahead.
    static constexpr std::array<Byte, width> makeLookAheadLanes()
    {
        std::array<Byte, width> lanes{};
        lanes[width - 2] = lanes[width - 1] = 0xFF;
        return lanes;
    }

    // Every table and constant that a step reads, in one object, so that a
    // kernel takes one address for all of them (see inMemory()).
    struct Constants
    {
        std::array<std::array<Byte, width>, 256> filled;
        Wide<64> asciiLetter;
        Wide<64> asciiPairRole;
        Wide<16> extendedKey;
        Wide<16> extendedLetter;
        Wide<16> extendedPairRole;
        std::array<WideChoice, VectorTables::maxChoices> pairChoices;
        Wide<16> keyByteHigh;
        Wide<16> keyByteLow;
        std::array<Byte, width> lookAheadLanes;
    };

    static constexpr Constants makeConstants()
    {
        Constants made{};
        for (std::size_t byte = 0; byte < made.filled.size(); ++byte)
            made.filled[byte] = fill(static_cast<Byte>(byte));
        made.asciiLetter = widenQuarters(tables.asciiLetter);
        made.asciiPairRole = widenQuarters(tables.asciiPairRole);
        made.extendedKey = widen(tables.extendedKey);
        made.extendedLetter = widen(tables.extendedLetter);
        made.extendedPairRole = widen(tables.extendedPairRole);
        for (std::size_t c = 0; c < made.pairChoices.size(); ++c)
            made.pairChoices[c]
                = { widen(tables.pairChoices[c].secondClass), widen(tables.pairChoices[c].code) };
        made.keyByteHigh = widen(tables.keyByteHigh);
        made.keyByteLow = widen(tables.keyByteLow);
        made.lookAheadLanes = makeLookAheadLanes();
        return made;
    }

    alignas(width) static constexpr Constants constants = makeConstants();

    // The constants' address, hidden from the compiler, which would otherwise
    // see each constant and build it from immediates wherever it runs out of
    // registers to keep it in (three instructions where a load is one), and
    // takes a hidden address again in every step where each constant has
    // its own. A step reads each constant at an offset from this one.
    static const Constants &inMemory()
    {
        const Constants *address = &constants;
        asm("" : "+r"(address));
        return *address;
    }

    explicit VectorPass(const Constants &constantsInMemory)
        : memory(constantsInMemory)
    {
    }

    const Constants &memory;

    template<Byte byte>
    V splat() const
    {
        return Level::loadAligned(memory.filled[byte].data());
    }

    // Not 0 in the lanes whose byte may begin a key: exactly the ASCII keys
    // and the leads of the others in UTF-8. The steps that have none are
    // copied.
    V mayBeginKey(V bytes) const
    {
        const V high = Level::shuffle(Level::loadAligned(memory.keyByteHigh.data()),
                                      Level::highHalves(bytes));
        const V low = Level::shuffle(Level::loadAligned(memory.keyByteLow.data()),
                                     Level::bitAnd(bytes, splat<0x0F>()));
        return Level::bitAnd(high, low);
    }

    // An index into a 64-entry table, and the same less 16, 32 and 48: the
    // index into each quarter of the table, negative (which a shuffle reads
    // as 0) for the quarters before the index's own.
    struct Index
    {
        V quarters[4];
    };
    Index indexOf(V index) const
    {
        return { { index, Level::subtract(index, splat<16>()), Level::subtract(index, splat<32>()),
                   Level::subtract(index, splat<48>()) } };
    }

    // The entry of a 64-entry table for each index below 64; the lanes of
    // other indexes hold bytes of no meaning, which the caller masks. The
    // table is kept as its first quarter and then each quarter XORed with
    // the one before, so that the shuffles of an index's own quarter and of
    // those before it XOR to its entry; the quarters after it give 0.
    static V lookup64(const Wide<64> &entries, const Index &index)
    {
        const Byte *const quarters = entries.data();
        constexpr std::ptrdiff_t quarter = width;
        const V low = Level::bitXor(
            Level::shuffle(Level::loadAligned(quarters), index.quarters[0]),
            Level::shuffle(Level::loadAligned(quarters + quarter), index.quarters[1]));
        const V high = Level::bitXor(
            Level::shuffle(Level::loadAligned(quarters + 2 * quarter), index.quarters[2]),
            Level::shuffle(Level::loadAligned(quarters + 3 * quarter), index.quarters[3]));
        return Level::bitXor(low, high);
    }

    // The code of the pair whose first letter has `firstId` and whose second
    // has `secondClass` (in bits 4 to 6), 0 if that is no pair.
    V pairCode(V firstId, V secondClass) const
    {
        V code = Level::zero();
        for (std::size_t c = 0; c < tables.choices; ++c) {
            const WideChoice &choice = memory.pairChoices[c];
            const V matches = Level::equal(
                Level::shuffle(Level::loadAligned(choice.secondClass.data()), firstId),
                secondClass);
            code = Level::bitOr(
                code,
                Level::bitAnd(Level::shuffle(Level::loadAligned(choice.code.data()), firstId),
                              matches));
        }
        return code;
    }

    // A key of Latin Extended-A, in each of the lanes `candidates` names, by
    // its extended byte (VectorTables::extendedByteOf): its code, and its
    // class where it ends pairs; 0 in the other lanes.
    struct Extended
    {
        V code;
        V secondClass;
    };
    Extended findExtended(V extendedByte, V candidates) const
    {
        // The neighbouring lane's bits that the shift brings in go no lower
        // than bit 6.
        const V slot = Level::bitAnd(
            Level::bitXor(extendedByte, Level::template shiftBitsRight<2>(extendedByte)),
            splat<0x0F>());
        const V found = Level::bitAnd(
            candidates,
            Level::equal(Level::shuffle(Level::loadAligned(memory.extendedKey.data()), slot),
                         extendedByte));
        return { Level::bitAnd(
                     found, Level::shuffle(Level::loadAligned(memory.extendedLetter.data()), slot)),
                 Level::bitAnd(
                     found,
                     Level::shuffle(Level::loadAligned(memory.extendedPairRole.data()), slot)) };
    }

    static V isNonZero(V v) { return Level::bitNot(Level::equal(v, Level::zero())); }

    // The lanes that hold a code (see VectorTables), whose bit 7 is set.
    static V hasCode(V code) { return Level::greater(Level::zero(), code); }

    // Moves through the input `step` bytes at a time, looking at `width`: the
    // last two lanes only show the rest of a key that starts before them.
    // Within a step every byte's part is decided at once: a key's whole
    // replacement (two bytes of Cyrillic) is written where the key starts,
    // the key's other bytes write nothing, every other byte writes itself;
    // then the bytes written are packed together. Keys are found as the
    // scalar pass finds them, which needs no more than the bytes around each
    // one: no letter both starts and ends pairs, so a letter that can start a
    // pair always does when its second follows. What a step carries to the
    // next is which of its first two lanes a key of this step took, so the
    // next step's loads never wait for this step's work. The same bytes as
    // the scalar pass, byte for byte. Stops where fewer than width + 8 bytes
    // are left, where a key may start, for the scalar pass to finish; writes
    // at most twice as many bytes as it reads, and up to 8 bytes past them
    // that the rest of the output covers.
    static const Byte *convertUtf8(const Byte *in, const Byte *end, Byte *&out)
    {
        return VectorPass(inMemory()).convertUtf8Steps(in, end, out);
    }

    const Byte *convertUtf8Steps(const Byte *in, const Byte *end, Byte *&out) const
    {
        constexpr int step = width - 2;
        Byte *o = out;
        // The lanes at the start of this step that the last step's keys took.
        V carried = Level::zero();
        while (end - in >= width + 8) {
            const V b0 = Level::load(in);
            in += step;
            const V b1 = Level::shiftLanesOut(b0);
            if (Level::isZero(Level::bitOr(mayBeginKey(b0), carried))) {
                Level::store(o, b0);
                o += step;
                continue;
            }

            // ASCII letters, from 0x40 to 0x7F.
            const V isAscii = Level::greater(b0, splat<0x3F>());
            const V isLead = Level::equal(Level::bitAnd(b0, splat<0xFE>()), splat<0xC4>());
            const Index asciiIndex = indexOf(Level::subtract(b0, splat<0x40>()));
            const V letter = Level::bitAnd(isAscii, lookup64(memory.asciiLetter, asciiIndex));
            const V role = Level::bitAnd(isAscii, lookup64(memory.asciiPairRole, asciiIndex));

            // A letter of two bytes starting here, by its continuation byte
            // (from 0x80 to 0xBF, which the signed comparison tells) with bit
            // 6 set where the lead is C5.
            const V isContinuation = Level::greater(splat<0xC0>(), b1);
            const Extended found = findExtended(
                Level::bitXor(b1, Level::bitAnd(Level::equal(b0, splat<0xC5>()), splat<0x40>())),
                Level::bitAnd(isLead, isContinuation));
            const V extended = found.code;
            const V extendedClass = found.secondClass;

            // The class of the letter after each byte, of one byte or of two.
            const V nextClass = Level::shiftLanesOut(Level::bitOr(
                Level::bitAnd(role, splat<VectorTables::secondClassBits>()), extendedClass));
            const V pair
                = pairCode(Level::bitAnd(role, splat<VectorTables::firstIdBits>()), nextClass);

            const V pairs = hasCode(pair);
            const V longPairs
                = Level::bitAnd(pairs, Level::shiftLanesOut(isNonZero(extendedClass)));
            const V afterPair = Level::shiftLanesIn(pairs);
            const V afterLongPair = Level::shiftLanesIn(longPairs);
            // A letter of two bytes that is itself the second of a pair is no letter of its own.
            const V twoBytes = Level::bitAnd(hasCode(extended), Level::bitNot(afterLongPair));
            const V letters
                = Level::bitAnd(hasCode(letter), Level::bitNot(Level::bitOr(pairs, afterPair)));
            const V taken
                = Level::bitOr(Level::bitOr(afterPair, Level::shiftLanesIn(afterLongPair)),
                               Level::shiftLanesIn(twoBytes));
            // A key that starts in the last two lanes is found again by the
            // next step, which takes the same lanes for it.
            const V silent = Level::bitOr(Level::bitOr(taken, carried),
                                          Level::loadAligned(memory.lookAheadLanes.data()));
            carried = Level::lastTwoLanesFirst(taken);

            const V code = Level::bitOr(
                pair,
                Level::bitOr(Level::bitAnd(twoBytes, extended), Level::bitAnd(letters, letter)));
            const V written = Level::bitAnd(hasCode(code), Level::bitNot(silent));
            // Offset from U+0400: D0 80 to D0 BF, then D1 80 to D1 9F, the
            // lead D1 where the code is 0xC0 or more.
            const V high = Level::bitOr(
                splat<0xD0>(), Level::bitAnd(Level::greater(code, splat<0xBF>()), splat<1>()));
            const V low = Level::bitAnd(code, splat<0xBF>());
            o = Level::writeInterleaved(Level::blend(b0, high, written), low, Level::bitNot(silent),
                                        written, o);
        }
        out = o;
        const std::uint32_t taken = Level::mask(carried);
        return in + int((taken & 1) + (taken & taken >> 1 & 1));
    }

    // The same for UTF-16, `step` units at a time, looking at `width`: the
    // last lane only shows the second of a pair that starts before it. A
    // key's replacement is one unit, written in the key's place, and the
    // second letter of a pair writes nothing; what a step carries to the next
    // is whether its last pair took the next step's first unit. The same
    // units as the scalar pass, unit for unit. Stops where fewer than width
    // units are left, where a key may start; never writes past the units it
    // read.
    static const char16_t *convertUtf16(const char16_t *in, const char16_t *end, char16_t *&out)
    {
        return VectorPass(inMemory()).convertUtf16Steps(in, end, out);
    }

    const char16_t *convertUtf16Steps(const char16_t *in, const char16_t *end, char16_t *&out) const
    {
        constexpr int step = width - 1;
        constexpr std::uint64_t stepLanes = (std::uint64_t(1) << step) - 1;
        char16_t *o = out;
        std::uint64_t carried = 0;
        while (end - in >= width) {
            const typename Level::Units units = Level::loadUnits(in);
            const V low = Level::lowBytes(units);
            const V high = Level::highBytes(units);
            const V ascii = Level::bitAnd(Level::equal(high, Level::zero()),
                                          Level::greater(low, splat<0x3F>()));
            const V extended = isExtended(high, low);
            const V mayBeKey = Level::bitOr(
                Level::bitAnd(Level::equal(high, Level::zero()), mayBeginKey(low)), extended);
            if (carried == 0 && Level::isZero(mayBeKey)) {
                o = Level::writeUnits(units, o);
                in += step;
                continue;
            }

            const Index asciiIndex = indexOf(Level::subtract(low, splat<0x40>()));
            const V letter = Level::bitAnd(ascii, lookup64(memory.asciiLetter, asciiIndex));
            const V role = Level::bitAnd(ascii, lookup64(memory.asciiPairRole, asciiIndex));
            const Extended found = findExtended(Level::bitOr(low, splat<0x80>()), extended);
            const V extendedCode = found.code;
            const V extendedClass = found.secondClass;

            const V nextClass = Level::shiftLanesOut(Level::bitOr(
                Level::bitAnd(role, splat<VectorTables::secondClassBits>()), extendedClass));
            const V pair
                = pairCode(Level::bitAnd(role, splat<VectorTables::firstIdBits>()), nextClass);
            const V pairStarts = hasCode(pair);
            const V code = Level::blend(Level::bitOr(letter, extendedCode), pair, pairStarts);

            const std::uint64_t pairs = Level::mask(pairStarts);
            o = Level::writeUnits(Level::replaceUnits(units, code),
                                  ~(pairs << 1 | carried) & stepLanes, o);
            carried = pairs >> (step - 1) & 1;
            in += step;
        }
        out = o;
        return in + carried;
    }

    // A code point from U+0100 to U+017F, as high and low bytes.
    V isExtended(V high, V low) const
    {
        return Level::bitAnd(Level::equal(high, splat<1>()),
                             Level::equal(Level::bitAnd(low, splat<0x80>()), Level::zero()));
    }
};

} // namespace

} // namespace Transliteration

#endif // VECTORPASS_H
