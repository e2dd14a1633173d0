// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionworker.h"

#include "copyname.h"
#include "fileconversion.h"

#include <QFile>
#include <QFileInfo>

// Turns each requested path into a copy and answers with signals. `convert` reserves the copy's
// name through reserveCopy, then convertIntoCopy fills it through convertIntoFile, whose hooks
// pass on progress, warnings and failures. Each request ends in exactly one of converted, failed
// or cancelled, and ConversionRun counts these to know when it is done. The atomic isCancelled is
// set from the GUI thread and not cleared again, so after a cancel the waiting requests are
// answered with cancelled and reserve nothing.
ConversionWorker::ConversionWorker(Documents::Direction conversionDirection)
    : direction(conversionDirection)
{
}

void ConversionWorker::cancel()
{
    isCancelled = true;
}

void ConversionWorker::convert(const QString &path)
{
    if (isCancelled) {
        emit cancelled(path);
        return;
    }
    emit started(path);
    QString error;
    const QString copy = reserveCopy(path, direction, error);
    if (copy.isEmpty()) {
        emit failed(QFileInfo(path).fileName(), error);
        return;
    }
    convertIntoCopy(path, copy);
}

// The copy exists, empty, from its reservation: it is replaced whole by the
// conversion, or removed.
void ConversionWorker::convertIntoCopy(const QString &path, const QString &copyPath)
{
    QString where;
    QString reason;
    QStringList warnings;
    ConversionJob job;
    job.direction = direction;
    job.refusesUnknownFormats = true;
    ConversionHooks hooks;
    hooks.reportFailure = [&](const QString &failedAt, const QString &why) {
        where = failedAt;
        reason = why;
    };
    hooks.reportWarning = [&](const QString &, const QString &warning) { warnings << warning; };
    hooks.isCancelled = [this] { return isCancelled.load(); };
    hooks.reportProgress = [this](qint64 read, qint64 size) { emit progressed(read, size); };
    if (convertIntoFile(job, resolveInput(path, std::nullopt), copyPath, hooks)) {
        emit converted(path, copyPath, warnings);
        return;
    }
    QFile::remove(copyPath);
    // A cancelled conversion also returns false, so the flag, not the result, tells it from a
    // failure.
    if (isCancelled)
        emit cancelled(path);
    else
        emit failed(QFileInfo(where).fileName(), reason);
}
