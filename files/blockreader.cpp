// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockreader.h"

#include "platform.h"

#include <QMutexLocker>
#include <QThread>

#include <cerrno>

namespace {

// Blocks read and not yet taken: two keep the conversion from waiting on a
// read that keeps up with it.
constexpr int readyBlocks = 2;

} // namespace

BlockReader::BlockReader(int file, int size)
    : fd(file)
    , blockSize(size)
{
}

BlockReader::~BlockReader()
{
    {
        QMutexLocker lock(&mutex);
        closing = true;
        changed.wakeAll();
    }
    if (thread)
        thread->wait();
}

qint64 BlockReader::read(QByteArray &block)
{
    QMutexLocker lock(&mutex);
    if (!thread) {
        thread.reset(QThread::create([this] { readBlocks(); }));
        thread->start();
    }
    while (ready.isEmpty() && !ended)
        changed.wait(&mutex);
    if (ready.isEmpty())
        return 0;
    Block next = ready.dequeue();
    if (block.size() == blockSize)
        spare.append(std::move(block));
    block = std::move(next.bytes);
    changed.wakeAll();
    if (next.size < 0)
        errno = next.error;
    return next.size;
}

// The thread: blocks read until the end of the file or a failure, each
// into a buffer read() gave back where there is one.
void BlockReader::readBlocks()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        while (ready.size() >= readyBlocks && !closing)
            changed.wait(&mutex);
        if (closing)
            return;
        QByteArray buffer
            = spare.isEmpty() ? QByteArray(blockSize, Qt::Uninitialized) : spare.takeLast();
        lock.unlock();
        qint64 got;
        do {
            got = Platform::readBytes(fd, buffer.data(), buffer.size());
        } while (got < 0 && errno == EINTR);
        const int error = errno;
        lock.relock();
        ready.enqueue({ std::move(buffer), got, error });
        changed.wakeAll();
        if (got <= 0) {
            ended = true;
            return;
        }
    }
}
