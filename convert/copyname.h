// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef COPYNAME_H
#define COPYNAME_H

#include "documentconverter.h"

#include <QString>

// Where the copy of a file goes: beside it, named for the script it is in,
// `ugovor (ћирилица).docx` or `ugovor (latinica).docx`, and for the second
// and later copies `ugovor (ћирилица) 2.docx`, `… 3.docx`.
QString copyPath(const QString &originalPath, Documents::Direction direction, int number);

// Creates the first copy path that nothing has taken yet, empty, so that no
// other program takes it meanwhile; nothing that exists is ever replaced.
// Returns the path, or an empty string with `error` set.
QString reserveCopy(const QString &originalPath, Documents::Direction direction, QString &error);

#endif // COPYNAME_H
