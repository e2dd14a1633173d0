// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the byte pass, against the step-by-step reference and
// the QString pass.
#include "bytepasscheck.h"
#include "latintocyrillic.h"
#include "referenceutf8.h"
#include "utf8transliterator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BytePassCheck::checkPass<Transliteration::Utf8Transliterator>(
        data, size, Reference::latinToCyrillicUtf8, Transliteration::latinToCyrillic);
    return 0;
}
