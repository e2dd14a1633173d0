// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MAINWINDOWFORM_H
#define MAINWINDOWFORM_H

class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class QWidget;

namespace Ui {

// The main window's form, written by hand in the shape Qt Designer's forms
// have. The pointers own nothing: the widgets belong to the window.
struct MainWindow
{
    QWidget *centralwidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *label = nullptr;
    QLabel *inputLabel = nullptr;
    QTextEdit *inputTextEdit = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *convertButton = nullptr;
    QPushButton *clearButton = nullptr;
    QLabel *outputLabel = nullptr;
    QTextEdit *outputTextEdit = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};

} // namespace Ui

#endif // MAINWINDOWFORM_H
