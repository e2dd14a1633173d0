// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LINECONVERTER_H
#define LINECONVERTER_H

#include "documentconverter.h"

namespace Documents {

// A format read line by line: only the line at hand is held, so a document
// of any length streams in constant memory.
class LineConverter : public DocumentConverter
{
public:
    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) final;
    bool finish(QByteArray &out) final;

    // The lines to come are those after the first `lineCount` of a
    // document, cut where its format starts afresh (for most, after a blank
    // line): a piece of it converted on its own, which counts its lines from
    // there and starts with no byte order mark. A format whose state there
    // is not that of a document's start sets it here.
    virtual void continueAfter(qint64 lineCount);

protected:
    // A line without its end ("\n" or "\r\n"), which goes to `ending`; the
    // last line of a document may have none. The first line starts after a
    // byte order mark, which goes out as it came.
    virtual bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) = 0;
    // After the last line.
    virtual bool finishDocument(QByteArray &out);

    qint64 lineNumber() const { return lines; }
    // Appends the line at hand as it came, with its ending.
    void copyLine(QByteArray &out) const;

private:
    bool takeLine(const char *line, int size, QByteArray &out);

    QByteArray pending;
    QByteArray lineView;
    const char *wholeLine = nullptr;
    int wholeLineSize = 0;
    qint64 lines = 0;
    bool failed = false;
};

} // namespace Documents

#endif // LINECONVERTER_H
