// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filenamecodec.h"

namespace {

// Decodes file name bytes to a QString and encodes them back without losing a byte. decodeSequence
// measures the valid sequence at a position; a byte that starts none is added to escapeBase, and
// encoding subtracts it again. So 0xE8 before an ASCII letter becomes U+DCE8 and goes back out as
// 0xE8. Neither direction uses the converter state, so each call stands alone.
constexpr char16_t escapeBase = 0xdc00;

// The length of the valid UTF-8 sequence at `in` and its code point, or 0
// for a byte that starts none: overlong forms, surrogates and code points
// beyond U+10FFFF are not valid.
int decodeSequence(const uchar *in, int available, char32_t &codePoint)
{
    const uchar lead = in[0];
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        codePoint = lead;
        // Leads 0xC0 and 0xC1 match no branch, since they could only begin overlong forms.
        return 1;
    } else if (lead >= 0xc2 && lead < 0xe0) {
        length = 2;
        codePoint = lead & 0x1f;
        minimum = 0x80;
    } else if (lead >= 0xe0 && lead < 0xf0) {
        length = 3;
        codePoint = lead & 0x0f;
        minimum = 0x800;
    } else if (lead >= 0xf0 && lead < 0xf5) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((in[i] & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (in[i] & 0x3f);
    }
    // Surrogates must fail here to keep bytes intact: ED B2 80 would decode to U+DC80, which
    // encodes back as the single byte 0x80. Rejected, its three bytes are escaped one by one.
    const bool isSurrogate = codePoint >= 0xd800 && codePoint < 0xe000;
    return codePoint < minimum || isSurrogate || codePoint > 0x10ffff ? 0 : length;
}

} // namespace

void FileNameCodec::installForUtf8Locale()
{
    // The registry of QTextCodec owns the new codec. Once it is set, the locale's mibEnum is -106,
    // so a second call installs nothing.
    if (QTextCodec::codecForLocale()->mibEnum() == 106)
        QTextCodec::setCodecForLocale(new FileNameCodec);
}

QByteArray FileNameCodec::name() const
{
    return QByteArrayLiteral("UTF-8-surrogateescape");
}

int FileNameCodec::mibEnum() const
{
    return -106;
}

// Whole strings only, as QString::fromLocal8Bit gives them: a sequence cut
// at the end is escaped byte by byte.
QString FileNameCodec::convertToUnicode(const char *in, int length, ConverterState *) const
{
    QString out;
    out.reserve(length);
    const auto *bytes = reinterpret_cast<const uchar *>(in);
    for (int i = 0; i < length;) {
        char32_t codePoint = 0;
        const int size = decodeSequence(bytes + i, length - i, codePoint);
        if (size == 0) {
            // An ASCII byte has size 1, so what arrives here is 0x80 or above and lands in U+DC80
            // to U+DCFF.
            out += QChar(char16_t(escapeBase + bytes[i]));
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            out += QChar(QChar::highSurrogate(codePoint));
            out += QChar(QChar::lowSurrogate(codePoint));
        } else {
            out += QChar(char16_t(codePoint));
        }
        i += size;
    }
    return out;
}

QByteArray FileNameCodec::convertFromUnicode(const QChar *in, int length, ConverterState *) const
{
    QByteArray out;
    out.reserve(length * 3);
    for (int i = 0; i < length; ++i) {
        const char16_t unit = in[i].unicode();
        // Pairs are tested before escapes because a low half can lie in the escape range: U+1F480
        // is D83D DC80, and its second unit alone would come out as byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < length && in[i + 1].isLowSurrogate()) {
            out += QString(in + i, 2).toUtf8();
            ++i;
        } else if (unit >= escapeBase + 0x80 && unit <= escapeBase + 0xff) {
            out += char(unit - escapeBase);
        } else if (QChar::isSurrogate(unit)) {
            // A lone surrogate outside the escape range stands for no byte.
            out += '?';
        } else {
            out += QString(in + i, 1).toUtf8();
        }
    }
    return out;
}
