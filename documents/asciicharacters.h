// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ASCIICHARACTERS_H
#define ASCIICHARACTERS_H

namespace Documents {

// The classes of ASCII that the formats' syntax is written in, which no
// locale changes (as it may change <cctype>'s), for a byte or a code point
// alike: a char above 0x7F, negative where char is signed, converts to a
// value above U+10FFFF and is in none of them.

constexpr bool isAsciiDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiSmall(char32_t c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool isAsciiCapital(char32_t c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool isAsciiLetter(char32_t c)
{
    return isAsciiSmall(c) || isAsciiCapital(c);
}

constexpr bool isAsciiAlnum(char32_t c)
{
    return isAsciiLetter(c) || isAsciiDigit(c);
}

// The white space that QByteArray::trimmed() takes off.
constexpr bool isAsciiSpace(char32_t c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace Documents

#endif // ASCIICHARACTERS_H
