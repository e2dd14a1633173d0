// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockwriter.h"

#include "writeall.h"

#include <QFileDevice>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>

namespace {

// Two blocks wait while a third is written: enough for the conversion not
// to wait on a write that keeps up with it, few enough for the memory.
constexpr int waitingBlocks = 2;

} // namespace

BlockWriter::BlockWriter(QFileDevice &device)
    : output(device)
{
}

BlockWriter::~BlockWriter()
{
    finish();
}

bool BlockWriter::write(QByteArray &bytes)
{
    QMutexLocker lock(&mutex);
    if (!thread) {
        thread.reset(QThread::create([this] { writeBlocks(); }));
        thread->start();
    }
    while (pending.size() > waitingBlocks && !failed)
        changed.wait(&mutex);
    if (failed) {
        errno = failure;
        return false;
    }
    QByteArray next = spare.isEmpty() ? QByteArray() : spare.takeLast();
    if (next.capacity() < bytes.capacity())
        next.reserve(bytes.capacity());
    // The queue shares the block, which becomes its own as `bytes` takes
    // the spare one.
    pending.enqueue(bytes);
    bytes = std::move(next);
    bytes.resize(0);
    changed.wakeAll();
    return true;
}

bool BlockWriter::finish()
{
    {
        QMutexLocker lock(&mutex);
        closing = true;
        changed.wakeAll();
    }
    if (thread) {
        thread->wait();
        thread.reset();
    }
    if (failed)
        errno = failure;
    return !failed;
}

void BlockWriter::abandon()
{
    {
        QMutexLocker lock(&mutex);
        // The head is the block being written, which the thread takes off.
        while (pending.size() > 1)
            pending.removeLast();
    }
    finish();
}

// The thread: each block written in turn, and its buffer kept for write()
// to hand back, with the capacity it grew to.
void BlockWriter::writeBlocks()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        while (pending.isEmpty() && !closing)
            changed.wait(&mutex);
        if (pending.isEmpty())
            return;
        const QByteArray block = pending.head();
        const bool skips = failed;
        lock.unlock();
        const bool wrote = skips || Documents::writeAll(output, block);
        const int error = errno;
        lock.relock();
        pending.dequeue();
        if (!wrote) {
            failed = true;
            failure = error;
        }
        spare.append(block);
        changed.wakeAll();
    }
}
