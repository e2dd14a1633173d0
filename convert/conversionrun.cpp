// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionrun.h"

#include "conversionworker.h"
#include "fileconversion.h"
#include "summarydialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// Work shorter than this shows no progress, and if all went well, nothing.
constexpr int patienceMilliseconds = 500;
// The steps of the progress bar within one file.
constexpr int stepsPerFile = 100;

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// The worker thread runs from here on, and both the patience timer and the clock start now, not at
// the first add.
ConversionRun::ConversionRun(Documents::Direction direction, QObject *parent)
    : QObject(parent)
{
    startWorker(direction);
    quietTimer.setSingleShot(true);
    quietTimer.setInterval(patienceMilliseconds);
    connect(&quietTimer, &QTimer::timeout, this, &ConversionRun::endWork);
    patienceTimer.setSingleShot(true);
    connect(&patienceTimer, &QTimer::timeout, this, &ConversionRun::showProgressDialog);
    patienceTimer.start(patienceMilliseconds);
    runTime.start();
}

ConversionRun::~ConversionRun()
{
    // The order matters: cancel lets a conversion in progress stop, quit ends the thread's event
    // loop once that slot returns, and wait holds the members until the thread is over, since
    // destroying a running QThread aborts the program. The worker is deleted by the thread's
    // finished signal, the parentless dialog here.
    worker->cancel();
    thread.quit();
    thread.wait();
    delete progressDialog;
}

int ConversionRun::status() const
{
    return failures.isEmpty() ? exitSuccess : exitFailure;
}

void ConversionRun::add(const QStringList &paths)
{
    // New files during the quiet pause prolong the run: with 2 of 2 done, adding 3 makes the total
    // 5, and the timer starts again when done reaches 5.
    quietTimer.stop();
    total += paths.size();
    for (const QString &path : paths)
        emit convertRequested(path);
    // An empty list brings no fileDone call, so without this an idle run would not end.
    if (done == total)
        quietTimer.start();
}

void ConversionRun::showProgressDialog()
{
    if (done == total)
        return;
    progressDialog = new QProgressDialog;
    progressDialog->setWindowTitle(QCoreApplication::translate("Convert", "Словоплет"));
    progressDialog->setCancelButtonText(QCoreApplication::translate("Convert", "Откажи"));
    // Without these two the dialog would hide or reset itself on reaching its maximum, though more
    // files may follow.
    progressDialog->setAutoClose(false);
    progressDialog->setAutoReset(false);
    progressDialog->setMinimumDuration(0);
    // Calls cancel directly in the GUI thread; a queued slot would wait in the worker's thread
    // until the conversion had finished.
    connect(progressDialog, &QProgressDialog::canceled, this, [this] { worker->cancel(); });
    showProgress(0);
    progressDialog->show();
}

void ConversionRun::startWorker(Documents::Direction direction)
{
    // Made without a parent, because Qt does not move an object with a parent to another thread.
    worker = new ConversionWorker(direction);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(this, &ConversionRun::convertRequested, worker, &ConversionWorker::convert);
    connect(worker, &ConversionWorker::started, this, &ConversionRun::onStarted);
    connect(worker, &ConversionWorker::progressed, this, &ConversionRun::onProgressed);
    connect(worker, &ConversionWorker::converted, this, &ConversionRun::onConverted);
    connect(worker, &ConversionWorker::failed, this, &ConversionRun::onFailed);
    connect(worker, &ConversionWorker::cancelled, this, &ConversionRun::onCancelled);
    thread.start();
}

void ConversionRun::onStarted(const QString &path)
{
    currentName = nameOf(path);
    showProgress(0);
}

void ConversionRun::onProgressed(qint64 read, qint64 size)
{
    // 30 of 120 bytes gives step 25. qMin holds the result at 100 if more is read than the size
    // says, and a size of 0 avoids the division.
    showProgress(size > 0 ? int(qMin(read, size) * stepsPerFile / size) : 0);
}

void ConversionRun::onConverted(const QString &path, const QString &copyPath,
                                const QStringList &warnings)
{
    conversions << QStringLiteral(u"  %1 → %2").arg(nameOf(path), nameOf(copyPath));
    for (const QString &warning : warnings)
        conversions << QStringLiteral("      ") + warning;
    hasWarnings = hasWarnings || !warnings.isEmpty();
    fileDone();
}

void ConversionRun::onFailed(const QString &where, const QString &reason)
{
    failures << QStringLiteral("  %1: %2").arg(where, reason);
    fileDone();
}

void ConversionRun::onCancelled(const QString &path)
{
    // A cancelled file counts as a failure, so the run's status becomes exitFailure. It also
    // counts as done, which lets the run end after a cancel.
    failures << QStringLiteral("  %1: %2")
                    .arg(nameOf(path), QCoreApplication::translate("Convert", "отказано"));
    fileDone();
}

void ConversionRun::fileDone()
{
    ++done;
    // Taken at each file's end, so the quiet pause after the last one is not counted as work in
    // endWork.
    workMilliseconds = runTime.elapsed();
    showProgress(0);
    if (done == total)
        quietTimer.start();
}

void ConversionRun::showProgress(int partOfFile)
{
    if (progressDialog == nullptr)
        return;
    progressDialog->setMaximum(total * stepsPerFile);
    // Half of the second of 3 files is 1 * 100 + 50 = 150 of 300. The value stops at 299, so the
    // bar does not reach its maximum while the run still waits for files.
    progressDialog->setValue(qMin(done * stepsPerFile + partOfFile, total * stepsPerFile - 1));
    progressDialog->setLabelText(
        QCoreApplication::translate("Convert", "Претвара се: %1\nОстало датотека: %2")
            .arg(currentName)
            .arg(total - done));
}

void ConversionRun::endWork()
{
    patienceTimer.stop();
    // Hides it, and keeps it from showing itself later.
    if (progressDialog != nullptr)
        progressDialog->cancel();
    // Sent before any dialog: convertSelection closes the channel on it, while `finished`, which
    // ends the program, waits for the summary to be closed.
    emit workEnded(status());
    if (status() == exitSuccess && !hasWarnings && workMilliseconds < patienceMilliseconds) {
        emit finished(status());
        return;
    }
    showSummary();
}

void ConversionRun::showSummary()
{
    auto *dialog = new SummaryDialog(conversions, failures, hasWarnings);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this] { emit finished(status()); });
    dialog->show();
}
