// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VECTORKERNELS_H
#define VECTORKERNELS_H

namespace Transliteration {

// The vector kernels of the two Latin to Cyrillic passes, at each level this
// build has. A kernel converts a beginning of the text from `in` to `end`,
// which starts where a key may start, writes its conversion at `out` and
// moves `out` past it, and gives where it stopped, always where a key may
// start; the scalar pass converts the rest. Its output is byte for byte the
// scalar pass's.
struct VectorKernels
{
    using Utf8 = const unsigned char *(*)(const unsigned char *in, const unsigned char *end,
                                          unsigned char *&out);
    using Utf16 = const char16_t *(*)(const char16_t *in, const char16_t *end, char16_t *&out);

    Utf8 utf8;
    Utf16 utf16;
};

// The kernels of the level in use, chosen once from what the processor
// offers (see vectorlevel.h).
const VectorKernels &vectorKernels();
// Makes the passes use `kernels` until the next setVectorLevel(): for the
// test that plants a fault in a level's tables and sees the tests find it.
void useVectorKernels(const VectorKernels &kernels);

#ifdef SLOVOPLET_SSE41_PASSES
extern const VectorKernels sse41Kernels;
#endif
#ifdef SLOVOPLET_AVX2_PASSES
extern const VectorKernels avx2Kernels;
#endif

} // namespace Transliteration

#endif // VECTORKERNELS_H
