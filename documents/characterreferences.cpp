// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "characterreferences.h"

#include "asciicharacters.h"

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

// The names that HTML's tokenizer matches without their ';', from the HTML
// standard's table of named character references (all Latin-1, so none is
// a letter of the table).
constexpr const char *namesWithoutSemicolon[] = {
    "AElig",  "AMP",    "Aacute", "Acirc",  "Agrave", "Aring",  "Atilde", "Auml",   "COPY",
    "Ccedil", "ETH",    "Eacute", "Ecirc",  "Egrave", "Euml",   "GT",     "Iacute", "Icirc",
    "Igrave", "Iuml",   "LT",     "Ntilde", "Oacute", "Ocirc",  "Ograve", "Oslash", "Otilde",
    "Ouml",   "QUOT",   "REG",    "THORN",  "Uacute", "Ucirc",  "Ugrave", "Uuml",   "Yacute",
    "aacute", "acirc",  "acute",  "aelig",  "agrave", "amp",    "aring",  "atilde", "auml",
    "brvbar", "ccedil", "cedil",  "cent",   "copy",   "curren", "deg",    "divide", "eacute",
    "ecirc",  "egrave", "eth",    "euml",   "frac12", "frac14", "frac34", "gt",     "iacute",
    "icirc",  "iexcl",  "igrave", "iquest", "iuml",   "laquo",  "lt",     "macr",   "micro",
    "middot", "nbsp",   "not",    "ntilde", "oacute", "ocirc",  "ograve", "ordf",   "ordm",
    "oslash", "otilde", "ouml",   "para",   "plusmn", "pound",  "quot",   "raquo",  "reg",
    "sect",   "shy",    "sup1",   "sup2",   "sup3",   "szlig",  "thorn",  "times",  "uacute",
    "ucirc",  "ugrave", "uml",    "uuml",   "yacute", "yen",    "yuml",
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

// The longest legacy name that the name characters at `name` begin with.
int legacyNameLength(const char *name, int available)
{
    int longest = 0;
    for (const char *legacy : namesWithoutSemicolon) {
        const int length = int(std::strlen(legacy));
        if (length > longest && length <= available
            && std::memcmp(legacy, name, std::size_t(length)) == 0)
            longest = length;
    }
    return longest;
}

// A name without its ';', as browsers read it: in text up to the longest
// legacy name it begins with; in an attribute value the same, unless a name
// character or '=' follows, when the whole name stays as written.
CharacterReference readLegacyNamed(const char *at, int nameEnd, int available, LegacyNames legacy)
{
    const int length = legacyNameLength(at + 1, nameEnd - 1);
    if (length == 0)
        return { 0, 0 };
    const int end = 1 + length;
    if (legacy == LegacyNames::InAttribute && end < available
        && (isAsciiAlnum(at[end]) || at[end] == '='))
        return { 0, nameEnd };
    return { 0, end };
}

CharacterReference readNamed(const char *at, int available, LegacyNames legacy)
{
    int i = 1;
    while (i < available && isAsciiAlnum(at[i]) && i <= maxNameLength)
        ++i;
    if (i == 1)
        return { 0, 0 };
    if (i >= available || at[i] != ';')
        return legacy == LegacyNames::None ? CharacterReference{ 0, 0 }
                                           : readLegacyNamed(at, i, available, legacy);
    const int nameLength = i - 1;
    for (const NamedLetter &letter : namedLetters) {
        if (int(std::strlen(letter.name)) == nameLength
            && std::memcmp(letter.name, at + 1, std::size_t(nameLength)) == 0)
            return { letter.codePoint, i + 1 };
    }
    return { 0, i + 1 };
}

} // namespace

CharacterReference readCharacterReference(const char *at, int available, LegacyNames legacyNames)
{
    if (available < 3 || at[0] != '&')
        return { 0, 0 };
    if (at[1] == '#')
        return readNumeric(at, available);
    const bool startsName = (at[1] >= 'a' && at[1] <= 'z') || (at[1] >= 'A' && at[1] <= 'Z');
    return startsName ? readNamed(at, available, legacyNames) : CharacterReference{ 0, 0 };
}

} // namespace Documents
