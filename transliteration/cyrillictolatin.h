// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CYRILLICTOLATIN_H
#define CYRILLICTOLATIN_H

#include <QString>

namespace Transliteration {

// Serbian Cyrillic to Latin, letter by letter. Љ, Њ and Џ give "LJ", "NJ" and
// "DŽ" inside a word in capitals (the next letter is a capital, or there is
// no next letter and the one before is a capital), and "Lj", "Nj", "Dž"
// otherwise. Everything without an entry is copied unchanged.
QString cyrillicToLatin(const QString &text);

} // namespace Transliteration

#endif // CYRILLICTOLATIN_H
