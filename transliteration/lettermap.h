// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LETTERMAP_H
#define LETTERMAP_H

#include <iterator>
#include <string_view>

namespace Transliteration {

struct Letter
{
    std::u16string_view latin; // one code unit, or two for a pair
    char16_t cyrillic;
};

// The whole conversion table: pairs first, then the small and the capital
// letters. Keys are case-sensitive: "LJ" and "lJ" are not pairs and go letter
// by letter. Every value is a single code unit.
// clang-format off
inline constexpr Letter letterMap[] = {
    { u"Dž", u'Џ' },
    { u"dž", u'џ' },
    { u"Lj", u'Љ' },
    { u"lj", u'љ' },
    { u"Nj", u'Њ' },
    { u"nj", u'њ' },
    { u"Sh", u'Ш' },
    { u"sh", u'ш' },
    { u"Ch", u'Ч' },
    { u"ch", u'ч' },
    { u"Zh", u'Ж' },
    { u"zh", u'ж' },
    { u"Ya", u'Я' },
    { u"ya", u'я' },
    { u"Yu", u'Ю' },
    { u"yu", u'ю' },

    { u"a", u'а' },
    { u"b", u'б' },
    { u"c", u'ц' },
    { u"č", u'ч' },
    { u"ć", u'ћ' },
    { u"d", u'д' },
    { u"đ", u'ђ' },
    { u"e", u'е' },
    { u"f", u'ф' },
    { u"g", u'г' },
    { u"h", u'х' },
    { u"i", u'и' },
    { u"j", u'ј' },
    { u"k", u'к' },
    { u"l", u'л' },
    { u"m", u'м' },
    { u"n", u'н' },
    { u"o", u'о' },
    { u"p", u'п' },
    { u"r", u'р' },
    { u"s", u'с' },
    { u"š", u'ш' },
    { u"t", u'т' },
    { u"u", u'у' },
    { u"v", u'в' },
    { u"z", u'з' },
    { u"ž", u'ж' },

    { u"A", u'А' },
    { u"B", u'Б' },
    { u"C", u'Ц' },
    { u"Č", u'Ч' },
    { u"Ć", u'Ћ' },
    { u"D", u'Д' },
    { u"Đ", u'Ђ' },
    { u"E", u'Е' },
    { u"F", u'Ф' },
    { u"G", u'Г' },
    { u"H", u'Х' },
    { u"I", u'И' },
    { u"J", u'Ј' },
    { u"K", u'К' },
    { u"L", u'Л' },
    { u"M", u'М' },
    { u"N", u'Н' },
    { u"O", u'О' },
    { u"P", u'П' },
    { u"R", u'Р' },
    { u"S", u'С' },
    { u"Š", u'Ш' },
    { u"T", u'Т' },
    { u"U", u'У' },
    { u"V", u'В' },
    { u"Z", u'З' },
    { u"Ž", u'Ж' },
};
// clang-format on

static_assert(std::size(letterMap) == 70);

} // namespace Transliteration

#endif // LETTERMAP_H
