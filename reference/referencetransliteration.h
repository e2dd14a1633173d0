// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REFERENCETRANSLITERATION_H
#define REFERENCETRANSLITERATION_H

#include <QMap>
#include <QString>

// The conversion done the slow, obvious way, letter by letter in place, as a
// yardstick for the real one. Its table is written out again, as code units,
// so that a wrong letter in either table shows up as a difference.
namespace Reference {

const QMap<QString, QString> &letterMap();
QString latinToCyrillic(const QString &text);

} // namespace Reference

#endif // REFERENCETRANSLITERATION_H
