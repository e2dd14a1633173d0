// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CONVERSIONRUN_H
#define CONVERSIONRUN_H

#include "documentconverter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <QTimer>

class ConversionWorker;
class QProgressDialog;

// One run of the program: the files it is given, and those that later
// instances hand over, converted off the GUI thread; a progress dialog when
// the work is long, and one dialog at the end unless all went well quickly.
class ConversionRun : public QObject
{
    Q_OBJECT

public:
    explicit ConversionRun(Documents::Direction direction, QObject *parent = nullptr);
    ~ConversionRun() override;

    // 0 when every file was converted, 1 otherwise; a warning about a
    // converted file is no failure.
    int status() const;

public slots:
    void add(const QStringList &paths);

signals:
    // The files are all done and no more came: the work has ended, and the
    // run is about to show what it did.
    void workEnded(int status);
    // The run is over, its dialog closed.
    void finished(int status);

    // To the worker.
    void convertRequested(const QString &path);

private slots:
    void onStarted(const QString &path);
    void onProgressed(qint64 read, qint64 size);
    void onConverted(const QString &path, const QString &copyPath, const QStringList &warnings);
    void onFailed(const QString &where, const QString &reason);
    void onCancelled(const QString &path);
    void endWork();
    void showProgressDialog();

private:
    void startWorker(Documents::Direction direction);
    void fileDone();
    void showProgress(int partOfFile);
    void showSummary();

    QThread thread;
    ConversionWorker *worker = nullptr;
    QProgressDialog *progressDialog = nullptr;
    QElapsedTimer runTime;
    qint64 workMilliseconds = 0;
    // No widget is made before the work has taken long enough to show its
    // progress, so that a short run costs no more than the command line.
    QTimer patienceTimer;
    // Files handed over by other instances come within moments of each
    // other: the run waits this long after its last file before it ends.
    QTimer quietTimer;
    QString currentName;
    int total = 0;
    int done = 0;
    QStringList conversions;
    QStringList failures;
    bool hasWarnings = false;
};

#endif // CONVERSIONRUN_H
