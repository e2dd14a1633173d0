// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VECTORTABLES_H
#define VECTORTABLES_H

#include "lettermap.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Transliteration {

// letterMap turned by the compiler into the 16-entry tables that the vector
// passes look letters up in, one byte per entry, with a byte shuffle. Every
// property of the table that the passes rely on is checked here, and a table
// that breaks one stops the build.
//
// A letter's code is its replacement's offset from U+0400 with bit 7 set, so
// that 0 stands for "no replacement", a code's lanes are told by one signed
// comparison and the blends and masks of the kernels read its bit 7 as the
// lane's, and its low six bits are the low six of the second byte of the
// replacement in UTF-8, whose bit 6 tells the lead. ASCII keys are
// found through 64-entry tables, four shuffles each, by their code point
// minus 0x40. The few keys of Latin Extended-A (two bytes in UTF-8, lead C4
// or C5) are found through 16-entry tables, one shuffle each, by a hash of
// their extended byte (extendedByteOf): a table of the extended bytes tells
// whether the character in a slot is the key that the slot holds.
struct VectorTables
{
    using Table64 = std::array<std::uint8_t, 64>;
    using Table16 = std::array<std::uint8_t, 16>;

    static constexpr std::uint8_t firstIdBits = 0x0F;
    static constexpr std::uint8_t secondClassBits = 0x70;
    static constexpr std::size_t maxSecondClasses = 7;
    static constexpr std::size_t maxFirsts = 15;

    // ASCII 0x40 to 0x7F: the single letter's code.
    Table64 asciiLetter{};
    // ASCII 0x40 to 0x7F: the id (1 to 15) of a letter that starts a pair in
    // the low four bits, the class (1 to 7) of a letter that ends one in the
    // next three.
    Table64 asciiPairRole{};
    // Latin Extended-A by the hash of its extended byte: the extended byte of
    // the key in the slot (0 for none, which no extended byte is), the
    // letter's code, and the class of a letter that ends a pair (bits 4 to 6).
    Table16 extendedKey{};
    Table16 extendedLetter{};
    Table16 extendedPairRole{};
    // The pairs by the id of their first letter: for each first letter, up
    // to maxChoices of them, each as the class its second must have (in bits
    // 4 to 6) and the pair's code.
    static constexpr std::size_t maxChoices = 4;
    struct PairChoice
    {
        Table16 secondClass{};
        Table16 code{};
    };
    std::array<PairChoice, maxChoices> pairChoices{};
    std::size_t choices = 0;
    std::size_t secondClasses = 0;

    // The bytes that begin a key in UTF-8, the ASCII keys and the leads of
    // the others, by their two halves: each high half that some of them have
    // gets a bit of its own, and each low half the bits of the high halves
    // it goes with, so that a byte begins a key when the entries of its two
    // halves share a bit.
    Table16 keyByteHigh{};
    Table16 keyByteLow{};

    constexpr VectorTables()
    {
        for (const Letter &letter : letterMap) {
            if (letter.latin.size() == 1)
                addLetter(letter.latin[0], letter.cyrillic);
        }
        for (const Letter &letter : letterMap) {
            if (letter.latin.size() == 2)
                addPair(letter.latin[0], letter.latin[1], letter.cyrillic);
        }
        for (const Letter &letter : letterMap) {
            for (char16_t c : letter.latin)
                addKeyByte(static_cast<std::uint8_t>(c < 0x80 ? c : 0xC0 | c >> 6));
        }
    }

    static constexpr bool isAsciiKey(char16_t c) { return c >= 0x40 && c < 0x80; }
    static constexpr bool isExtendedKey(char16_t c) { return c >= 0x100 && c < 0x180; }

    // A character of U+0100 to U+017F as one byte from 0x80 to 0xFF: its low
    // seven bits and bit 7. In UTF-8 it is the continuation byte with bit 6
    // set where the lead is C5.
    static constexpr std::uint8_t extendedByteOf(char16_t c)
    {
        return static_cast<std::uint8_t>(0x80 | (c & 0x7F));
    }
    // The slot of an extended byte, which the kernels compute the same way.
    static constexpr std::uint8_t slotOf(std::uint8_t extendedByte)
    {
        return (extendedByte ^ extendedByte >> 2) & 0x0F;
    }

private:
    static constexpr std::uint8_t codeOf(char16_t cyrillic)
    {
        if (cyrillic < 0x400 || cyrillic >= 0x460)
            throw "a replacement lies outside U+0400 to U+045F, two bytes in UTF-8 with lead D0 or "
                  "D1";
        return static_cast<std::uint8_t>(0x80 | (cyrillic - 0x400));
    }

