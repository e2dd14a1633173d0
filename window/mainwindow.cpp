// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "latintocyrillic.h"
#include "mainwindowform.h"

#include <QPushButton>
#include <QTextEdit>

// Builds the window and joins its buttons to its slots: a click on one sends the input box's text
// through the transliteration into the output box, a click on the other empties both.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // Comes first, because it creates the buttons connected below and sets a translatable title
    // that the next call replaces.
    ui->setupUi(this);
    // The title is the program's name, which no translation may change.
    setWindowTitle(QStringLiteral("Словоплет"));

    connect(ui->convertButton, &QPushButton::clicked, this, &MainWindow::onConvertClicked);
    connect(ui->clearButton, &QPushButton::clicked, this, &MainWindow::onClearClicked);
}

MainWindow::~MainWindow()
{
    // Frees only the struct of pointers; the widgets go with the window, their parent.
    delete ui;
}

QString MainWindow::latinToCyrillic(const QString &text) const
{
    return Transliteration::latinToCyrillic(text);
}

void MainWindow::onConvertClicked()
{
    // Trimmed, so that input of nothing but whitespace counts as empty.
    const QString text = ui->inputTextEdit->toPlainText().trimmed();
    if (text.isEmpty()) {
        ui->outputTextEdit->setText(QStringLiteral("..."));
        return;
    }
    ui->outputTextEdit->setText(latinToCyrillic(text));
}

void MainWindow::onClearClicked()
{
    ui->inputTextEdit->clear();
    ui->outputTextEdit->clear();
}
