// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BLOCKREADER_H
#define BLOCKREADER_H

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QVector>
#include <QWaitCondition>

#include <memory>

QT_BEGIN_NAMESPACE
class QThread;
QT_END_NAMESPACE

// Reads a regular file's blocks ahead on a thread of its own, in order, so
// that the next block is read while the last one is converted. For a file
// only: a pipe's or a terminal's read may wait for ever, and what arrives
// there is converted as it comes.
class BlockReader
{
public:
    BlockReader(int fd, int blockSize);
    ~BlockReader();
    BlockReader(const BlockReader &) = delete;
    BlockReader &operator=(const BlockReader &) = delete;

    // The next block, in `block` (whose buffer the reader takes back): its
    // size, 0 at the end of the file, or -1 with errno as the read left it.
    qint64 read(QByteArray &block);

private:
    struct Block
    {
        QByteArray bytes;
        qint64 size;
        int error;
    };

    void readBlocks();

    const int fd;
    const int blockSize;
    QMutex mutex;
    QWaitCondition changed;
    QQueue<Block> ready;
    QVector<QByteArray> spare;
    bool ended = false;
    bool closing = false;
    std::unique_ptr<QThread> thread;
};

#endif // BLOCKREADER_H
