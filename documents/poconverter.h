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

    bool startField(const char *keyword, int size);
    bool takeString(const QByteArray &line, int quote, const QByteArray &ending, QByteArray &out);
    void writeTranslation(QByteArray &out);
    void writeString(QByteArray &out);
    void writePieces(QByteArray &out);
    bool convertHeaderString(const QByteArray &content, QByteArray &out);
    bool expectTranslationDone();

    Direction direction;
    // The msgid and msgid_plural of the entry being read.
    SourceText source;
    TextConverter text;
    // Where a string of the translation that waits stands in its lines:
    // its content from `start` to `end`, its line up to `lineEnd`.
    struct StringPlace
    {
        int start;
        int end;
        int lineEnd;
    };

    // The lines of the translation that waits for its last string, with
    // their endings, one after the other.
    QByteArray translationLines;
    std::vector<StringPlace> strings;
    // The contents of its strings, when it has more than one, one after the
    // other, cut where each ends, and their conversion.
    QByteArray contents;
    std::vector<int> contentEnds;
    QByteArray converted;
    std::vector<int> convertedEnds;
    Field field = Field::None;
    bool hasContext = false;
    bool idIsEmpty = true;
};

} // namespace Documents

#endif // POCONVERTER_H
