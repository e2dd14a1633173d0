// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The vector passes compiled for AVX2 and POPCNT. This file alone (with
// the tests' planted fault) is built with those instructions; the program
// calls into it only on a processor that has them.

#include "avx2vectors.h"
#include "vectorkernels.h"
#include "vectorpass.h"

namespace Transliteration {

namespace {

using Pass = VectorPass<Avx2, vectorTables>;

} // namespace

const VectorKernels avx2Kernels = { Pass::convertUtf8, Pass::convertUtf16 };

} // namespace Transliteration
