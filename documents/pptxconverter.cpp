// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pptxconverter.h"

#include "officeopenxml.h"
#include "xmlconverter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// A comment is plain text (p:text) or, as PowerPoint 365 writes it,
// DrawingML; the authors stay.
const XmlVocabulary &comments()
{
    // Keep is the default for elements that the list doesn't name. The paragraph and the line
    // break inherit, so that of the DrawingML elements here only a:t turns conversion on. The
    // language attributes are listed for both run and end-of-paragraph properties.
    static const XmlVocabulary vocabulary(Text::Keep, true,
                                          {
                                              { "p:text", Text::Convert, true },
                                              { "a:p", Text::Inherit, true },
                                              { "a:t", Text::Convert, false },
                                              { "a:br", Text::Inherit, true },
                                          },
                                          {
                                              { "a:rPr", "lang" },
                                              { "a:rPr", "altLang" },
                                              { "a:endParaRPr", "lang" },
                                              { "a:endParaRPr", "altLang" },
                                          });
    return vocabulary;
}

const QRegularExpression &drawingPart()
{
    // The part must lie directly in its folder and end in .xml: ppt/slides/slide1.xml matches,
    // ppt/slides/_rels/slide1.xml.rels doesn't. Of the diagram parts, data1.xml and drawing1.xml
    // match, but layout1.xml and colors1.xml don't.
    static const QRegularExpression part(QStringLiteral(
        "^ppt/((slides|notesSlides|slideLayouts|slideMasters|notesMasters|handoutMasters)/[^/]+"
        "|diagrams/(data|drawing)[^/]*)\\.xml$"));
    return part;
}

const QRegularExpression &chartPart()
{
    // Takes chart1.xml, but not the style1.xml or colors1.xml that may lie beside it.
    static const QRegularExpression part(QStringLiteral("^ppt/charts/chart[^/]*\\.xml$"));
    return part;
}

const QRegularExpression &commentPart()
{
    // Any file name will do in this folder; ppt/commentAuthors.xml lies outside it and doesn't
    // match.
    static const QRegularExpression part(QStringLiteral("^ppt/comments/[^/]+\\.xml$"));
    return part;
}

} // namespace

PptxConverter::PptxConverter(Direction direction)
    : ContainerConverter(direction)
{
}

// The presentation part only identifies the package here: converterFor() gives it no converter.
bool PptxConverter::inspect()
{
    if (!hasMember(QStringLiteral("ppt/presentation.xml")))
        return fail(QCoreApplication::translate(
            "Documents", "not a PowerPoint presentation: ppt/presentation.xml is missing"));
    return true;
}

// The patterns name different folders, so a member matches at most one and the order of the tests
// doesn't matter. Each match gets a new converter, with the vocabulary of its kind of part; any
// other name, such as docProps/app.xml, gives null.
std::unique_ptr<DocumentConverter> PptxConverter::converterFor(const QString &memberName)
{
    if (drawingPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), drawingText());
    if (chartPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), chartText());
    if (commentPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), comments());
    if (memberName == QLatin1String("docProps/core.xml"))
        return std::make_unique<XmlConverter>(direction(), coreProperties());
    return nullptr;
}

} // namespace Documents
