// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parallelconverter.h"

#include "lineconverter.h"
#include "textconverter.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cstring>

namespace Documents {

namespace {

// Pieces given out and not yet taken, for each thread: enough that none
// waits while the caller takes a conversion, few enough to hold little.
constexpr int piecesPerThread = 2;
// Input held without a cut, in pieces, before the rest goes to one converter.
constexpr int piecesWithoutCut = 4;

qint64 countLines(const QByteArray &bytes)
{
    return std::count(bytes.cbegin(), bytes.cend(), '\n');
}

} // namespace

ParallelConverter::ParallelConverter(Format documentFormat, Direction conversionDirection,
                                     int threadsToRun, int size)
    : format(documentFormat)
    , direction(conversionDirection)
    , threadCount(std::max(threadsToRun, 1))
    , pieceSize(std::max(size, 1))
{
}

ParallelConverter::~ParallelConverter()
{
    {
        QMutexLocker lock(&mutex);
        closing = true;
        changed.wakeAll();
    }
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
}

// A blank line leaves the state of a catalogue's and a subtitle file's
// converter as at the start, and a line break a text's and a MicroDVD
// file's, whose lines are each their own; other formats' elements and
// sections run across them.
bool ParallelConverter::canCut(Format format, bool keepsLatin)
{
    return format == Format::Po || format == Format::Srt || format == Format::Vtt
        || format == Format::Sub || (format == Format::Text && keepsLatin);
}

bool ParallelConverter::feed(const char *data, int size, QByteArray &out)
{
    if (failed)
        return false;
    if (single)
        return takeFromOne(single->feed(data, size, out));
    pending.append(data, size);
    int start = 0;
    for (int cut = findCut(start); cut > 0; cut = findCut(start)) {
        startPiece(start, cut - start);
        start = cut;
    }
    pending.remove(0, start);
    searchedTo -= start;
    if (pending.size() >= piecesWithoutCut * pieceSize)
        return goOnInOne(out);
    return takeConverted(out, false);
}

bool ParallelConverter::finish(QByteArray &out)
{
    if (failed)
        return false;
    // With no piece given out, what is left is converted here.
    if (!single && pieces.empty())
        return goOnInOne(out) && takeFromOne(single->finish(out));
    if (single)
        return takeFromOne(single->finish(out));
    if (!pending.isEmpty())
        startPiece(0, pending.size());
    pending.clear();
    return takeConverted(out, true);
}

// The first place at least a piece's size after `from` in what is pending
// where the converter starts afresh; 0 if there is none yet.
int ParallelConverter::findCut(int from)
{
    const char *const bytes = pending.constData();
    int at = std::max(searchedTo, from + pieceSize - 1);
    while (at < pending.size()) {
        const auto *newline = static_cast<const char *>(
            std::memchr(bytes + at, '\n', std::size_t(pending.size() - at)));
        if (newline == nullptr)
            break;
        at = int(newline - bytes) + 1;
        if (isCutAt(at)) {
            searchedTo = at;
            return at;
        }
    }
    // A cut is decided by the bytes before it: the search goes on from here.
    searchedTo = std::max(pending.size(), from);
    return 0;
}

// After "\n\n" or "\n\r\n"; in text, after a line that the rules
// around it do not read past; in MicroDVD, after any line.
bool ParallelConverter::isCutAt(int at) const
{
    const char *const bytes = pending.constData();
    if (format == Format::Text)
        return TextConverter::convertsApartAt(bytes, at);
    if (format == Format::Sub)
        return true;
    return (at >= 2 && bytes[at - 2] == '\n')
        || (at >= 3 && bytes[at - 2] == '\r' && bytes[at - 3] == '\n');
}

void ParallelConverter::startPiece(int start, int size)
{
    auto piece = std::make_unique<Piece>();
    piece->input = pending.mid(start, size);
    piece->linesBefore = linesBefore;
    linesBefore += countLines(piece->input);
    QMutexLocker lock(&mutex);
    if (threads.empty()) {
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back(QThread::create([this] { convertPieces(); }));
            threads.back()->start();
        }
    }
    waiting.enqueue(piece.get());
    pieces.push_back(std::move(piece));
    changed.wakeAll();
}

// Appends the conversions that are done, in order, or with `waitsForAll`
// all of them; short of that, waits only while too many are given out.
bool ParallelConverter::takeConverted(QByteArray &out, bool waitsForAll)
{
    QMutexLocker lock(&mutex);
    while (!pieces.empty()) {
        const Piece &piece = *pieces.front();
        if (!piece.isConverted) {
            if (!waitsForAll && int(pieces.size()) < piecesPerThread * threadCount)
                return true;
            changed.wait(&mutex);
            continue;
        }
        out += piece.output;
        if (!piece.ok) {
            failed = true;
            return fail(piece.error.line, piece.error.column, piece.error.reason);
        }
        pieces.pop_front();
    }
    return true;
}

// The pieces given out come first, then what is pending goes to one
// converter, which the rest of the document follows.
bool ParallelConverter::goOnInOne(QByteArray &out)
{
    if (!takeConverted(out, true))
        return false;
    single = createPieceConverter(linesBefore);
    QByteArray rest;
    rest.swap(pending);
    return takeFromOne(single->feed(rest, out));
}

bool ParallelConverter::takeFromOne(bool ok)
{
    if (ok)
        return true;
    failed = true;
    const DocumentError &error = single->error();
    return fail(error.line, error.column, error.reason);
}

std::unique_ptr<DocumentConverter> ParallelConverter::createPieceConverter(qint64 lines) const
{
    std::unique_ptr<DocumentConverter> converter = createConverter(format, direction, true);
    if (lines > 0) {
        if (auto *lineConverter = dynamic_cast<LineConverter *>(converter.get()))
            lineConverter->continueAfter(lines);
    }
    return converter;
}

void ParallelConverter::convertPiece(Piece &piece) const
{
    const std::unique_ptr<DocumentConverter> converter = createPieceConverter(piece.linesBefore);
    // A byte becomes at most two, either way: no copy as the output grows.
    piece.output.reserve(2 * piece.input.size() + 16);
    piece.ok = converter->feed(piece.input, piece.output) && converter->finish(piece.output);
    piece.error = converter->error();
    piece.input = QByteArray();
}

// A thread: the pieces that no other has begun, in order.
void ParallelConverter::convertPieces()
{
    QMutexLocker lock(&mutex);
    for (;;) {
        while (waiting.isEmpty() && !closing)
            changed.wait(&mutex);
        if (closing)
            return;
        Piece *const piece = waiting.dequeue();
        lock.unlock();
        convertPiece(*piece);
        lock.relock();
        piece->isConverted = true;
        changed.wakeAll();
    }
}

} // namespace Documents
