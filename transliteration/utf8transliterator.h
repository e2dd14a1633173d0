// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UTF8TRANSLITERATOR_H
#define UTF8TRANSLITERATOR_H

#include "heldbackbytes.h"

#include <QByteArray>

namespace Transliteration {

// The conversion of latinToCyrillic() applied to UTF-8 bytes as they stream
// by, block after block. Every byte that is not part of the UTF-8 encoding of
// a key is copied unchanged, invalid UTF-8 included, so no byte is lost or
// replaced. A key split between two blocks converts as if it were whole: the
// few bytes at the end of a block that may begin one wait for the next block.
class Utf8Transliterator
{
public:
    // Appends the conversion of `size` bytes at `data` to `out`.
    void feed(const char *data, int size, QByteArray &out);
    void feed(const QByteArray &data, QByteArray &out);
    // Appends what the last block held back; the stream may then start anew.
    void finish(QByteArray &out);

    // Appends the conversion of a whole text, as feed() and finish() on a
    // fresh pass would, with one pass over it and two resizes of `out`: for
    // the many short runs of a document's text.
    static void convertWhole(const char *data, int size, QByteArray &out);

private:
    static constexpr int maxPending = 4;
    HeldBackBytes<maxPending> held;
};

} // namespace Transliteration

#endif // UTF8TRANSLITERATOR_H
