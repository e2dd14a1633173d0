// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LEVELCHECK_H
#define LEVELCHECK_H

#include "vectorlevel.h"

#include <cstdlib>

// What the fuzz targets check of the vector levels: `convert` gives at each
// level what it gives at the scalar level. Aborts if one differs, and leaves
// the highest level in use.
template<typename Convert>
void checkEveryLevel(Convert convert)
{
    using Transliteration::VectorLevel;
    static const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    Transliteration::setVectorLevel(VectorLevel::Scalar);
    const auto scalar = convert();
    for (VectorLevel level : levels) {
        Transliteration::setVectorLevel(level);
        if (convert() != scalar)
            std::abort();
    }
}

#endif // LEVELCHECK_H
