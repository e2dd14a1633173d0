// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "copyname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far more copies of one file than anyone makes; a folder that has them
// all is refused rather than searched on.
constexpr int mostCopies = 1000;

QString scriptName(Documents::Direction direction)
{
    return direction == Documents::Direction::LatinToCyrillic ? QStringLiteral(u"ћирилица")
                                                              : QStringLiteral(u"latinica");
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString copyPath(const QString &originalPath, Documents::Direction direction, int number)
{
    const QFileInfo original(originalPath);
    // A name that is all extension (.bashrc) is all base.
    const bool hasSuffix = !original.suffix().isEmpty() && !original.completeBaseName().isEmpty();
    QString name = hasSuffix ? original.completeBaseName() : original.fileName();
    name += QStringLiteral(" (%1)").arg(scriptName(direction));
    if (number > 1)
        name += QStringLiteral(" %1").arg(number);
    if (hasSuffix)
        name += QLatin1Char('.') + original.suffix();
    return original.dir().filePath(name);
}

QString reserveCopy(const QString &originalPath, Documents::Direction direction, QString &error)
{
    for (int number = 1; number <= mostCopies; ++number) {
        QString path = copyPath(originalPath, direction, number);
        if (isTaken(path))
            continue;
        QFile copy(path);
        if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // Taken between the look and the open, by another program.
        if (isTaken(path))
            continue;
        error = copy.errorString();
        return {};
    }
    error = QCoreApplication::translate("Convert", "већ постоји %1 копија").arg(mostCopies);
    return {};
}
