// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CONVERSIONWORKER_H
#define CONVERSIONWORKER_H

#include "documentconverter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

// Converts files into copies beside them, one at a time, in the thread it
// lives in; what it does comes back as signals.
class ConversionWorker : public QObject
{
    Q_OBJECT

public:
    explicit ConversionWorker(Documents::Direction direction);

    // From any thread: the file being converted stops, its unfinished copy
    // goes, and the files still waiting are not converted.
    void cancel();

public slots:
    void convert(const QString &path);

signals:
    void started(const QString &path);
    void progressed(qint64 read, qint64 size);
    // `warnings`: what the user should check in the copy.
    void converted(const QString &path, const QString &copyPath, const QStringList &warnings);
    // `where` names the file, or the file and the place in it.
    void failed(const QString &where, const QString &reason);
    void cancelled(const QString &path);

private:
    void convertIntoCopy(const QString &path, const QString &copyPath);

    const Documents::Direction direction;
    std::atomic<bool> isCancelled{ false };
};

#endif // CONVERSIONWORKER_H
