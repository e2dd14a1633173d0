// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BLOCKWRITER_H
#define BLOCKWRITER_H

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QVector>
#include <QWaitCondition>

#include <memory>

QT_BEGIN_NAMESPACE
class QFileDevice;
class QThread;
QT_END_NAMESPACE

// Writes a conversion's blocks to its output on a thread of its own, in
// order, so that the next block is read and converted while the last one is
// written: a stream then takes about as long as the slower of the two
// rather than both. A few blocks wait at most; after a write fails, none
// is written any more. The output is the writer's until finish() returns.
class BlockWriter
{
public:
    explicit BlockWriter(QFileDevice &output);
    ~BlockWriter();
    BlockWriter(const BlockWriter &) = delete;
    BlockWriter &operator=(const BlockWriter &) = delete;

    // Takes `bytes` to be written and leaves in it an empty buffer of the
    // same capacity to fill next; waits while the blocks not yet written are
    // many. False once a write failed, with errno as finish() sets it.
    bool write(QByteArray &bytes);
    // Waits for every block to be written: whether all were. After a failed
    // write, errno is what that write left it, as if it had failed here.
    bool finish();
    // Drops the blocks not yet written and waits for the one being written.
    void abandon();

private:
    void writeBlocks();

    QFileDevice &output;
    QMutex mutex;
    QWaitCondition changed;
    QQueue<QByteArray> pending;
    QVector<QByteArray> spare;
    bool failed = false;
    int failure = 0;
    bool closing = false;
    std::unique_ptr<QThread> thread;
};

#endif // BLOCKWRITER_H