    // The slot of a key of Latin Extended-A, which it may have to itself.
    constexpr std::uint8_t claimSlot(char16_t key)
    {
        const std::uint8_t byte = extendedByteOf(key);
        const std::uint8_t slot = slotOf(byte);
        if (extendedKey[slot] != 0 && extendedKey[slot] != byte)
            throw "two keys of Latin Extended-A share a slot of the hash";
        extendedKey[slot] = byte;
        return slot;
    }

    constexpr void addLetter(char16_t latin, char16_t cyrillic)
    {
        if (isAsciiKey(latin)) {
            asciiLetter[latin - 0x40] = codeOf(cyrillic);
        } else if (isExtendedKey(latin)) {
            extendedLetter[claimSlot(latin)] = codeOf(cyrillic);
        } else {
            throw "a key lies outside ASCII 0x40 to 0x7F and Latin Extended-A";
        }
    }

    constexpr void addPair(char16_t first, char16_t second, char16_t cyrillic)
    {
        if (!isAsciiKey(first))
            throw "a pair starts with a letter outside ASCII";
        if (firstIdOf(second) != 0 || secondClassOf(first) != 0)
            throw "a letter both starts and ends pairs";
        std::uint8_t id = firstIdOf(first);
        if (id == 0) {
            id = static_cast<std::uint8_t>(countFirsts() + 1);
            if (id > maxFirsts)
                throw "more letters start pairs than four bits number";
            asciiPairRole[first - 0x40] |= id;
        }
        std::uint8_t secondClass = secondClassOf(second);
        if (secondClass == 0) {
            secondClass = static_cast<std::uint8_t>(++secondClasses);
            if (secondClasses > maxSecondClasses)
                throw "more letters end pairs than three bits number";
            const auto role = static_cast<std::uint8_t>(secondClass << 4);
            if (isAsciiKey(second))
                asciiPairRole[second - 0x40] |= role;
            else if (isExtendedKey(second))
                extendedPairRole[claimSlot(second)] = role;
            else
                throw "a pair ends with a letter outside ASCII and Latin Extended-A";
        }
        std::size_t choice = 0;
        while (choice < maxChoices && pairChoices[choice].code[id] != 0)
            ++choice;
        if (choice == maxChoices)
            throw "a letter starts more pairs than the choices hold";
        pairChoices[choice].secondClass[id] = static_cast<std::uint8_t>(secondClass << 4);
        pairChoices[choice].code[id] = codeOf(cyrillic);
        choices = choice + 1 > choices ? choice + 1 : choices;
    }

    constexpr void addKeyByte(std::uint8_t byte)
    {
        std::uint8_t &high = keyByteHigh[byte >> 4];
        if (high == 0) {
            std::size_t used = 0;
            for (std::uint8_t bit : keyByteHigh)
                used += bit != 0;
            if (used == 8)
                throw "the bytes that begin keys have more than eight high halves";
            high = static_cast<std::uint8_t>(1 << used);
        }
        keyByteLow[byte & 0x0F] |= high;
    }

    constexpr std::uint8_t firstIdOf(char16_t c) const
    {
        return isAsciiKey(c) ? asciiPairRole[c - 0x40] & firstIdBits : 0;
    }

    constexpr std::uint8_t secondClassOf(char16_t c) const
    {
        if (isAsciiKey(c))
            return (asciiPairRole[c - 0x40] & secondClassBits) >> 4;
        if (isExtendedKey(c) && extendedKey[slotOf(extendedByteOf(c))] == extendedByteOf(c))
            return (extendedPairRole[slotOf(extendedByteOf(c))] & secondClassBits) >> 4;
        return 0;
    }

    constexpr std::size_t countFirsts() const
    {
        std::size_t count = 0;
        for (std::uint8_t role : asciiPairRole)
            count += (role & firstIdBits) != 0;
        return count;
    }
};

// Not inline, for the reason letterLookup is not.
constexpr VectorTables vectorTables;

// The 8-entry groups that the passes write out: for each mask of the entries
// kept, the shuffle that moves them to the front, byte by byte (entries of
// one byte) or in pairs of bytes (entries of two). 0x80 clears a byte.
template<std::size_t entryBytes>
constexpr std::array<std::array<std::uint8_t, 8 * entryBytes>, 256> makeCompressShuffles()
{
    std::array<std::array<std::uint8_t, 8 * entryBytes>, 256> shuffles{};
    for (int mask = 0; mask < 256; ++mask) {
        std::size_t at = 0;
        for (int entry = 0; entry < 8; ++entry) {
            if ((mask >> entry & 1) == 0)
                continue;
            for (std::size_t byte = 0; byte < entryBytes; ++byte)
                shuffles[mask][at++]
                    = static_cast<std::uint8_t>(std::size_t(entry) * entryBytes + byte);
        }
        while (at < 8 * entryBytes)
            shuffles[mask][at++] = 0x80;
    }
    return shuffles;
}

} // namespace Transliteration

#endif // VECTORTABLES_H
