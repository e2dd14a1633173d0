// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plaintextconverter.h"

#include "orthography.h"

namespace Documents {

// Converts a run that is complete in itself. The pass to Latin is made for this run alone and
// finished here, so no state carries over to the next run, unlike the converter's member passes,
// which live from feed() to finish().
void convertRun(Direction direction, const char *data, int size, QByteArray &out)
{
    if (direction == Direction::LatinToCyrillic) {
        convertToCyrillicSpelling(data, size, out);
    } else {
        Transliteration::Utf8CyrillicToLatin pass;
        pass.feed(data, size, out);
        pass.finish(out);
    }
}

PlainTextConverter::PlainTextConverter(Direction conversionDirection)
    : direction(conversionDirection)
{
}

bool PlainTextConverter::feed(const char *data, int size, QByteArray &out)
{
    if (direction == Direction::LatinToCyrillic)
        toCyrillic.feed(data, size, out);
    else
        toLatin.feed(data, size, out);
    return true;
}

// Must end the same pass that feed() filled: both choose it by the direction set in the
// constructor, and the other pass stays unused.
bool PlainTextConverter::finish(QByteArray &out)
{
    if (direction == Direction::LatinToCyrillic)
        toCyrillic.finish(out);
    else
        toLatin.finish(out);
    return true;
}

} // namespace Documents
