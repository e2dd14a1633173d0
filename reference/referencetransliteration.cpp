// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencetransliteration.h"

#include <utility>

namespace Reference {

const QMap<QString, QString> &letterMap()
{
    static const QMap<QString, QString> map = [] {
        const std::pair<const char16_t *, const char16_t *> entries[] = {
            { u"\u0044\u017E", u"\u040F" }, // Dž Џ
            { u"\u0064\u017E", u"\u045F" }, // dž џ
            { u"\u004C\u006A", u"\u0409" }, // Lj Љ
            { u"\u006C\u006A", u"\u0459" }, // lj љ
            { u"\u004E\u006A", u"\u040A" }, // Nj Њ
            { u"\u006E\u006A", u"\u045A" }, // nj њ
            { u"\u0053\u0068", u"\u0428" }, // Sh Ш
            { u"\u0073\u0068", u"\u0448" }, // sh ш
            { u"\u0043\u0068", u"\u0427" }, // Ch Ч
            { u"\u0063\u0068", u"\u0447" }, // ch ч
            { u"\u005A\u0068", u"\u0416" }, // Zh Ж
            { u"\u007A\u0068", u"\u0436" }, // zh ж
            { u"\u0059\u0061", u"\u042F" }, // Ya Я
            { u"\u0079\u0061", u"\u044F" }, // ya я
            { u"\u0059\u0075", u"\u042E" }, // Yu Ю
            { u"\u0079\u0075", u"\u044E" }, // yu ю
            { u"\u0061", u"\u0430" }, // a
            { u"\u0062", u"\u0431" }, // b
            { u"\u0063", u"\u0446" }, // c
            { u"\u010D", u"\u0447" }, // č
            { u"\u0107", u"\u045B" }, // ć
            { u"\u0064", u"\u0434" }, // d
            { u"\u0111", u"\u0452" }, // đ
            { u"\u0065", u"\u0435" }, // e
            { u"\u0066", u"\u0444" }, // f
            { u"\u0067", u"\u0433" }, // g
            { u"\u0068", u"\u0445" }, // h
            { u"\u0069", u"\u0438" }, // i
            { u"\u006A", u"\u0458" }, // j
            { u"\u006B", u"\u043A" }, // k
            { u"\u006C", u"\u043B" }, // l
            { u"\u006D", u"\u043C" }, // m
            { u"\u006E", u"\u043D" }, // n
            { u"\u006F", u"\u043E" }, // o
            { u"\u0070", u"\u043F" }, // p
            { u"\u0072", u"\u0440" }, // r
            { u"\u0073", u"\u0441" }, // s
            { u"\u0161", u"\u0448" }, // š
            { u"\u0074", u"\u0442" }, // t
            { u"\u0075", u"\u0443" }, // u
            { u"\u0076", u"\u0432" }, // v
            { u"\u007A", u"\u0437" }, // z
            { u"\u017E", u"\u0436" }, // ž
            { u"\u0041", u"\u0410" }, // A
            { u"\u0042", u"\u0411" }, // B
            { u"\u0043", u"\u0426" }, // C
            { u"\u010C", u"\u0427" }, // Č
            { u"\u0106", u"\u040B" }, // Ć
            { u"\u0044", u"\u0414" }, // D
            { u"\u0110", u"\u0402" }, // Đ
            { u"\u0045", u"\u0415" }, // E
            { u"\u0046", u"\u0424" }, // F
            { u"\u0047", u"\u0413" }, // G
            { u"\u0048", u"\u0425" }, // H
            { u"\u0049", u"\u0418" }, // I
            { u"\u004A", u"\u0408" }, // J
            { u"\u004B", u"\u041A" }, // K
            { u"\u004C", u"\u041B" }, // L
            { u"\u004D", u"\u041C" }, // M
            { u"\u004E", u"\u041D" }, // N
            { u"\u004F", u"\u041E" }, // O
            { u"\u0050", u"\u041F" }, // P
            { u"\u0052", u"\u0420" }, // R
            { u"\u0053", u"\u0421" }, // S
            { u"\u0160", u"\u0428" }, // Š
            { u"\u0054", u"\u0422" }, // T
            { u"\u0055", u"\u0423" }, // U
            { u"\u0056", u"\u0412" }, // V
            { u"\u005A", u"\u0417" }, // Z
            { u"\u017D", u"\u0416" }, // Ž
        };
        QMap<QString, QString> built;
        for (const auto &[latin, cyrillic] : entries)
            built.insert(QString::fromUtf16(latin), QString::fromUtf16(cyrillic));
        return built;
    }();
    return map;
}

// Left to right over the result itself: at each position a pair is tried
// first, then a single letter; a pair shrinks the result by one unit.
QString latinToCyrillic(const QString &text)
{
    const QMap<QString, QString> &map = letterMap();
    QString result = text;
    int i = 0;
    while (i < result.length()) {
        if (i + 1 < result.length()) {
            const QString pair = result.mid(i, 2);
            if (map.contains(pair)) {
                result.replace(i, 2, map.value(pair));
                ++i;
                continue;
            }
        }
        const QString single = result.mid(i, 1);
        if (map.contains(single))
            result.replace(i, 1, map.value(single));
        ++i;
    }
    return result;
}

} // namespace Reference
