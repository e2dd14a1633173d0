// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef REFERENCECYRILLIC_H
#define REFERENCECYRILLIC_H

#include <QByteArray>
#include <QMap>
#include <QString>

// The Cyrillic-to-Latin conversion done the slow, obvious way, with its table
// written out again as code points, as a yardstick for the real one.
namespace Reference {

const QMap<uint, QString> &cyrillicMap();
QString cyrillicToLatin(const QString &text);
// The same over bytes: well-formed runs converted, stray bytes kept in place.
QByteArray cyrillicToLatinUtf8(const QByteArray &bytes);

} // namespace Reference

#endif // REFERENCECYRILLIC_H
