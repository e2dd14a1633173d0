// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "utf8cyrillictolatin.h"

#include "cyrilliclookup.h"
#include "utf8decoding.h"

#include <algorithm>
#include <cstring>

namespace Transliteration {

namespace {

using Byte = unsigned char;

// The Cyrillic letters of the lookup are two bytes: D0 80 to D1 9F.
constexpr bool isLookupLead(Byte byte)
{
    return byte == 0xD0 || byte == 0xD1;
}

constexpr bool isContinuation(Byte byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character at `in`, with atEnd deciding whether an unfinished sequence
// is invalid (at the end of the text) or must wait (length 0).
DecodedCharacter readCharacter(const Byte *in, const Byte *end, bool atEnd)
{
    DecodedCharacter character = decodeUtf8(in, end);
    if (character.length == 0 && atEnd)
        character.length = 1;
    return character;
}

// Converts the bytes from `in` to `end` into `out`, which has room for one
// and a half times as many, the way cyrillicToLatin() converts code units.
// ASCII and the letters of the lookup take the short road; any other
// sequence is decoded only to know whether it is a capital. Unless atEnd,
// stops before a sequence that may go on past `end`, or before a digraph
// letter whose next character is not all there. Returns where it stopped.
const Byte *convertBytes(const Byte *in, const Byte *end, bool atEnd, bool &previousIsCapital,
                         Byte *&out)
{
    Byte *o = out;
    bool previous = previousIsCapital;
    while (in < end) {
        const Byte lead = *in;
        if (lead < 0x80) {
            *o++ = lead;
            previous = lead >= 'A' && lead <= 'Z';
            ++in;
            continue;
        }
        if (isLookupLead(lead) && in + 1 < end && isContinuation(in[1])) {
            const auto unit = char16_t((lead & 0x1F) << 6 | (in[1] & 0x3F));
            if (unit < CyrillicLookup::limit) {
                const CyrillicLookup::Entry &entry = cyrillicLookup.entry(unit);
                const CyrillicLookup::Spelling *spelling = &entry.spelling;
                if (entry.isCapitalDigraph) {
                    const Byte *const next = in + 2;
                    if (next == end && !atEnd)
                        break;
                    const DecodedCharacter after = next < end ? readCharacter(next, end, atEnd)
                                                              : DecodedCharacter{ noCodePoint, 1 };
                    if (after.length == 0)
                        break;
                    if (decidesCapitals(after.codePoint, previous))
                        spelling = &entry.capitals;
                }
                if (spelling->byteCount == 0) {
                    o[0] = in[0];
                    o[1] = in[1];
                    o += 2;
                } else {
                    std::memcpy(o, spelling->bytes, sizeof spelling->bytes);
                    o += spelling->byteCount;
                }
                previous = unit < 0x0430;
                in += 2;
                continue;
            }
        }
        const DecodedCharacter character = readCharacter(in, end, atEnd);
        if (character.length == 0)
            break;
        std::memcpy(o, in, std::size_t(character.length));
        o += character.length;
        previous = isCapital(character.codePoint);
        in += character.length;
    }
    out = o;
    previousIsCapital = previous;
    return in;
}

// The most a block can grow, with room for the four bytes that every
// replacement stores whole.
int outputRoom(int size)
{
    return size + size / 2 + 4;
}

// The conversion of a block, knowing whether the letter before it was a
// capital, and telling the next block.
struct ConversionAfter
{
    bool &previousIsCapital;

    const Byte *operator()(const Byte *in, const Byte *end, bool atEnd, Byte *&out) const
    {
        return convertBytes(in, end, atEnd, previousIsCapital, out);
    }
};

} // namespace

void Utf8CyrillicToLatin::feed(const char *data, int size, QByteArray &out)
{
    held.feed(data, size, out, ConversionAfter{ previousIsCapital }, outputRoom);
}

void Utf8CyrillicToLatin::feed(const QByteArray &data, QByteArray &out)
{
    feed(data.constData(), data.size(), out);
}

void Utf8CyrillicToLatin::finish(QByteArray &out)
{
    held.finish(out, ConversionAfter{ previousIsCapital }, outputRoom);
    previousIsCapital = false;
}

} // namespace Transliteration
