// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CAPITALCONTEXT_H
#define CAPITALCONTEXT_H

#include <QChar>

namespace Transliteration {

// Stands for "no character here": the start or the end of the text, or bytes
// that are not UTF-8.
constexpr char32_t noCodePoint = 0xFFFFFFFF;

inline bool isCapital(char32_t codePoint)
{
    return codePoint != noCodePoint && QChar::isUpper(codePoint);
}

// Whether Љ, Њ or Џ stands inside a word in capitals: the next character is
// a capital letter, or it is no letter and the character before is a capital.
inline bool decidesCapitals(char32_t next, bool previousIsCapital)
{
    if (next != noCodePoint && QChar::isLetter(next))
        return QChar::isUpper(next);
    return previousIsCapital;
}

} // namespace Transliteration

#endif // CAPITALCONTEXT_H
