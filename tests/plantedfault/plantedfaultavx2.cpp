// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The AVX2 kernels over tables with one fault planted, built as the
// library builds its own; tst_vectorpasses must see them differ from the
// scalar pass.
#include "avx2vectors.h"
#include "plantedfault.h"
#include "vectorpass.h"

namespace Transliteration {

namespace {

constexpr VectorTables faultyTables = withPlantedFault(vectorTables);
using Pass = VectorPass<Avx2, faultyTables>;

} // namespace

const VectorKernels faultyAvx2Kernels = { Pass::convertUtf8, Pass::convertUtf16 };

} // namespace Transliteration
