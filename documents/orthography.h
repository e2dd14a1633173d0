// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ORTHOGRAPHY_H
#define ORTHOGRAPHY_H

#include <QByteArray>

namespace Documents {

// Appends the Cyrillic of a run of Latin UTF-8 text as Serbian is spelt:
// the letter table, except that sh, ch and zh are two letters (ishod,
// Shvata) and that in a word of capitals LJ, NJ and DŽ are the letters Љ, Њ
// and Џ (PUTANJA, DŽEP). Stray bytes are kept in place, as by the table.
void convertToCyrillicSpelling(const char *data, int size, QByteArray &out);

} // namespace Documents

#endif // ORTHOGRAPHY_H
