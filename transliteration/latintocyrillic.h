// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LATINTOCYRILLIC_H
#define LATINTOCYRILLIC_H

#include <QString>

namespace Transliteration {

// Serbian Latin to Cyrillic in one left-to-right pass, a letter pair tried
// before a single letter. Everything without an entry is copied unchanged.
QString latinToCyrillic(const QString &text);

} // namespace Transliteration

#endif // LATINTOCYRILLIC_H
