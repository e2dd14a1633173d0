// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PLAINLOOK_H
#define PLAINLOOK_H

#include <bitset>

namespace Documents {

// A set of bytes as a vector look tests it, by a byte's low nibble: bit h of
// ascii[low] marks the byte 0xh<low> for h below 8, bit h - 8 of
// upper[low] the byte for h from 8 on.
struct ByteSet
{
    unsigned char ascii[16];
    unsigned char upper[16];
};

// The sets that the look over plain text reads, made from the converter's
// byte table (textconverter.cpp says what each stands for).
struct PlainLookSets
{
    ByteSet breaking;
    ByteSet closer;
    ByteSet letter;
    ByteSet capital;
    ByteSet space;
    // The bytes that may start a kept word, and of them the ASCII letters,
    // which start one only where `listStarts` has the two bytes there
    // (first << 8 | second) and `listFirstWords` the bit of the word there
    // (WordList::firstWordBit()).
    ByteSet keptStart;
    ByteSet keptStartLetter;
    std::bitset<65536> listStarts;
    std::bitset<65536> listFirstWords;
    // WordList::firstWordBit(), which the look's file, built for AVX2, calls
    // through this pointer rather than include the list's Qt headers, whose
    // inline functions the linker might then take from it for the whole
    // program.
    std::size_t (*firstWordBit)(const char *data, int size, int at);
};

// The byte before a step of the look: whether it is white space, a closer,
// a letter.
struct PlainLookCarry
{
    bool space;
    bool closer;
    bool letter;
};

// Where a look stopped (at a byte that may break the plain text, or where
// fewer than a step's bytes are left before its limit), and the end of the
// last white space before that.
struct PlainLook
{
    int at;
    int end;
};

// The bytes a step of the vector look reads.
constexpr int plainLookStep = 32;

// The look at 32 bytes a step (AVX2): from `from`, after a byte of
// `carry`, to `limit`; `end` is the end of the white space seen before it.
PlainLook lookOverPlainTextAvx2(const unsigned char *text, int from, int limit, int end,
                                PlainLookCarry carry, const PlainLookSets &sets);

} // namespace Documents

#endif // PLAINLOOK_H
