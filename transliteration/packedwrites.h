// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PACKEDWRITES_H
#define PACKEDWRITES_H

// How the vector passes write what they keep of a step: 8 entries at a time,
// through the shuffle that the mask of the entries kept chooses, with SSSE3's
// byte shuffle, which both levels have. For files built with those
// instructions alone (see vectorpass.h).

#include "vectortables.h"

#include <immintrin.h>

namespace Transliteration {

namespace {

using Byte = unsigned char;

constexpr auto compressBytes = makeCompressShuffles<1>();
constexpr auto compressUnits = makeCompressShuffles<2>();

// How many entries each mask keeps, read where a POPCNT would need the mask
// widened once more beside the shuffle's index.
constexpr std::array<std::uint8_t, 256> countKept()
{
    std::array<std::uint8_t, 256> counts{};
    for (std::size_t mask = 0; mask < counts.size(); ++mask)
        counts[mask] = static_cast<std::uint8_t>(__builtin_popcount(unsigned(mask)));
    return counts;
}
constexpr auto keptCounts = countKept();

// Writes the bytes of an 8-byte group that `keep` names, packed together, and
// 8 - popcount(keep) bytes of no meaning after them.
Byte *writeGroup(__m128i group, unsigned keep, Byte *out)
{
    const __m128i shuffle
        = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(compressBytes[keep].data()));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(group, shuffle));
    return out + keptCounts[keep];
}

// The two 8-byte groups of `groups`, the low one with the low 8 bits of `keep`.
Byte *writeGroups(__m128i groups, unsigned keep, Byte *out)
{
    out = writeGroup(groups, keep & 0xFF, out);
    return writeGroup(_mm_srli_si128(groups, 8), keep >> 8 & 0xFF, out);
}

// Writes the units of an 8-unit group that `keep` names, packed together, and
// units of no meaning after them up to 8.
char16_t *writeUnitGroup(__m128i group, unsigned keep, char16_t *out)
{
    const __m128i shuffle
        = _mm_loadu_si128(reinterpret_cast<const __m128i *>(compressUnits[keep].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_shuffle_epi8(group, shuffle));
    return out + keptCounts[keep];
}

} // namespace

} // namespace Transliteration

#endif // PACKEDWRITES_H
