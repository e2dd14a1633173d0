// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef INSTANCECHANNEL_H
#define INSTANCECHANNEL_H

#include "documentconverter.h"

#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QStringList>

class QLocalSocket;

// A file manager starts the program once for each file of a selection: the
// first instance of a user listens, and every later one hands its files to
// it and waits for the run's exit status, so that one run shows one dialog.
// Each direction has its own channel.
class InstanceChannel : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(Documents::Direction direction, QObject *parent = nullptr);

    // Hands `paths` to the first instance and returns true, or becomes the
    // first instance and returns false.
    bool join(const QStringList &paths);
    // After join(): the first instance's exit status, once its run ends.
    int waitForStatus();
    // The first instance: no more files are taken, and every instance that
    // gave some hears `status`.
    void close(int status);

signals:
    void filesArrived(const QStringList &paths);

private slots:
    void acceptConnections();

private:
    bool handOver(const QStringList &paths);
    void readFiles(QLocalSocket *socket);

    const QString serverName;
    const QString lockPath;
    QLocalServer server;
    QLocalSocket *joinedSocket = nullptr;
    QList<QLocalSocket *> joiners;
};

#endif // INSTANCECHANNEL_H
