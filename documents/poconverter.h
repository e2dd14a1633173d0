// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef POCONVERTER_H
#define POCONVERTER_H

#include "lineconverter.h"
#include "sourcetext.h"
#include "textconverter.h"

#include <vector>

namespace Documents {

// A gettext catalogue: the strings of msgstr and msgstr[N] are converted,
// obsolete entries' too, escapes and what must stay Latin kept, with the
// msgid as their context; msgid, msgctxt, comments and every line break stay
// as they are. The header is left alone but for its Language field. A file that is no PO (an
// unterminated string, a msgid without msgstr, a charset other than UTF-8) is an error.
class PoConverter : public LineConverter
{
public:
    explicit PoConverter(Direction direction);

protected:
    bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) override;
    bool finishDocument(QByteArray &out) override;

private:
    // The part of an entry that the last string belongs to.
    enum class Field { None, Context, Id, PluralId, Translation };

    bool startField(const QByteArray &keyword);
    bool takeString(const QByteArray &line, int quote, const QByteArray &ending, QByteArray &out);
    void writeTranslation(QByteArray &out);
    void writePieces(QByteArray &out);
    void writeConvertedPieces(QByteArray &out);
    bool convertHeaderString(const QByteArray &content, QByteArray &out);
    bool expectTranslationDone();

    Direction direction;
    // The msgid and msgid_plural of the entry being read.
    SourceText source;
    TextConverter text;
    // The lines of the translation that waits for its last string: their
    // contents one after the other, cut where each ends, and what lies
    // around them (up to and with the opening quote, and from the closing
    // quote to the end of the line), cut where each head and tail ends.
    QByteArray contents;
    std::vector<int> contentEnds;
    QByteArray frames;
    std::vector<int> frameCuts;
    QByteArray converted;
    std::vector<int> convertedEnds;
    Field field = Field::None;
    bool hasContext = false;
    bool idIsEmpty = true;
};

} // namespace Documents

#endif // POCONVERTER_H
