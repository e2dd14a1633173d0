// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindowform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Ui {

// The widgets are created in the order of the keyboard focus chain:
// input box, convert button, clear button, output box.
void MainWindow::setupUi(QMainWindow *window)
{
    // A name that the caller has already given the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(680, 609);

    // Parent of all the labels, boxes and buttons below, so that they are destroyed with the
    // window.
    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    // Given the widget, the layout installs itself on it and arranges what is added, from top to
    // bottom in the order of the calls.
    verticalLayout = new QVBoxLayout(centralwidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    titleLabel = new QLabel(centralwidget);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; padding: 10px;"));
    titleLabel->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(titleLabel);

    label = new QLabel(centralwidget);
    label->setObjectName(QStringLiteral("label"));
    // With an alignment the label keeps its own width at the right edge instead of filling the
    // row.
    verticalLayout->addWidget(label, 0, Qt::AlignRight);

    inputLabel = new QLabel(centralwidget);
    inputLabel->setObjectName(QStringLiteral("inputLabel"));
    verticalLayout->addWidget(inputLabel);

    inputTextEdit = new QTextEdit(centralwidget);
    inputTextEdit->setObjectName(QStringLiteral("inputTextEdit"));
    // The two text boxes want to expand, so they share the extra height when the window grows,
    // while the labels and buttons keep theirs.
    verticalLayout->addWidget(inputTextEdit);

    // Has no parent yet, since centralwidget already has its layout; addLayout below hands it over
    // to verticalLayout.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    convertButton = new QPushButton(centralwidget);
    convertButton->setObjectName(QStringLiteral("convertButton"));
    horizontalLayout->addWidget(convertButton);

    clearButton = new QPushButton(centralwidget);
    clearButton->setObjectName(QStringLiteral("clearButton"));
    horizontalLayout->addWidget(clearButton);

    verticalLayout->addLayout(horizontalLayout);

    outputLabel = new QLabel(centralwidget);
    outputLabel->setObjectName(QStringLiteral("outputLabel"));
    verticalLayout->addWidget(outputLabel);

    outputTextEdit = new QTextEdit(centralwidget);
    outputTextEdit->setObjectName(QStringLiteral("outputTextEdit"));
    verticalLayout->addWidget(outputTextEdit);

    // The window takes ownership of the widget here.
    window->setCentralWidget(centralwidget);

    // Needs every label and button to exist, as it sets their texts through the pointers.
    retranslateUi(window);

    // Finds slots by names of the form on_object_signal, so the object names must be set by now.
    // The slots of the window class are not named so; its constructor connects them.
    QMetaObject::connectSlotsByName(window);
}

// Without a loaded translation each call returns its source text, so the Serbian texts here are
// both the lookup keys and the default. The text boxes are left alone, so a repeated call keeps
// what they hold, but it sets the title anew, over the fixed one from the window's constructor.
void MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Словоплет", nullptr));
    titleLabel->setText(QCoreApplication::translate("MainWindow", "Словоплет", nullptr));
    label->setText(QCoreApplication::translate("MainWindow", SLOVOPLET_WEB_ADDRESS, nullptr));
    inputLabel->setText(QCoreApplication::translate("MainWindow", "Латиница:", nullptr));
    convertButton->setText(QCoreApplication::translate("MainWindow", "Конвертуј", nullptr));
    clearButton->setText(QCoreApplication::translate("MainWindow", "Обриши", nullptr));
    outputLabel->setText(QCoreApplication::translate("MainWindow", "Ћирилица:", nullptr));
}

} // namespace Ui
