// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MEASUREDRUN_H
#define MEASUREDRUN_H

#include <QString>
#include <QStringList>

// How a program run as a child ended, and the most memory it held resident
// at once, as the system counts it for the child it waited for.
struct MeasuredRun
{
    int exitCode = -1;
    qint64 peakKilobytes = 0;
};

// Runs the program with at most `openFiles` files open and its standard
// output thrown away, and waits for it to end.
MeasuredRun runMeasured(const QString &program, const QStringList &arguments, int openFiles);

#endif // MEASUREDRUN_H
