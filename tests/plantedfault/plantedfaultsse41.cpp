// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The SSE4.1 kernels over tables with one fault planted, built as the
// library builds its own; tst_vectorpasses must see them differ from the
// scalar pass.
#include "plantedfault.h"
#include "sse41vectors.h"
#include "vectorpass.h"

namespace Transliteration {

namespace {

constexpr VectorTables faultyTables = withPlantedFault(vectorTables);
using Pass = VectorPass<Sse41, faultyTables>;

} // namespace

const VectorKernels faultySse41Kernels = { Pass::convertUtf8, Pass::convertUtf16 };

} // namespace Transliteration
