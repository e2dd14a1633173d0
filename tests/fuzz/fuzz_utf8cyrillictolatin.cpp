// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the Cyrillic-to-Latin byte pass, against the
// step-by-step reference and the QString pass.
#include "bytepasscheck.h"
#include "cyrillictolatin.h"
#include "referencecyrillic.h"
#include "utf8cyrillictolatin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BytePassCheck::checkPass<Transliteration::Utf8CyrillicToLatin>(
        data, size, Reference::cyrillicToLatinUtf8, Transliteration::cyrillicToLatin);
    return 0;
}
