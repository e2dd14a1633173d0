// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef BYTEPASSCHECK_H
#define BYTEPASSCHECK_H

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// What a libFuzzer target checks of a streaming byte pass (one of the
// feed/finish passes of transliteration/): any bytes convert to what the
// reference gives (stray bytes kept in place, well-formed runs converted),
// the same in whatever blocks they arrive, and well-formed UTF-8 to exactly
// the UTF-8 of the text conversion. Aborts on the first that fails.
namespace BytePassCheck {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The blocks are 1 to 8 bytes in a cycle that the seed chooses, so that
// every cut is tried somewhere.
template<typename Pass>
QByteArray convertInBlocks(const QByteArray &bytes, std::uint8_t seed)
{
    Pass pass;
    QByteArray out;
    for (int start = 0, step = 0; start < bytes.size(); ++step) {
        const int size = qMin(1 + ((seed >> (step % 8)) ^ step) % 8, bytes.size() - start);
        pass.feed(bytes.constData() + start, size, out);
        start += size;
    }
    pass.finish(out);
    return out;
}

// The fuzzer's first byte is the seed of the blocks, the rest the input.
template<typename Pass>
void checkPass(const std::uint8_t *data, std::size_t size,
               QByteArray (*reference)(const QByteArray &), QString (*convertText)(const QString &))
{
    if (size == 0)
        return;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    Pass pass;
    QByteArray whole;
    pass.feed(input, whole);
    pass.finish(whole);

    check(whole == reference(input));
    check(convertInBlocks<Pass>(input, data[0]) == whole);
    const QString text = QString::fromUtf8(input);
    if (text.toUtf8() == input)
        check(whole == convertText(text).toUtf8());
}

} // namespace BytePassCheck

#endif // BYTEPASSCHECK_H
