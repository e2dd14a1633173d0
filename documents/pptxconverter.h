// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PPTXCONVERTER_H
#define PPTXCONVERTER_H

#include "containerconverter.h"

namespace Documents {

// A PowerPoint presentation (and its templates and macro-enabled twins):
// the text of every slide, its notes, the layouts and masters, each
// paragraph converted as one text across its runs, comments, the titles
// and labels of charts, the data of diagrams, and the title of the core
// properties; lang and altLang switch script. Fields (a slide's number, a
// date), the names of shapes and layouts, and all else stay.
class PptxConverter : public ContainerConverter
{
public:
    explicit PptxConverter(Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) override;
};

} // namespace Documents

#endif // PPTXCONVERTER_H
