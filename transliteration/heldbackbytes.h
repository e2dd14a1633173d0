// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HELDBACKBYTES_H
#define HELDBACKBYTES_H

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace Transliteration {

// The streaming shape that the byte passes share: the last bytes of a block,
// which may begin a letter that the next block decides, wait for it, up to
// `capacity` of them.
//
// A pass hands in its conversion, `convert(from, to, atEnd, out)`: it writes
// what it can decide of the bytes from `from` to `to` at `out`, moves `out`
// past it and gives where it stopped, at most `capacity` bytes before `to`
// unless `atEnd`. `room(n)` is the most output that n bytes give.
template<int capacity>
class HeldBackBytes
{
public:
    template<typename Convert, typename Room>
    void feed(const char *data, int size, QByteArray &out, Convert convert, Room room);
    template<typename Convert, typename Room>
    void finish(QByteArray &out, Convert convert, Room room);

private:
    using Byte = unsigned char;

    Byte held[capacity] = {};
    int heldSize = 0;
};

template<int capacity>
template<typename Convert, typename Room>
void HeldBackBytes<capacity>::feed(const char *data, int size, QByteArray &out, Convert convert,
                                   Room room)
{
    const int start = out.size();
    out.resize(start + room(heldSize + size));
    Byte *const outBegin = reinterpret_cast<Byte *>(out.data());
    Byte *o = outBegin + start;
    const Byte *in = reinterpret_cast<const Byte *>(data);
    const Byte *const end = in + size;

    if (heldSize > 0) {
        // The held-back bytes and enough of this block to finish what they
        // begin and to see the character after it.
        Byte joined[2 * capacity];
        const int taken = std::min(size, capacity);
        std::memcpy(joined, held, std::size_t(heldSize));
        std::memcpy(joined + heldSize, data, std::size_t(taken));
        const int joinedSize = heldSize + taken;
        const int used = int(convert(joined, joined + joinedSize, false, o) - joined);
        if (used < heldSize) {
            // Too short a block to decide: all of it waits with the rest.
            heldSize = joinedSize - used;
            std::memcpy(held, joined + used, std::size_t(heldSize));
            out.resize(int(o - outBegin));
            return;
        }
        in += used - heldSize;
        heldSize = 0;
    }

    const Byte *const stop = convert(in, end, false, o);
    heldSize = int(end - stop);
    Q_ASSERT(heldSize <= capacity);
    std::memcpy(held, stop, std::size_t(heldSize));
    out.resize(int(o - outBegin));
}

template<int capacity>
template<typename Convert, typename Room>
void HeldBackBytes<capacity>::finish(QByteArray &out, Convert convert, Room room)
{
    const int start = out.size();
    out.resize(start + room(heldSize));
    Byte *const outBegin = reinterpret_cast<Byte *>(out.data());
    Byte *o = outBegin + start;
    convert(held, held + heldSize, true, o);
    heldSize = 0;
    out.resize(int(o - outBegin));
}

} // namespace Transliteration

#endif // HELDBACKBYTES_H
