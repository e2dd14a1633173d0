// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PLAINTEXTCONVERTER_H
#define PLAINTEXTCONVERTER_H

#include "documentconverter.h"
#include "utf8cyrillictolatin.h"
#include "utf8transliterator.h"

namespace Documents {

// Text as the table converts it, every letter of it: the byte passes.
class PlainTextConverter : public DocumentConverter
{
public:
    explicit PlainTextConverter(Direction direction);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    Direction direction;
    Transliteration::Utf8Transliterator toCyrillic;
    Transliteration::Utf8CyrillicToLatin toLatin;
};

} // namespace Documents

#endif // PLAINTEXTCONVERTER_H
