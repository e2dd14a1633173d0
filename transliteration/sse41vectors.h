// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SSE41VECTORS_H
#define SSE41VECTORS_H

// The vector operations of SSE4.1 and POPCNT, 16 bytes a vector, that the
// vector passes are written over (vectorpass.h). For files built with those
// instructions alone.

#include "packedwrites.h"

#include <immintrin.h>

#include <cstdint>

namespace Transliteration {

namespace {

struct Sse41
{
    using Vector = __m128i;
    struct Units
    {
        __m128i first;
        __m128i second;
    };
    static constexpr int width = 16;

    static Vector load(const Byte *bytes)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
    }
    // From an address aligned to 16 bytes.
    static Vector loadAligned(const Byte *bytes)
    {
        return _mm_load_si128(reinterpret_cast<const __m128i *>(bytes));
    }
    static void store(Byte *bytes, Vector v)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(bytes), v);
    }
    static Vector splat(Byte byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
    static Vector zero() { return _mm_setzero_si128(); }
    static Vector shuffle(Vector table, Vector index) { return _mm_shuffle_epi8(table, index); }
    static Vector bitAnd(Vector a, Vector b) { return _mm_and_si128(a, b); }
    static Vector bitOr(Vector a, Vector b) { return _mm_or_si128(a, b); }
    static Vector bitXor(Vector a, Vector b) { return _mm_xor_si128(a, b); }
    static Vector bitNot(Vector a) { return _mm_xor_si128(a, _mm_set1_epi8(-1)); }
    static Vector equal(Vector a, Vector b) { return _mm_cmpeq_epi8(a, b); }
    static Vector greater(Vector a, Vector b) { return _mm_cmpgt_epi8(a, b); }
    static Vector subtract(Vector a, Vector b) { return _mm_sub_epi8(a, b); }
    static Vector blend(Vector a, Vector b, Vector takeB) { return _mm_blendv_epi8(a, b, takeB); }
    static bool isZero(Vector v) { return _mm_testz_si128(v, v); }
    static std::uint32_t mask(Vector v) { return std::uint32_t(_mm_movemask_epi8(v)); }

    // Each pair of bytes shifted right as one 16-bit number: each byte's
    // top bits take the low bits of the byte after it.
    template<int bits>
    static Vector shiftBitsRight(Vector v)
    {
        return _mm_srli_epi16(v, bits);
    }

    // Each byte's high half.
    static Vector highHalves(Vector v)
    {
        return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
    }

    // Lane i takes lane i - 1; lane 0 takes nothing.
    static Vector shiftLanesIn(Vector v) { return _mm_slli_si128(v, 1); }
    // Lane i takes lane i + 1; the last lane takes nothing.
    static Vector shiftLanesOut(Vector v) { return _mm_srli_si128(v, 1); }
    // The last two lanes in the first two; the other lanes take nothing.
    static Vector lastTwoLanesFirst(Vector v) { return _mm_srli_si128(v, 14); }

    // Lane by lane, `first` where keepFirst has the lane, then `second`
    // where keepSecond has it.
    static Byte *writeInterleaved(Vector first, Vector second, Vector keepFirst, Vector keepSecond,
                                  Byte *out)
    {
        const __m128i low = _mm_unpacklo_epi8(first, second);
        const __m128i high = _mm_unpackhi_epi8(first, second);
        const auto keepLow = unsigned(_mm_movemask_epi8(_mm_unpacklo_epi8(keepFirst, keepSecond)));
        const auto keepHigh = unsigned(_mm_movemask_epi8(_mm_unpackhi_epi8(keepFirst, keepSecond)));
        out = writeGroups(low, keepLow, out);
        return writeGroups(high, keepHigh, out);
    }

    static Units loadUnits(const char16_t *units)
    {
        return { _mm_loadu_si128(reinterpret_cast<const __m128i *>(units)),
                 _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + 8)) };
    }

    static Vector lowBytes(Units u)
    {
        const __m128i low = _mm_set1_epi16(0xFF);
        return _mm_packus_epi16(_mm_and_si128(u.first, low), _mm_and_si128(u.second, low));
    }

    static Vector highBytes(Units u)
    {
        return _mm_packus_epi16(_mm_srli_epi16(u.first, 8), _mm_srli_epi16(u.second, 8));
    }

    // Each unit whose code is not 0 replaced by the Cyrillic letter of the code.
    static Units replaceUnits(Units u, Vector code)
    {
        return { replaced(u.first, _mm_cvtepu8_epi16(code)),
                 replaced(u.second, _mm_cvtepu8_epi16(_mm_srli_si128(code, 8))) };
    }

    static __m128i replaced(__m128i units, __m128i code)
    {
        const __m128i keep = _mm_cmpeq_epi16(code, _mm_setzero_si128());
        return _mm_blendv_epi8(_mm_add_epi16(code, _mm_set1_epi16(0x400 - 0x80)), units, keep);
    }

    // All the units of a step but the last, which only looks ahead.
    static char16_t *writeUnits(Units u, char16_t *out)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), u.first);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), u.second);
        return out + 15;
    }

    // The units of a step that `keep` names, packed together, and units of
    // no meaning after them up to 16. A step of 15 drops a unit for
    // a pair in a sixth of the steps of real text, and the branch costs less
    // than packing every step where the predictor learns the text.
    static char16_t *writeUnits(Units u, std::uint64_t keep, char16_t *out)
    {
        if (keep == 0x7FFF)
            return writeUnits(u, out);
        out = writeUnitGroup(u.first, keep & 0xFF, out);
        return writeUnitGroup(u.second, keep >> 8 & 0xFF, out);
    }
};

} // namespace

} // namespace Transliteration

#endif // SSE41VECTORS_H
