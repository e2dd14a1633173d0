// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CONVERSIONPROGRAM_H
#define CONVERSIONPROGRAM_H

#include "documentconverter.h"

#include <QStringList>

// Converts the files into copies beside them, in this instance or in the
// user's first one, and returns the exit status; needs a QApplication.
int convertSelection(const QStringList &paths, Documents::Direction direction);

#endif // CONVERSIONPROGRAM_H
