// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PLANTEDFAULT_H
#define PLANTEDFAULT_H

#include "vectorkernels.h"
#include "vectortables.h"

namespace Transliteration {

// The tables with one entry wrong: the first pair of the table ("Dž") gives
// the letter б. Only that pair, where it appears, shows the fault.
constexpr VectorTables withPlantedFault(VectorTables tables)
{
    for (std::uint8_t &code : tables.pairChoices[0].code) {
        if (code != 0) {
            code = tables.asciiLetter['b' - 0x40];
            break;
        }
    }
    return tables;
}

extern const VectorKernels faultySse41Kernels;
extern const VectorKernels faultyAvx2Kernels;

} // namespace Transliteration

#endif // PLANTEDFAULT_H
