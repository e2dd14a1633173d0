// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PREVIOUSPASS_H
#define PREVIOUSPASS_H

#include <QString>

namespace Previous {

// The conversion pass of release 1.0.0, kept for the benchmark alone: for
// every unit it reads the pair tables before the single-letter table.
QString latinToCyrillic(const QString &text);

} // namespace Previous

#endif // PREVIOUSPASS_H
