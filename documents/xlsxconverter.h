// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef XLSXCONVERTER_H
#define XLSXCONVERTER_H

#include "containerconverter.h"
#include "textconverter.h"

#include <QHash>

namespace Documents {

// An Excel workbook (and its templates and macro-enabled twins): the
// shared strings, plain and rich, each converted as one text across its
// runs, the strings written in the sheets, the pages' headers and footers
// between their codes, comments and threaded comments, the text of
// drawings and charts, and the title of the core properties. Formulas,
// cached values, number formats, defined names, sheet names and
// data-validation lists stay. A formula whose string literal the
// conversion would change may compare it with a cell that it changed: each
// is a warning, named by its sheet and cell.
class XlsxConverter : public ContainerConverter
{
public:
    explicit XlsxConverter(Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) override;

private:
    bool readSheetNames();
    void checkFormula(const QString &sheet, const QByteArray &place, const QByteArray &formula);

    // The sheets' names by the members that hold them.
    QHash<QString, QString> sheetNames;
    TextConverter literalText;
};

} // namespace Documents

#endif // XLSXCONVERTER_H
