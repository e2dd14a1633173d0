// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AVX2VECTORS_H
#define AVX2VECTORS_H

// The vector operations of AVX2 and POPCNT, 32 bytes a vector, that the
// vector passes are written over (vectorpass.h). AVX2's byte shuffles work
// within each half of a vector, which the look-ups want (the passes keep
// each table twice, once for each half); where bytes must cross the halves,
// the halves are put in order explicitly. For files built with those instructions alone.

#include "packedwrites.h"

#include <immintrin.h>

#include <cstdint>

namespace Transliteration {

namespace {

struct Avx2
{
    using Vector = __m256i;
    struct Units
    {
        __m256i first;
        __m256i second;
    };
    static constexpr int width = 32;

    static Vector load(const Byte *bytes)
    {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(bytes));
    }
    // From an address aligned to 32 bytes.
    static Vector loadAligned(const Byte *bytes)
    {
        return _mm256_load_si256(reinterpret_cast<const __m256i *>(bytes));
    }
    static void store(Byte *bytes, Vector v)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(bytes), v);
    }
    static Vector splat(Byte byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
    static Vector zero() { return _mm256_setzero_si256(); }
    static Vector shuffle(Vector table, Vector index) { return _mm256_shuffle_epi8(table, index); }
    static Vector bitAnd(Vector a, Vector b) { return _mm256_and_si256(a, b); }
    static Vector bitOr(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    static Vector bitXor(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
    static Vector bitNot(Vector a) { return _mm256_xor_si256(a, _mm256_set1_epi8(-1)); }
    static Vector equal(Vector a, Vector b) { return _mm256_cmpeq_epi8(a, b); }
    static Vector greater(Vector a, Vector b) { return _mm256_cmpgt_epi8(a, b); }
    static Vector subtract(Vector a, Vector b) { return _mm256_sub_epi8(a, b); }
    static Vector blend(Vector a, Vector b, Vector takeB)
    {
        return _mm256_blendv_epi8(a, b, takeB);
    }
    static bool isZero(Vector v) { return _mm256_testz_si256(v, v) != 0; }
    static std::uint32_t mask(Vector v) { return std::uint32_t(_mm256_movemask_epi8(v)); }

    // Each pair of bytes shifted right as one 16-bit number: each byte's
    // top bits take the low bits of the byte after it.
    template<int bits>
    static Vector shiftBitsRight(Vector v)
    {
        return _mm256_srli_epi16(v, bits);
    }

    // Each byte's high half.
    static Vector highHalves(Vector v)
    {
        return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
    }

    // Lane i takes lane i - 1; lane 0 takes nothing. The shift works within
    // halves; the low half's last lane is brought in from a copy that has it
    // in the high half.
    static Vector shiftLanesIn(Vector v)
    {
        return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(v, v, 0x08), 15);
    }

    // Lane i takes lane i + 1; the last lane takes nothing. The high half's
    // first lane is brought into the low half from a copy that has it there.
    static Vector shiftLanesOut(Vector v)
    {
        return _mm256_alignr_epi8(_mm256_permute2x128_si256(v, v, 0x81), v, 1);
    }

    // The last two lanes in the first two; the other lanes take nothing.
    static Vector lastTwoLanesFirst(Vector v)
    {
        return _mm256_srli_si256(_mm256_permute2x128_si256(v, v, 0x81), 14);
    }

    static Byte *writeInterleaved(Vector first, Vector second, Vector keepFirst, Vector keepSecond,
                                  Byte *out)
    {
        // Lanes 0 to 7 and 16 to 23, then 8 to 15 and 24 to 31.
        const __m256i low = _mm256_unpacklo_epi8(first, second);
        const __m256i high = _mm256_unpackhi_epi8(first, second);
        const auto keepLow
            = unsigned(_mm256_movemask_epi8(_mm256_unpacklo_epi8(keepFirst, keepSecond)));
        const auto keepHigh
            = unsigned(_mm256_movemask_epi8(_mm256_unpackhi_epi8(keepFirst, keepSecond)));
        out = writeGroups(_mm256_castsi256_si128(low), keepLow & 0xFFFF, out);
        out = writeGroups(_mm256_castsi256_si128(high), keepHigh & 0xFFFF, out);
        out = writeGroups(_mm256_extracti128_si256(low, 1), keepLow >> 16, out);
        return writeGroups(_mm256_extracti128_si256(high, 1), keepHigh >> 16, out);
    }

    static Units loadUnits(const char16_t *units)
    {
        return { _mm256_loadu_si256(reinterpret_cast<const __m256i *>(units)),
                 _mm256_loadu_si256(reinterpret_cast<const __m256i *>(units + 16)) };
    }

    // Packing works within halves; the permutation puts the 32 bytes back
    // in the order of the units.
    static Vector lowBytes(Units u)
    {
        const __m256i low = _mm256_set1_epi16(0xFF);
        return _mm256_permute4x64_epi64(
            _mm256_packus_epi16(_mm256_and_si256(u.first, low), _mm256_and_si256(u.second, low)),
            0xD8);
    }

    static Vector highBytes(Units u)
    {
        return _mm256_permute4x64_epi64(
            _mm256_packus_epi16(_mm256_srli_epi16(u.first, 8), _mm256_srli_epi16(u.second, 8)),
            0xD8);
    }

    static Units replaceUnits(Units u, Vector code)
    {
        return { replaced(u.first, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(code))),
                 replaced(u.second, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(code, 1))) };
    }

    static __m256i replaced(__m256i units, __m256i code)
    {
        const __m256i keep = _mm256_cmpeq_epi16(code, _mm256_setzero_si256());
        return _mm256_blendv_epi8(_mm256_add_epi16(code, _mm256_set1_epi16(0x400 - 0x80)), units,
                                  keep);
    }

    // All the units of a step but the last, which only looks ahead.
    static char16_t *writeUnits(Units u, char16_t *out)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), u.first);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 16), u.second);
        return out + 31;
    }

    // The units of a step that `keep` names, packed together, and units of
    // no meaning after them up to 32. A third of the steps of real text drop
    // a unit for a pair, too many to branch on.
    static char16_t *writeUnits(Units u, std::uint64_t keep, char16_t *out)
    {
        out = writeUnitGroup(_mm256_castsi256_si128(u.first), keep & 0xFF, out);
        out = writeUnitGroup(_mm256_extracti128_si256(u.first, 1), keep >> 8 & 0xFF, out);
        out = writeUnitGroup(_mm256_castsi256_si128(u.second), keep >> 16 & 0xFF, out);
        return writeUnitGroup(_mm256_extracti128_si256(u.second, 1), keep >> 24 & 0xFF, out);
    }
};

} // namespace

} // namespace Transliteration

#endif // AVX2VECTORS_H
