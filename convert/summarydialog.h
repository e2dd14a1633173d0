// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SUMMARYDIALOG_H
#define SUMMARYDIALOG_H

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

// What a run did, at its end: the files converted, with the names of their
// copies and what to check in them, and every file that was not, with the
// reason.
class SummaryDialog : public QDialog
{
    Q_OBJECT

public:
    SummaryDialog(const QStringList &conversions, const QStringList &failures, bool hasWarnings,
                  QWidget *parent = nullptr);

private:
    void createWidgets();
    void fillIn(const QStringList &conversions, const QStringList &failures, bool hasWarnings);

    QLabel *headingLabel = nullptr;
    QPlainTextEdit *listEdit = nullptr;
};

#endif // SUMMARYDIALOG_H
