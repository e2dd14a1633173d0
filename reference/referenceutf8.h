// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REFERENCEUTF8_H
#define REFERENCEUTF8_H

#include <QByteArray>
#include <QString>

namespace Reference {

// What the conversion of bytes must give, built the obvious way: the input is
// cut into runs of well-formed UTF-8 and single bytes that belong to none,
// each run is decoded, converted by the step-by-step pass and encoded again,
// and every stray byte stays as it is, between the runs.
QByteArray latinToCyrillicUtf8(const QByteArray &bytes);
// The same cut into runs, with `convert` applied to each decoded run.
QByteArray convertWellFormedRuns(const QByteArray &bytes, QString (*convert)(const QString &));

} // namespace Reference

#endif // REFERENCEUTF8_H
