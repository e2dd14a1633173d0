// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plainlook.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

namespace Documents {

namespace {

// The bits, one a byte of the step, of the bytes that belong to `set`: the
// set's entry for each byte's low nibble, ANDed with a bit for its high
// nibble, from the ASCII half or the upper half.
struct Nibbles
{
    __m256i low;
    __m256i asciiBit;
    __m256i upperBit;
};

__m256i broadcast(const unsigned char *table)
{
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(table)));
}

std::uint32_t members(const Nibbles &nibbles, const ByteSet &set)
{
    const __m256i ascii = _mm256_and_si256(_mm256_shuffle_epi8(broadcast(set.ascii), nibbles.low),
                                           nibbles.asciiBit);
    const __m256i upper = _mm256_and_si256(_mm256_shuffle_epi8(broadcast(set.upper), nibbles.low),
                                           nibbles.upperBit);
    const __m256i outside
        = _mm256_cmpeq_epi8(_mm256_or_si256(ascii, upper), _mm256_setzero_si256());
    return ~std::uint32_t(_mm256_movemask_epi8(outside));
}

// The end of the highest white space among `spaces`, a step's bits from `base`.
int afterLastSpace(std::uint32_t spaces, int base)
{
    return base + 32 - __builtin_clz(spaces);
}

// The masks of a step's bytes that stop the look, with the white space
// among them; the carry goes on to the next step.
struct StepMasks
{
    std::uint32_t stops;
    std::uint32_t spaces;
};

// Whether an entry of a list may start with the word at `word`, by its
// first two bytes and the bit of the word, the first tests of
// WordList::mayMatchAt(), which the loop then makes. A word that the limit
// cuts may read as another: it matters only where the limit is the text's
// end, and the word whole, as plain text ends before the last chunk that
// the limit cuts otherwise.
bool mayStartListEntry(const unsigned char *word, const unsigned char *limitAt,
                       const PlainLookSets &sets)
{
    return sets.listStarts.test(std::size_t(word[0]) << 8 | word[1])
        && sets.listFirstWords.test(
            sets.firstWordBit(reinterpret_cast<const char *>(word), int(limitAt - word), 0));
}

// The step's 32 bytes from `first` on (those before it were looked at
// already) are read as what the byte loop answers one at a time: a
// breaking byte, a capital after a letter, a closer followed by what is
// neither a closer nor white space, a byte that may start a kept word after
// white space. The masks shifted by one, with the last bits of the step
// before carried in at `first`, stand for each byte's previous one. An
// ASCII letter that starts a chunk stops the look only where an entry of a
// list may start there (mayStartListEntry()); the step's last byte, whose
// next byte it may not read, is left to the loop.
StepMasks readStep(const unsigned char *bytesAt, const unsigned char *limitAt, int first,
                   PlainLookCarry &carry, const PlainLookSets &sets)
{
    alignas(16) static constexpr unsigned char asciiBits[16]
        = { 1, 2, 4, 8, 16, 32, 64, 128, 0, 0, 0, 0, 0, 0, 0, 0 };
    alignas(16) static constexpr unsigned char upperBits[16]
        = { 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, 128 };
    const __m256i lowMask = _mm256_set1_epi8(0x0F);
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytesAt));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(bytes, 4), lowMask);
    const Nibbles nibbles{ _mm256_and_si256(bytes, lowMask),
                           _mm256_shuffle_epi8(broadcast(asciiBits), high),
                           _mm256_shuffle_epi8(broadcast(upperBits), high) };
    const std::uint32_t unread = ~std::uint32_t(0) << first;
    const std::uint32_t firstBit = std::uint32_t(1) << first;
    const std::uint32_t lastBit = std::uint32_t(1) << 31;
    const std::uint32_t spaces = members(nibbles, sets.space) & unread;
    const std::uint32_t closers = members(nibbles, sets.closer) & unread;
    const std::uint32_t letters = members(nibbles, sets.letter) & unread;
    const std::uint32_t afterSpace = spaces << 1 | (carry.space ? firstBit : 0);
    const std::uint32_t afterCloser = closers << 1 | (carry.closer ? firstBit : 0);
    const std::uint32_t afterLetter = letters << 1 | (carry.letter ? firstBit : 0);
    const std::uint32_t starts = afterSpace & members(nibbles, sets.keptStart) & unread;
    std::uint32_t stops = members(nibbles, sets.breaking)
        | (afterLetter & members(nibbles, sets.capital)) | (afterCloser & ~(closers | spaces))
        | (starts & ~members(nibbles, sets.keptStartLetter)) | (starts & lastBit);
    stops &= unread;
    const std::uint32_t beforeStop = stops != 0 ? (stops & (~stops + 1)) - 1 : ~std::uint32_t(0);
    for (std::uint32_t candidates = starts & beforeStop; candidates != 0;
         candidates &= candidates - 1) {
        const int at = __builtin_ctz(candidates);
        if (mayStartListEntry(bytesAt + at, limitAt, sets)) {
            stops |= candidates & (~candidates + 1);
            break;
        }
    }
    carry = { (spaces & lastBit) != 0, (closers & lastBit) != 0, (letters & lastBit) != 0 };
    return { stops, spaces };
}

} // namespace

// 32 bytes a step; the last step, of fewer, reads the 32 bytes that end at
// `limit`, so that no read goes past it, and looks only at those it has not
// looked at. A text shorter than a step is the loop's.
PlainLook lookOverPlainTextAvx2(const unsigned char *text, int from, int limit, int end,
                                PlainLookCarry carry, const PlainLookSets &sets)
{
    if (limit < 32)
        return { from, end };
    for (int base = from; base < limit; base += 32) {
        const int step = std::min(base, limit - 32);
        const StepMasks masks = readStep(text + step, text + limit, base - step, carry, sets);
        if (masks.stops != 0) {
            const int first = __builtin_ctz(masks.stops);
            const std::uint32_t spacesBefore = masks.spaces & ((std::uint32_t(1) << first) - 1);
            return { step + first, spacesBefore != 0 ? afterLastSpace(spacesBefore, step) : end };
        }
        if (masks.spaces != 0)
            end = afterLastSpace(masks.spaces, step);
    }
    return { limit, end };
}

} // namespace Documents
