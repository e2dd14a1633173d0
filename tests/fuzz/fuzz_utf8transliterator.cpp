// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the byte pass, against the step-by-step reference and
// the QString pass, and at every vector level against the scalar pass.
#include "bytepasscheck.h"
#include "latintocyrillic.h"
#include "levelcheck.h"
#include "referenceutf8.h"
#include "utf8transliterator.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    BytePassCheck::checkPass<Transliteration::Utf8Transliterator>(
        data, size, Reference::latinToCyrillicUtf8, Transliteration::latinToCyrillic);
    if (size > 0) {
        const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));
        // Two blocks, cut where the seed says: the vector steps run through
        // long blocks only, up to near their ends.
        const int cut = int(data[0]) * input.size() / 256;
        checkEveryLevel([&] {
            Transliteration::Utf8Transliterator pass;
            QByteArray out;
            pass.feed(input.constData(), cut, out);
            pass.feed(input.constData() + cut, input.size() - cut, out);
            pass.finish(out);
            // The whole text at once gives the same, after what is there.
            QByteArray whole = "x";
            Transliteration::Utf8Transliterator::convertWhole(input.constData(), input.size(),
                                                              whole);
            if (whole.mid(1) != out)
                std::abort();
            return out;
        });
    }
    return 0;
}
