// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencecyrillic.h"

#include "referenceutf8.h"

#include <utility>

namespace Reference {

// The table is built on the first call and shared by reference afterwards. Capitals and small
// letters have entries of their own, so a lookup needs no case folding. Values are one or two
// units long, and cyrillicToLatin relies on that length to find the letters whose case depends on
// their neighbours.
const QMap<uint, QString> &cyrillicMap()
{
    static const QMap<uint, QString> map = [] {
        const std::pair<uint, const char16_t *> entries[] = {
            { 0x0430, u"a" },      { 0x0431, u"b" },       { 0x0432, u"v" },
            { 0x0433, u"g" },      { 0x0434, u"d" },       { 0x0452, u"\u0111" },
            { 0x0435, u"e" },      { 0x0436, u"\u017E" },  { 0x0437, u"z" },
            { 0x0438, u"i" },      { 0x0458, u"j" },       { 0x043A, u"k" },
            { 0x043B, u"l" },      { 0x0459, u"lj" },      { 0x043C, u"m" },
            { 0x043D, u"n" },      { 0x045A, u"nj" },      { 0x043E, u"o" },
            { 0x043F, u"p" },      { 0x0440, u"r" },       { 0x0441, u"s" },
            { 0x0442, u"t" },      { 0x045B, u"\u0107" },  { 0x0443, u"u" },
            { 0x0444, u"f" },      { 0x0445, u"h" },       { 0x0446, u"c" },
            { 0x0447, u"\u010D" }, { 0x045F, u"d\u017E" }, { 0x0448, u"\u0161" },
            { 0x0410, u"A" },      { 0x0411, u"B" },       { 0x0412, u"V" },
            { 0x0413, u"G" },      { 0x0414, u"D" },       { 0x0402, u"\u0110" },
            { 0x0415, u"E" },      { 0x0416, u"\u017D" },  { 0x0417, u"Z" },
            { 0x0418, u"I" },      { 0x0408, u"J" },       { 0x041A, u"K" },
            { 0x041B, u"L" },      { 0x0409, u"Lj" },      { 0x041C, u"M" },
            { 0x041D, u"N" },      { 0x040A, u"Nj" },      { 0x041E, u"O" },
            { 0x041F, u"P" },      { 0x0420, u"R" },       { 0x0421, u"S" },
            { 0x0422, u"T" },      { 0x040B, u"\u0106" },  { 0x0423, u"U" },
            { 0x0424, u"F" },      { 0x0425, u"H" },       { 0x0426, u"C" },
            { 0x0427, u"\u010C" }, { 0x040F, u"D\u017E" }, { 0x0428, u"\u0160" },
        };
        QMap<uint, QString> built;
        // The literals end in a zero unit, which is how fromUtf16 finds their length.
        for (const auto &[cyrillic, latin] : entries)
            built.insert(cyrillic, QString::fromUtf16(latin));
        return built;
    }();
    return map;
}

namespace {

// The code point at `at` and how many units it takes; a lone surrogate is a
// code point of its own, which is no letter.
uint codePointAt(const QString &text, int at, int *length = nullptr)
{
    const QChar unit = text.at(at);
    // The bound is tested before the next unit is read, so a high surrogate that ends the text
    // counts as a single unit.
    const bool isPair
        = unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    if (length)
        *length = isPair ? 2 : 1;
    return isPair ? QChar::surrogateToUcs4(unit, text.at(at + 1)) : unit.unicode();
}

uint codePointBefore(const QString &text, int at)
{
    // `at` must be at least 1, since the unit before it is read in either case; a pair needs two
    // units before `at`, hence the first test.
    if (at >= 2 && text.at(at - 1).isLowSurrogate() && text.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1));
    return text.at(at - 1).unicode();
}

} // namespace

// Character by character. Љ, Њ and Џ look at the next character: a capital
// letter makes both Latin letters capitals, a small letter does not, and
// anything else leaves it to the character before.
QString cyrillicToLatin(const QString &text)
{
    QString result;
    // The step is left to the body, because a code point takes one or two units.
    for (int i = 0; i < text.size();) {
        int length = 1;
        const uint codePoint = codePointAt(text, i, &length);
        // What the table lacks, such as digits, spaces and Latin letters, is copied unchanged, a
        // surrogate pair as a whole.
        if (!cyrillicMap().contains(codePoint)) {
            result += text.mid(i, length);
            i += length;
            continue;
        }
        QString latin = cyrillicMap().value(codePoint);
        // Only the capitals Љ, Њ and Џ pass: their small forms start with a small letter, and the
        // other capitals give one unit.
        if (latin.size() == 2 && latin.at(0).isUpper()) {
            // One unit is enough to step over, as every letter in the table lies below 0x10000.
            const int next = i + 1;
            const bool nextIsLetter
                = next < text.size() && QChar::isLetter(codePointAt(text, next));
            // ЉУ gives LJU and Љу gives Lju. With no letter after it, АЉ gives ALJ, while a lone Љ
            // stays Lj because i > 0 fails. Only the character directly before counts, so in "А Љ"
            // the space leaves it as Lj.
            const bool capitals = nextIsLetter ? QChar::isUpper(codePointAt(text, next))
                                               : i > 0 && QChar::isUpper(codePointBefore(text, i));
            if (capitals)
                latin = latin.toUpper();
        }
        result += latin;
        i += length;
    }
    return result;
}

// The bytes are left to convertWellFormedRuns, which is handed cyrillicToLatin, so the letter
// rules exist only once for text and for bytes.
QByteArray cyrillicToLatinUtf8(const QByteArray &bytes)
{
    return convertWellFormedRuns(bytes, cyrillicToLatin);
}

} // namespace Reference
