// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vectorlevel.h"

#include "vectorkernels.h"

#include <QByteArray>

#include <atomic>

namespace Transliteration {

namespace {

// The scalar level's kernels convert nothing and leave it all to the scalar pass.
const unsigned char *convertNoUtf8(const unsigned char *in, const unsigned char *, unsigned char *&)
{
    // Returning `in` with the output pointer untouched makes the caller's scalar loop start at the
    // first byte.
    return in;
}

const char16_t *convertNoUtf16(const char16_t *in, const char16_t *, char16_t *&)
{
    return in;
}

const VectorKernels scalarKernels = { convertNoUtf8, convertNoUtf16 };

bool processorRuns(VectorLevel level)
{
#if defined(SLOVOPLET_SSE41_PASSES) || defined(SLOVOPLET_AVX2_PASSES)
    // Fills in the processor data that the checks below read, which matters if a static
    // initializer gets here before the runtime has done so.
    __builtin_cpu_init();
#endif
    switch (level) {
    case VectorLevel::Scalar:
        return true;
    case VectorLevel::Sse41:
#ifdef SLOVOPLET_SSE41_PASSES
        // The processor reports popcnt apart from SSE4.1, so both must be present.
        return __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("popcnt");
#else
        return false;
#endif
    case VectorLevel::Avx2:
#ifdef SLOVOPLET_AVX2_PASSES
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
#else
        return false;
#endif
    }
    return false;
}

const VectorKernels &kernelsOf(VectorLevel level)
{
    switch (level) {
    case VectorLevel::Scalar:
        // Scalar, and a level this build lacks, end at the scalar kernels, so the reference
        // returned is valid for every level.
        break;
    case VectorLevel::Sse41:
#ifdef SLOVOPLET_SSE41_PASSES
        return sse41Kernels;
#else
        break;
#endif
    case VectorLevel::Avx2:
#ifdef SLOVOPLET_AVX2_PASSES
        return avx2Kernels;
#else
        break;
#endif
    }
    return scalarKernels;
}

VectorLevel chosenLevel()
{
    const QList<VectorLevel> available = availableVectorLevels();
    const QByteArray named = qgetenv("SLOVOPLET_VECTOR_LEVEL");
    for (VectorLevel level : available) {
        // The match is exact, case included. An unset, unknown or unavailable name matches
        // nothing: "avx2" where only scalar and sse4.1 are available gives sse4.1.
        if (vectorLevelName(level).toLatin1() == named)
            return level;
    }
    // Never an empty list, since processorRuns() accepts Scalar everywhere.
    return available.last();
}

struct Choice
{
    std::atomic<VectorLevel> level;
    std::atomic<const VectorKernels *> kernels;
};

Choice &choice()
{
    // Initialized once, even when several threads arrive together, so a later change of the
    // environment variable has no effect. Atomics cannot be copied or moved; the returned
    // temporary is built directly in `chosen`.
    static Choice chosen = [] {
        const VectorLevel level = chosenLevel();
        return Choice{ { level }, { &kernelsOf(level) } };
    }();
    return chosen;
}

} // namespace

QList<VectorLevel> availableVectorLevels()
{
    QList<VectorLevel> levels;
    // chosenLevel() takes the last entry as the highest, so this order must stay ascending.
    for (VectorLevel level : { VectorLevel::Scalar, VectorLevel::Sse41, VectorLevel::Avx2 }) {
        if (processorRuns(level))
            levels.append(level);
    }
    return levels;
}

VectorLevel vectorLevel()
{
    return choice().level.load(std::memory_order_relaxed);
}

bool setVectorLevel(VectorLevel level)
{
    // Checked before anything is stored, as a kernel with instructions the processor lacks would
    // crash the program.
    if (!processorRuns(level))
        return false;
    choice().kernels.store(&kernelsOf(level), std::memory_order_relaxed);
    choice().level.store(level, std::memory_order_relaxed);
    return true;
}

QString vectorLevelName(VectorLevel level)
{
    switch (level) {
    case VectorLevel::Scalar:
        break;
    case VectorLevel::Sse41:
        return QStringLiteral("sse4.1");
    case VectorLevel::Avx2:
        return QStringLiteral("avx2");
    }
    return QStringLiteral("scalar");
}

const VectorKernels &vectorKernels()
{
    return *choice().kernels.load(std::memory_order_relaxed);
}

void useVectorKernels(const VectorKernels &kernels)
{
    // Only the address is kept, so `kernels` must outlive its use here. The level stays as it was:
    // vectorLevel() still names it, and setVectorLevel() with that same level brings its own
    // kernels back.
    choice().kernels.store(&kernels, std::memory_order_relaxed);
}

} // namespace Transliteration
