// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef VECTORLEVEL_H
#define VECTORLEVEL_H

#include <QList>
#include <QString>

namespace Transliteration {

// How many bytes the conversion passes take at a time: the scalar pass one
// letter at a time, the vector passes 16 (SSE4.1) or 32 (AVX2) bytes. Every
// level gives the same result, byte for byte.
enum class VectorLevel { Scalar, Sse41, Avx2 };

// The levels that this build has and this processor runs, lowest first.
QList<VectorLevel> availableVectorLevels();

// The level in use: the highest available, chosen at the first conversion,
// or the one the environment variable SLOVOPLET_VECTOR_LEVEL names (scalar,
// sse4.1 or avx2) when it is available.
VectorLevel vectorLevel();

// Uses `level` from now on, for tests and benchmarks that compare the levels;
// false, and nothing changed, when it is not available.
bool setVectorLevel(VectorLevel level);

// "scalar", "sse4.1" or "avx2", as SLOVOPLET_VECTOR_LEVEL names them.
QString vectorLevelName(VectorLevel level);

} // namespace Transliteration

#endif // VECTORLEVEL_H
