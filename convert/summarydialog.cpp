// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "summarydialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the result of a run as a heading and a read-only list of lines. The constructor first
// builds the widgets and then fills them, because fillIn() writes through the pointers that
// createWidgets() sets. The dialog keeps neither list: their lines are joined into the text of the
// list widget.
SummaryDialog::SummaryDialog(const QStringList &conversions, const QStringList &failures,
                             bool hasWarnings, QWidget *parent)
    : QDialog(parent)
{
    createWidgets();
    fillIn(conversions, failures, hasWarnings);
}

void SummaryDialog::createWidgets()
{
    setWindowTitle(QCoreApplication::translate("Convert", "Словоплет"));
    headingLabel = new QLabel(this);
    headingLabel->setObjectName(QStringLiteral("headingLabel"));
    headingLabel->setWordWrap(true);
    // A list of forty files scrolls, and its lines can be copied.
    listEdit = new QPlainTextEdit(this);
    listEdit->setObjectName(QStringLiteral("listEdit"));
    listEdit->setReadOnly(true);
    listEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    listEdit->setMinimumWidth(560);
    listEdit->setFocus();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The button gets its own text, so it does not depend on a translation of Qt's standard
    // buttons.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Convert", "У реду"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(listEdit);
    layout->addWidget(buttons);
}

void SummaryDialog::fillIn(const QStringList &conversions, const QStringList &failures,
                           bool hasWarnings)
{
    // Failures outweigh warnings: with both, the heading tells of the failures only.
    if (!failures.isEmpty())
        headingLabel->setText(
            QCoreApplication::translate("Convert", "Неке датотеке нису претворене."));
    else if (hasWarnings)
        headingLabel->setText(QCoreApplication::translate(
            "Convert", "Све датотеке су претворене; проверите оно што је наведено испод њих."));
    else
        headingLabel->setText(
            QCoreApplication::translate("Convert", "Све датотеке су претворене."));
    // Two conversions and one failure give six lines: a title, two entries, an empty line, a title
    // and one entry.
    QStringList lines;
    if (!conversions.isEmpty()) {
        lines << QCoreApplication::translate("Convert", "Претворене:") << conversions;
    }
    if (!failures.isEmpty()) {
        // The empty line only parts the two sections; with failures alone the text starts at their
        // title.
        if (!lines.isEmpty())
            lines << QString();
        lines << QCoreApplication::translate("Convert", "Нису претворене:") << failures;
    }
    listEdit->setPlainText(lines.join(QLatin1Char('\n')));
}
