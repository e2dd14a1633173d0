// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referenceutf8.h"

#include "referencetransliteration.h"

#include <QString>

namespace {

bool inRange(const QByteArray &bytes, int at, int low, int high)
{
    return at < bytes.size() && uchar(bytes.at(at)) >= low && uchar(bytes.at(at)) <= high;
}

// The length of the well-formed UTF-8 sequence at `at` (Unicode's table 3-7:
// no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
int sequenceLength(const QByteArray &bytes, int at)
{
    const auto lead = uchar(bytes.at(at));
    int low = 0x80;
    int high = 0xBF;
    int length = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!inRange(bytes, at + 1, low, high))
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!inRange(bytes, at + i, 0x80, 0xBF))
            return 0;
    }
    return length;
}

// Decodes the well-formed sequence at `at`. Unlike QString::fromUtf8, which
// drops a byte order mark at the start, this keeps every character.
void appendDecoded(const QByteArray &bytes, int at, int length, QString &text)
{
    static constexpr uchar leadMasks[] = { 0, 0x7F, 0x1F, 0x0F, 0x07 };
    uint codePoint = uchar(bytes.at(at)) & leadMasks[length];
    for (int i = 1; i < length; ++i)
        codePoint = codePoint << 6 | (uchar(bytes.at(at + i)) & 0x3F);
    if (QChar::requiresSurrogates(codePoint)) {
        text += QChar(QChar::highSurrogate(codePoint));
        text += QChar(QChar::lowSurrogate(codePoint));
    } else {
        text += QChar(codePoint);
    }
}

} // namespace

namespace Reference {

QByteArray latinToCyrillicUtf8(const QByteArray &bytes)
{
    return convertWellFormedRuns(bytes, latinToCyrillic);
}

QByteArray convertWellFormedRuns(const QByteArray &bytes, QString (*convert)(const QString &))
{
    QByteArray result;
    QString run;
    for (int at = 0; at < bytes.size();) {
        const int length = sequenceLength(bytes, at);
        if (length > 0) {
            appendDecoded(bytes, at, length, run);
            at += length;
            continue;
        }
        result += convert(run).toUtf8();
        run.clear();
        result += bytes.at(at++);
    }
    result += convert(run).toUtf8();
    return result;
}

} // namespace Reference
