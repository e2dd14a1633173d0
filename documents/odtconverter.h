// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ODTCONVERTER_H
#define ODTCONVERTER_H

#include "containerconverter.h"

namespace Documents {

// An OpenDocument text: the text of content.xml and styles.xml
// (paragraphs, headings, spans, tables, headers and footers, notes), each
// paragraph converted as one text across its spans, and the title of
// meta.xml; fo:script switches where fo:language is Serbian. Links, names
// of styles and people, and all else stay.
class OdtConverter : public ContainerConverter
{
public:
    explicit OdtConverter(Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) const override;
};

} // namespace Documents

#endif // ODTCONVERTER_H
