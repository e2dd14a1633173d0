// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SAMPLETEXT_H
#define SAMPLETEXT_H

#include <QString>

namespace Reference {

// Ordinary Serbian prose in the Latin script, rich in lj, nj, dž and the
// letters with diacritics, with capitals, punctuation and line breaks,
// repeated to exactly `length` code units.
QString serbianLatinText(int length);

} // namespace Reference

#endif // SAMPLETEXT_H
