// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef OPENDOCUMENTCONVERTER_H
#define OPENDOCUMENTCONVERTER_H

#include "containerconverter.h"

#include <QSet>

namespace Documents {

// An OpenDocument text, spreadsheet or presentation (and their templates):
// the text of content.xml and styles.xml (paragraphs, headings, spans,
// tables and their cells, headers and footers, notes, annotations, shapes,
// slides, their notes and masters), each paragraph converted as one text
// across its spans, the same in each embedded chart (Object 1/), and the
// title of meta.xml; fo:script switches where fo:language is Serbian.
// Links, formulas, values, the names of sheets, styles, pages and people,
// and all else stay.
class OpenDocumentConverter : public ContainerConverter
{
public:
    enum class Kind { Text, Spreadsheet, Presentation };
    OpenDocumentConverter(Kind kind, Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) override;

private:
    void readChartFolders(const QString &manifest);
    bool isChartPart(const QString &memberName) const;

    Kind kind;
    QSet<QString> chartFolders;
};

} // namespace Documents

#endif // OPENDOCUMENTCONVERTER_H
