// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for one document format, chosen when it is built
// (SLOVOPLET_FUZZ_FORMAT; plain text as -k reads it), read through the
// decoding of its encoding as a named file is: any bytes give the same
// result, or fail, in whatever blocks they arrive; and where a format
// cannot fail, converting back to Latin what the table made Cyrillic
// changes nothing outside the text, so a UTF-8 document without letters
// comes out byte for byte. The same holds of a page parsed in windows of a
// few bytes. (That such a page converts as when parsed whole is checked on
// sound pages in tst_documents: on broken markup Gumbo may give a text node
// other bounds when it is read from a window's start.) A word list, as
// --keep-words gives, is in force, with short entries that random input
// meets. Every vector level gives what the scalar level gives, which looks
// at plain text chunk by chunk where the others look over many at once. A
// format that a long document is cut in converts alike in pieces of a few
// bytes on threads, failing on the same line.
#include "formats.h"
#include "htmlconverter.h"
#include "levelcheck.h"
#include "parallelconverter.h"
#include "wordlist.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr Documents::Format fuzzedFormat = Documents::Format::SLOVOPLET_FUZZ_FORMAT;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Result
{
    QByteArray out;
    bool ok;
    Documents::DocumentError error;
};

Result convertInBlocks(const QByteArray &bytes, std::uint8_t seed, Documents::Direction direction)
{
    const auto converter
        = Documents::createDecodingConverter(fuzzedFormat, direction, true, false, {});
    Result result{ {}, true, {} };
    for (int start = 0, step = 0; start < bytes.size() && result.ok; ++step) {
        const int size = seed == 0
            ? bytes.size()
            : qMin(1 + ((seed >> (step % 8)) ^ step) % 16, bytes.size() - start);
        result.ok = converter->feed(bytes.constData() + start, size, result.out);
        start += size;
    }
    result.ok = result.ok && converter->finish(result.out);
    result.error = converter->error();
    return result;
}

// No letter of either table: of ASCII only q, w, x and y, no lead byte of
// the other letters (C4, C5, D0, D1), and no character reference.
bool hasNoLetter(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const char small = char(byte | 0x20);
        const bool isTableLetter = small >= 'a' && small <= 'z'
            && (small < 'q' || small > 'y' || (small > 'q' && small < 'w'));
        if (isTableLetter || byte == '&' || byte == 0xC4 || byte == 0xC5 || byte == 0xD0
            || byte == 0xD1)
            return false;
    }
    return true;
}

// Bytes that other encodings would read otherwise are decoded from them.
bool isUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// For html: the page parsed in windows of 16 bytes, without a letter to
// convert, comes out byte for byte.
void checkWindows(const QByteArray &page, Documents::Direction direction)
{
    if constexpr (fuzzedFormat == Documents::Format::Html) {
        Documents::HtmlConverter converter(direction, 16);
        QByteArray out;
        converter.feed(page, out);
        check(converter.finish(out));
        if (hasNoLetter(page))
            check(out == page);
    }
}

// The bytes as they stand, without their decoding, in one converter and in
// pieces of up to 16 bytes.
void checkPieces(const QByteArray &bytes, std::uint8_t seed, Documents::Direction direction)
{
    if (!Documents::ParallelConverter::canCut(fuzzedFormat, true))
        return;
    const auto one = Documents::createConverter(fuzzedFormat, direction, true);
    QByteArray expected;
    const bool expectedOk = one->feed(bytes, expected) && one->finish(expected);
    Documents::ParallelConverter pieces(fuzzedFormat, direction, 2, 1 + seed % 16);
    QByteArray out;
    const bool ok = pieces.feed(bytes, out) && pieces.finish(out);
    check(ok == expectedOk && out == expected);
    check(pieces.error().line == one->error().line && pieces.error().reason == one->error().reason);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Documents::setUserWords(Documents::WordList::fromText("ab\nA b\nLj\nnj 1\nOffice 365\n"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));
    for (const auto direction :
         { Documents::Direction::LatinToCyrillic, Documents::Direction::CyrillicToLatin }) {
        const Result whole = convertInBlocks(input, 0, direction);
        const Result split = convertInBlocks(input, data[0], direction);
        checkEveryLevel([&] { return convertInBlocks(input, data[0], direction).out; });
        checkPieces(input, data[0], direction);
        check(whole.ok == split.ok);
        if (whole.ok) {
            check(whole.out == split.out);
            if (hasNoLetter(input) && isUtf8(input))
                check(whole.out == input);
            checkWindows(input, direction);
        }
    }
    return 0;
}
