// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DOCUMENTCONVERTER_H
#define DOCUMENTCONVERTER_H

#include <QByteArray>
#include <QString>

#include <vector>

namespace Documents {

enum class Direction { LatinToCyrillic, CyrillicToLatin };

// Where a document is not what its format says, as compilers and msgfmt
// report it: a line, a column if the format knows one (else 0), a reason.
struct DocumentError
{
    qint64 line = 0;
    qint64 column = 0;
    QString reason;
};

// One format: the bytes of a document go in block by block and come out
// converted where a reader reads them and unchanged everywhere else. No I/O
// of its own, so a test can drive it with any split of the input.
class DocumentConverter
{
public:
    virtual ~DocumentConverter() = default;

    // Append the conversion of what they are given to `out`. They return false
    // once the input is found not to be a document of the format; error()
    // then says why, and the converter takes no more input.
    virtual bool feed(const char *data, int size, QByteArray &out) = 0;
    virtual bool finish(QByteArray &out) = 0;

    bool feed(const QByteArray &data, QByteArray &out)
    {
        return feed(data.constData(), data.size(), out);
    }
    const DocumentError &error() const { return lastError; }
    // What the converter changed beyond the text that its user should know
    // of (a package option a document needs in the other script), each
    // where it lies, in the order they came.
    const std::vector<DocumentError> &warnings() const { return warningList; }

protected:
    bool fail(qint64 line, qint64 column, const QString &reason)
    {
        lastError = { line, column, reason };
        return false;
    }
    void warn(qint64 line, const QString &warning) { warningList.push_back({ line, 0, warning }); }

private:
    DocumentError lastError;
    std::vector<DocumentError> warningList;
};

// Appends the conversion of a run of a document's UTF-8 text, stray bytes
// kept in place: to Cyrillic as Serbian is spelt (convertToCyrillicSpelling),
// to Latin by the table.
void convertRun(Direction direction, const char *data, int size, QByteArray &out);

} // namespace Documents

#endif // DOCUMENTCONVERTER_H
