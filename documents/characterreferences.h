// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CHARACTERREFERENCES_H
#define CHARACTERREFERENCES_H

namespace Documents {

// A character reference as HTML and XML write it: &amp;, &#269;, &#x10D;.
// The length is 0 if the text at hand is none; the code point is 0 for a
// named reference that names no letter of either table.
struct CharacterReference
{
    char32_t codePoint;
    int length;
};

// How the names that HTML reads without their ';' are read: not at all (XML
// and subtitles), in a page's text, or in an attribute value.
enum class LegacyNames : unsigned char { None, InText, InAttribute };

CharacterReference readCharacterReference(const char *at, int available,
                                          LegacyNames legacyNames = LegacyNames::None);

} // namespace Documents

#endif // CHARACTERREFERENCES_H
