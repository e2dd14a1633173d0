// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionprogram.h"

#include "conversionrun.h"
#include "instancechannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Another instance, started elsewhere, reads them from its own folder.
QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    return absolute;
}

} // namespace

int convertSelection(const QStringList &paths, Documents::Direction direction)
{
    InstanceChannel channel(direction);
    // When join succeeds, another instance does the converting: this one makes no ConversionRun,
    // starts no event loop and only returns the status it waits for.
    if (channel.join(absolutePaths(paths)))
        return channel.waitForStatus();
    ConversionRun run(direction);
    QObject::connect(&channel, &InstanceChannel::filesArrived, &run, &ConversionRun::add);
    QObject::connect(&run, &ConversionRun::workEnded, &channel, &InstanceChannel::close);
    // QCoreApplication::exit has no effect before exec() is running; a queued call is delivered by
    // the event loop, so it cannot come too early. The connections are made before the first add
    // for the same reason.
    QObject::connect(&run, &ConversionRun::finished, QCoreApplication::instance(),
                     &QCoreApplication::exit, Qt::QueuedConnection);
    run.add(absolutePaths(paths));
    return QCoreApplication::exec();
}
