// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latintocyrillic.h"

#include "letterlookup.h"

namespace Transliteration {

// The same result as replacing letter by letter in place, left to right with
// pairs first, but in one pass that writes each output unit once into a buffer
// of the input's length: linear in the text, no allocation per character.
// An ordinary letter costs one table read; only the letters that can start a
// pair look at the next unit. A pair becomes one unit, so the result is never
// longer than the input.
QString latinToCyrillic(const QString &text)
{
    if (text.isEmpty())
        return text;

    const QChar *in = text.constData();
    const QChar *const end = in + text.size();
    QString result(text.size(), Qt::Uninitialized);
    QChar *const begin = result.data();
    QChar *out = begin;

    while (in < end) {
        const char16_t unit = in->unicode();
        if (unit >= LetterLookup::keyLimit) {
            *out++ = *in++;
            continue;
        }
        const LetterLookup::Entry entry = letterLookup.entry(unit);
        if (entry.pairRow != 0 && in + 1 < end) {
            const char16_t pair = letterLookup.pair(entry.pairRow, in[1].unicode());
            if (pair != 0) {
                *out++ = QChar(pair);
                in += 2;
                continue;
            }
        }
        *out++ = QChar(entry.single);
        ++in;
    }

    result.truncate(static_cast<int>(out - begin));
    return result;
}

} // namespace Transliteration
