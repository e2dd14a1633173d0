// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

namespace Ui {
// Declared only, which is enough for the pointer that the class holds.
struct MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QString latinToCyrillic(const QString &text) const;

private slots:
    void onConvertClicked();
    void onClearClicked();

private:
    // Allocated by the constructor and deleted by the destructor.
    Ui::MainWindow *ui;
};

#endif // MAINWINDOW_H
