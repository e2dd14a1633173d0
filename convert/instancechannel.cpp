// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instancechannel.h"

#include "fileconversion.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// How long a first instance that is there takes to answer at most; one
// that takes longer is taken for gone.
constexpr int answerMilliseconds = 5000;

// The byte that says the files were taken, before the exit status.
constexpr char accepted = 'A';

QString directionName(Documents::Direction direction)
{
    return direction == Documents::Direction::LatinToCyrillic ? QStringLiteral("cyrillic")
                                                              : QStringLiteral("latin");
}

// A folder of the user's own: the runtime folder where there is one, where a
// Unix socket of the user's cannot be taken by another user.
QString userFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation)
                             : runtime;
}

QString channelName(Documents::Direction direction)
{
    const QString name = QStringLiteral("slovoplet-convert-%1").arg(directionName(direction));
#ifdef Q_OS_WIN
    // A pipe's name is global: the user's name makes it theirs.
    return QStringLiteral("%1-%2").arg(name, qEnvironmentVariable("USERNAME"));
#else
    return QDir(userFolder()).filePath(name);
#endif
}

} // namespace

InstanceChannel::InstanceChannel(Documents::Direction direction, QObject *parent)
    : QObject(parent)
    , serverName(channelName(direction))
    , lockPath(
          QDir(userFolder())
              .filePath(QStringLiteral("slovoplet-convert-%1.lock").arg(directionName(direction))))
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnections);
}

// A first instance that is there takes the files at once; where there is
// none, a lock lets one of the instances started together listen, and the
// others find it.
bool InstanceChannel::join(const QStringList &paths)
{
    if (handOver(paths))
        return true;
    QLockFile lock(lockPath);
    const bool isLocked = lock.lock();
    if (handOver(paths))
        return true;
    // Without the lock another instance may be listening already: its
    // socket is not taken from it.
    if (isLocked)
        QLocalServer::removeServer(serverName);
    server.listen(serverName);
    return false;
}

bool InstanceChannel::handOver(const QStringList &paths)
{
    joinedSocket = new QLocalSocket(this);
    joinedSocket->connectToServer(serverName);
    if (joinedSocket->waitForConnected(answerMilliseconds)) {
        QDataStream stream(joinedSocket);
        stream.setVersion(QDataStream::Qt_5_12);
        stream << paths;
        joinedSocket->flush();
        char answer = 0;
        while (joinedSocket->bytesAvailable() == 0
               && joinedSocket->waitForReadyRead(answerMilliseconds)) { }
        if (joinedSocket->getChar(&answer) && answer == accepted)
            return true;
    }
    delete joinedSocket;
    joinedSocket = nullptr;
    return false;
}

int InstanceChannel::waitForStatus()
{
    while (joinedSocket->bytesAvailable() == 0 && joinedSocket->waitForReadyRead(-1)) { }
    char status = 0;
    if (!joinedSocket->getChar(&status))
        return exitFailure;
    return status == char(exitSuccess) ? exitSuccess : exitFailure;
}

void InstanceChannel::close(int status)
{
    server.close();
    const QList<QLocalSocket *> waiting = joiners;
    joiners.clear();
    for (QLocalSocket *socket : waiting) {
        socket->putChar(char(status));
        socket->flush();
        socket->disconnectFromServer();
    }
}

void InstanceChannel::acceptConnections()
{
    while (QLocalSocket *socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFiles(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            joiners.removeOne(socket);
            socket->deleteLater();
        });
        readFiles(socket);
    }
}

void InstanceChannel::readFiles(QLocalSocket *socket)
{
    QDataStream stream(socket);
    stream.setVersion(QDataStream::Qt_5_12);
    stream.startTransaction();
    QStringList paths;
    stream >> paths;
    if (!stream.commitTransaction())
        return;
    socket->putChar(accepted);
    socket->flush();
    joiners.append(socket);
    emit filesArrived(paths);
}
