// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef UTF8DECODING_H
#define UTF8DECODING_H

#include "capitalcontext.h"

namespace Transliteration {

// One character read from UTF-8: its code point and its length in bytes.
// Bytes that begin no well-formed sequence (Unicode's table 3-7: no overlong
// forms, no surrogates, nothing above U+10FFFF) give noCodePoint and a length
// of 1; a sequence that may still be finished past `end` gives a length of 0.
struct DecodedCharacter
{
    char32_t codePoint;
    int length;
};

inline DecodedCharacter decodeUtf8(const unsigned char *in, const unsigned char *end)
{
    const unsigned char lead = in[0];
    if (lead < 0x80)
        return { lead, 1 };
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return { noCodePoint, 1 };
    }
    for (int i = 1; i < length; ++i) {
        if (in + i == end)
            return { noCodePoint, 0 };
        const unsigned char byte = in[i];
        if (byte < low || byte > high)
            return { noCodePoint, 1 };
        codePoint = codePoint << 6 | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return { codePoint, length };
}

} // namespace Transliteration

#endif // UTF8DECODING_H
