// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "characterreferences.h"

#include <cstring>
#include <iterator>

namespace Documents {

namespace {

constexpr int maxNameLength = 32;

struct NamedLetter
{
    const char *name;
    char32_t codePoint;
};

// HTML's names of the Latin letters of the table that ASCII lacks.
constexpr NamedLetter namedLetters[] = {
    { "Ccaron", u'Č' }, { "ccaron", u'č' }, { "Cacute", u'Ć' }, { "cacute", u'ć' },
    { "Dstrok", u'Đ' }, { "dstrok", u'đ' }, { "Scaron", u'Š' }, { "scaron", u'š' },
    { "Zcaron", u'Ž' }, { "zcaron", u'ž' },
};

bool isDigit(char c, int base)
{
    if (c >= '0' && c <= '9')
        return true;
    return base == 16 && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

CharacterReference readNumeric(const char *at, int available)
{
    int i = 2;
    int base = 10;
    if (i < available && (at[i] == 'x' || at[i] == 'X')) {
        base = 16;
        ++i;
    }
    const int first = i;
    char32_t value = 0;
    while (i < available && isDigit(at[i], base) && i - first < 8) {
        value = value * char32_t(base) + char32_t(digitValue(at[i]));
        ++i;
    }
    if (i == first || i >= available || at[i] != ';')
        return { 0, 0 };
    const bool isCharacter = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    return { isCharacter ? value : 0, i + 1 };
}

CharacterReference readNamed(const char *at, int available)
{
    int i = 1;
    while (i < available && isNameCharacter(at[i]) && i <= maxNameLength)
        ++i;
    if (i == 1 || i >= available || at[i] != ';')
        return { 0, 0 };
    const int nameLength = i - 1;
    for (const NamedLetter &letter : namedLetters) {
        if (int(std::strlen(letter.name)) == nameLength
            && std::memcmp(letter.name, at + 1, std::size_t(nameLength)) == 0)
            return { letter.codePoint, i + 1 };
    }
    return { 0, i + 1 };
}

} // namespace

CharacterReference readCharacterReference(const char *at, int available)
{
    if (available < 3 || at[0] != '&')
        return { 0, 0 };
    if (at[1] == '#')
        return readNumeric(at, available);
    const bool startsName = (at[1] >= 'a' && at[1] <= 'z') || (at[1] >= 'A' && at[1] <= 'Z');
    return startsName ? readNamed(at, available) : CharacterReference{ 0, 0 };
}

} // namespace Documents
