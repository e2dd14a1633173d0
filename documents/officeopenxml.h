// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef OFFICEOPENXML_H
#define OFFICEOPENXML_H

#include "xmlvocabulary.h"

namespace Documents {

// The vocabularies that Word documents, workbooks and presentations share.

// docProps/core.xml: the title and the words about the document convert;
// the people's names (dc:creator, cp:lastModifiedBy) stay.
const XmlVocabulary &coreProperties();

// DrawingML, the text of shapes, text boxes, slides and diagrams: a
// paragraph's runs join, a field's shown value (a slide's number, a date)
// stays, and the lang and altLang of run properties switch.
const XmlVocabulary &drawingText();

// A chart: its titles and labels as DrawingML, and the text it caches of
// the cells it shows (category and series names), which is read on the
// chart as it is drawn; its references and number formats stay.
const XmlVocabulary &chartText();

} // namespace Documents

#endif // OFFICEOPENXML_H
