// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "utf8transliterator.h"

#include "letterlookup.h"
#include "vectorkernels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Transliteration {

namespace {

using Byte = unsigned char;

// A code point that is no key and ends no pair.
constexpr char32_t noKey = LetterLookup::keyLimit;

// Every key lies below U+0180: one byte of ASCII, or a lead byte C2 to C5 and
// one continuation byte.
constexpr bool isKeyLead(Byte byte)
{
    return byte >= 0xC2 && byte <= 0xC5;
}

constexpr bool isContinuation(Byte byte)
{
    return (byte & 0xC0) == 0x80;
}

// The key candidate that starts at `in`: its code point (noKey if the bytes
// there encode no code point below the limit) and its length in bytes, or a
// length of 0 if the candidate may go on past `end`.
struct Candidate
{
    char32_t codePoint;
    int length;
};

Candidate readCandidate(const Byte *in, const Byte *end, bool atEnd)
{
    const Byte lead = *in;
    if (lead < 0x80)
        return { lead, 1 };
    if (!isKeyLead(lead))
        return { noKey, 1 };
    if (in + 1 == end)
        return { noKey, atEnd ? 1 : 0 };
    if (!isContinuation(in[1]))
        return { noKey, 1 };
    return { char32_t((lead & 0x1F) << 6 | (in[1] & 0x3F)), 2 };
}

// The UTF-8 form of a replacement: every value is a Cyrillic letter, two
// bytes; an unchanged code point below the limit is one or two bytes, as it
// was. Both bytes are always stored and the output advances by the length,
// so that writing costs no branch.
struct Utf8Letter
{
    Byte bytes[2];
    std::uint8_t length;
    std::uint8_t pairRow;
};

constexpr Utf8Letter toUtf8(char16_t codePoint, std::uint8_t pairRow)
{
    if (codePoint < 0x80)
        return { { Byte(codePoint), 0 }, 1, pairRow };
    return { { Byte(0xC0 | codePoint >> 6), Byte(0x80 | (codePoint & 0x3F)) }, 2, pairRow };
}

using Utf8Letters = std::array<Utf8Letter, LetterLookup::keyLimit>;

// letterLookup's entries with their replacements in UTF-8.
constexpr Utf8Letters makeUtf8Letters()
{
    Utf8Letters letters{};
    for (std::size_t c = 0; c < letters.size(); ++c) {
        const LetterLookup::Entry entry = letterLookup.entry(char32_t(c));
        letters[c] = toUtf8(entry.single, entry.pairRow);
    }
    return letters;
}

// Made by the compiler.
constexpr Utf8Letters utf8Letters = makeUtf8Letters();

Byte *write(const Utf8Letter &letter, Byte *out)
{
    std::memcpy(out, letter.bytes, sizeof letter.bytes);
    return out + letter.length;
}

// Converts the bytes from `in` to `end` into `out`, which has room for twice
// as many, the same way latinToCyrillic() converts code units. Unless atEnd,
// stops before a key that may go on past `end` (at most two bytes before it).
// Returns where it stopped.
const Byte *convertBytes(const Byte *in, const Byte *end, bool atEnd, Byte *&out)
{
    // A local copy: bytes written through `out` itself could alias it, which
    // would make the compiler store and reload it for every letter.
    Byte *o = out;
    // The vector kernel, where the processor has one, converts all but the
    // last few bytes, stopping where a key may start.
    in = vectorKernels().utf8(in, end, o);
    while (in < end) {
        const Candidate first = readCandidate(in, end, atEnd);
        if (first.length == 0)
            break;
        if (first.codePoint == noKey) {
            *o++ = *in++;
            continue;
        }
        const Utf8Letter &letter = utf8Letters[first.codePoint];
        if (letter.pairRow != 0) {
            // Only the letters that can start a pair look at what follows.
            const Byte *const next = in + first.length;
            if (next == end && !atEnd)
                break;
            if (next < end) {
                const Candidate second = readCandidate(next, end, atEnd);
                if (second.length == 0)
                    break;
                const char16_t pair = letterLookup.pair(letter.pairRow, second.codePoint);
                if (pair != 0) {
                    o = write(toUtf8(pair, 0), o);
                    in = next + second.length;
                    continue;
                }
            }
        }
        o = write(letter, o);
        in += first.length;
    }
    out = o;
    return in;
}

// Every letter at most doubles: a byte of ASCII becomes two of Cyrillic.
int outputRoom(int size)
{
    return 2 * size;
}

// A vector kernel converts only where more than a step and its look past it
// are left, which a short run never has: such a run goes through it from a
// copy with spaces after it, as many as the widest kernel needs to go past
// the run's end. A space begins and ends no key, so the run converts as it
// would alone, and each space that the kernel took comes out as itself
// after it, to be taken off.
constexpr int shortRun = 64;
constexpr int runPadding = 40;

Byte *convertShortRun(const Byte *data, int size, Byte *out)
{
    std::array<Byte, shortRun + runPadding> padded;
    std::memcpy(padded.data(), data, std::size_t(size));
    std::memset(padded.data() + size, ' ', runPadding);
    const Byte *const runEnd = padded.data() + size;
    const Byte *const stopped = vectorKernels().utf8(padded.data(), runEnd + runPadding, out);
    if (stopped >= runEnd)
        return out - (stopped - runEnd);
    convertBytes(stopped, runEnd, true, out);
    return out;
}

// The kernel's last bytes of a longer run, which it leaves where a key may
// start, are a short run of their own: no key reaches back before its start.
Byte *convertRun(const Byte *in, const Byte *end, Byte *out)
{
    if (end - in >= shortRun)
        in = vectorKernels().utf8(in, end, out);
    if (end - in < shortRun)
        return convertShortRun(in, int(end - in), out);
    convertBytes(in, end, true, out);
    return out;
}

} // namespace

void Utf8Transliterator::feed(const char *data, int size, QByteArray &out)
{
    held.feed(data, size, out, convertBytes, outputRoom);
}

void Utf8Transliterator::feed(const QByteArray &data, QByteArray &out)
{
    feed(data.constData(), data.size(), out);
}

void Utf8Transliterator::finish(QByteArray &out)
{
    held.finish(out, convertBytes, outputRoom);
}

void Utf8Transliterator::convertWhole(const char *data, int size, QByteArray &out)
{
    const int start = out.size();
    const Byte *const in = reinterpret_cast<const Byte *>(data);
    out.resize(start + outputRoom(size + runPadding));
    Byte *const outBegin = reinterpret_cast<Byte *>(out.data());
    out.resize(int(convertRun(in, in + size, outBegin + start) - outBegin));
}

} // namespace Transliteration
