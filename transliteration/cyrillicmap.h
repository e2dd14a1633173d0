// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CYRILLICMAP_H
#define CYRILLICMAP_H

#include <iterator>
#include <string_view>

namespace Transliteration {

struct CyrillicLetter
{
    char16_t cyrillic;
    std::u16string_view latin; // one letter, or two for Љ, Њ, Џ and their small forms
};

// The Cyrillic-to-Latin table: the small letters, then the capitals, in the
// order of the Serbian Cyrillic alphabet. The capitals Љ, Њ and Џ are written
// as they begin a word ("Lj"); the conversion writes both letters as
// capitals inside a word in capitals ("LJ"). Every other character, Cyrillic
// letters of other languages included, has no entry and stays as it is.
// clang-format off
inline constexpr CyrillicLetter cyrillicMap[] = {
    { u'а', u"a" },
    { u'б', u"b" },
    { u'в', u"v" },
    { u'г', u"g" },
    { u'д', u"d" },
    { u'ђ', u"đ" },
    { u'е', u"e" },
    { u'ж', u"ž" },
    { u'з', u"z" },
    { u'и', u"i" },
    { u'ј', u"j" },
    { u'к', u"k" },
    { u'л', u"l" },
    { u'љ', u"lj" },
    { u'м', u"m" },
    { u'н', u"n" },
    { u'њ', u"nj" },
    { u'о', u"o" },
    { u'п', u"p" },
    { u'р', u"r" },
    { u'с', u"s" },
    { u'т', u"t" },
    { u'ћ', u"ć" },
    { u'у', u"u" },
    { u'ф', u"f" },
    { u'х', u"h" },
    { u'ц', u"c" },
    { u'ч', u"č" },
    { u'џ', u"dž" },
    { u'ш', u"š" },

    { u'А', u"A" },
    { u'Б', u"B" },
    { u'В', u"V" },
    { u'Г', u"G" },
    { u'Д', u"D" },
    { u'Ђ', u"Đ" },
    { u'Е', u"E" },
    { u'Ж', u"Ž" },
    { u'З', u"Z" },
    { u'И', u"I" },
    { u'Ј', u"J" },
    { u'К', u"K" },
    { u'Л', u"L" },
    { u'Љ', u"Lj" },
    { u'М', u"M" },
    { u'Н', u"N" },
    { u'Њ', u"Nj" },
    { u'О', u"O" },
    { u'П', u"P" },
    { u'Р', u"R" },
    { u'С', u"S" },
    { u'Т', u"T" },
    { u'Ћ', u"Ć" },
    { u'У', u"U" },
    { u'Ф', u"F" },
    { u'Х', u"H" },
    { u'Ц', u"C" },
    { u'Ч', u"Č" },
    { u'Џ', u"Dž" },
    { u'Ш', u"Š" },
};
// clang-format on

static_assert(std::size(cyrillicMap) == 60);

} // namespace Transliteration

#endif // CYRILLICMAP_H
