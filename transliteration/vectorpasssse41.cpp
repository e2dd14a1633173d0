// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The vector passes compiled for SSE4.1 and POPCNT. This file alone (with
// the tests' planted fault) is built with those instructions; the program
// calls into it only on a processor that has them.

#include "sse41vectors.h"
#include "vectorkernels.h"
#include "vectorpass.h"

namespace Transliteration {

namespace {

using Pass = VectorPass<Sse41, vectorTables>;

} // namespace

const VectorKernels sse41Kernels = { Pass::convertUtf8, Pass::convertUtf16 };

} // namespace Transliteration
