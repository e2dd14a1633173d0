// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BLOCKFEEDING_H
#define BLOCKFEEDING_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Feeding a streaming byte pass of transliteration/ (feed and finish) its
// input cut into blocks, as the tests of both directions do.
namespace BlockFeeding {

// Feeds the bytes in blocks that end at the given offsets, then the rest.
template<typename Pass>
QByteArray convertInBlocks(const QByteArray &bytes, const QVector<int> &ends)
{
    Pass pass;
    QByteArray out;
    int start = 0;
    for (const int end : ends) {
        pass.feed(bytes.constData() + start, end - start, out);
        start = end;
    }
    pass.feed(bytes.constData() + start, bytes.size() - start, out);
    pass.finish(out);
    return out;
}

template<typename Pass>
QByteArray convertWhole(const QByteArray &bytes)
{
    return convertInBlocks<Pass>(bytes, {});
}

// The first way of cutting the input into three blocks that does not give
// `whole`, as "cut at A and B"; empty if every way gives it.
template<typename Pass>
QString firstDifferingSplit(const QByteArray &input, const QByteArray &whole)
{
    for (int first = 0; first <= input.size(); ++first) {
        for (int second = first; second <= input.size(); ++second) {
            if (convertInBlocks<Pass>(input, { first, second }) != whole)
                return QStringLiteral("cut at %1 and %2").arg(first).arg(second);
        }
    }
    return {};
}

} // namespace BlockFeeding

#endif // BLOCKFEEDING_H
