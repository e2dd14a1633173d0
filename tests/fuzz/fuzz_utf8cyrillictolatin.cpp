// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the Cyrillic-to-Latin byte pass: any bytes convert to
// what the reference gives (stray bytes kept in place, well-formed runs
// converted), the same in whatever blocks they arrive, and well-formed UTF-8
// to exactly the UTF-8 of the text conversion.
#include "cyrillictolatin.h"
#include "referencecyrillic.h"
#include "utf8cyrillictolatin.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The first byte of the fuzzer's input chooses the block sizes, 1 to 8 bytes
// in a cycle, so that every cut is tried somewhere.
QByteArray convertInBlocks(const QByteArray &bytes, std::uint8_t seed)
{
    Transliteration::Utf8CyrillicToLatin transliterator;
    QByteArray out;
    for (int start = 0, step = 0; start < bytes.size(); ++step) {
        const int size = qMin(1 + ((seed >> (step % 8)) ^ step) % 8, bytes.size() - start);
        transliterator.feed(bytes.constData() + start, size, out);
        start += size;
    }
    transliterator.finish(out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    Transliteration::Utf8CyrillicToLatin transliterator;
    QByteArray whole;
    transliterator.feed(input, whole);
    transliterator.finish(whole);

    check(whole == Reference::cyrillicToLatinUtf8(input));
    check(convertInBlocks(input, data[0]) == whole);
    const QString text = QString::fromUtf8(input);
    if (text.toUtf8() == input)
        check(whole == Transliteration::cyrillicToLatin(text).toUtf8());
    return 0;
}
