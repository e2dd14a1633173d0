// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DOCXCONVERTER_H
#define DOCXCONVERTER_H

#include "containerconverter.h"

namespace Documents {

// A Word document: the text of the body, the headers and footers, the
// footnotes, endnotes and comments (w:t), each paragraph converted as one
// text across its runs, and the title of the core properties; w:lang
// switches script there and in the styles. Field codes, hyperlink targets,
// bookmark and style names and the people's names stay.
class DocxConverter : public ContainerConverter
{
public:
    explicit DocxConverter(Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) override;
};

} // namespace Documents

#endif // DOCXCONVERTER_H
