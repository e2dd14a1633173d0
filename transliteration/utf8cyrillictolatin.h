// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UTF8CYRILLICTOLATIN_H
#define UTF8CYRILLICTOLATIN_H

#include "heldbackbytes.h"

#include <QByteArray>

namespace Transliteration {

// The conversion of cyrillicToLatin() applied to UTF-8 bytes as they stream
// by, block after block. Every byte that is not part of a Serbian Cyrillic
// letter is copied unchanged, invalid UTF-8 included. Љ, Њ or Џ at the end
// of a block waits for the character after it, so that it is spelled as if
// the text were whole.
class Utf8CyrillicToLatin
{
public:
    // Appends the conversion of `size` bytes at `data` to `out`.
    void feed(const char *data, int size, QByteArray &out);
    void feed(const QByteArray &data, QByteArray &out);
    // Appends what the last block held back; the stream may then start anew.
    void finish(QByteArray &out);

private:
    // A digraph letter and an unfinished sequence after it.
    static constexpr int maxPending = 8;
    HeldBackBytes<maxPending> held;
    bool previousIsCapital = false;
};

} // namespace Transliteration

#endif // UTF8CYRILLICTOLATIN_H
