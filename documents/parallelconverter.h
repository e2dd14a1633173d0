// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PARALLELCONVERTER_H
#define PARALLELCONVERTER_H

#include "documentconverter.h"
#include "formats.h"

#include <QMutex>
#include <QQueue>
#include <QWaitCondition>

#include <deque>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QThread;
QT_END_NAMESPACE

namespace Documents {

// A long document converted on several threads. It is cut where its
// format's converter is as at a document's start (after a blank line, in
// text and MicroDVD after a line break) into pieces that a converter each converts on
// its own; their conversions come out in order, byte for byte what one
// converter gives, and the first piece that fails fails the document where
// one converter would, line and all. A document of one piece is converted
// on the caller's thread, and where the cuts lie further apart than a few
// pieces the rest of the document goes on in one converter.
class ParallelConverter : public DocumentConverter
{
public:
    static constexpr int defaultPieceSize = 128 << 10;

    ParallelConverter(Format format, Direction direction, int threadCount,
                      int pieceSize = defaultPieceSize);
    ~ParallelConverter() override;
    ParallelConverter(const ParallelConverter &) = delete;
    ParallelConverter &operator=(const ParallelConverter &) = delete;

    // Whether documents of the format, as -k says it is read, can be cut so.
    static bool canCut(Format format, bool keepsLatin);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    struct Piece
    {
        QByteArray input;
        qint64 linesBefore;
        QByteArray output;
        DocumentError error;
        bool ok = true;
        bool isConverted = false;
    };

    int findCut(int from);
    bool isCutAt(int at) const;
    void startPiece(int start, int size);
    bool takeConverted(QByteArray &out, bool waitsForAll);
    bool goOnInOne(QByteArray &out);
    bool takeFromOne(bool ok);
    std::unique_ptr<DocumentConverter> createPieceConverter(qint64 linesBefore) const;
    void convertPiece(Piece &piece) const;
    void convertPieces();

    const Format format;
    const Direction direction;
    const int threadCount;
    const int pieceSize;
    // The input not yet in a piece, which starts after a cut, and how far
    // it has been searched for the next.
    QByteArray pending;
    int searchedTo = 0;
    qint64 linesBefore = 0;
    bool failed = false;
    // The converter that the rest of the document goes to, once it has one.
    std::unique_ptr<DocumentConverter> single;

    QMutex mutex;
    QWaitCondition changed;
    // The pieces whose conversion is not yet taken, in order, and those of
    // them that no thread has begun.
    std::deque<std::unique_ptr<Piece>> pieces;
    QQueue<Piece *> waiting;
    bool closing = false;
    std::vector<std::unique_ptr<QThread>> threads;
};

} // namespace Documents

#endif // PARALLELCONVERTER_H
