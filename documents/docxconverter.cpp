// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docxconverter.h"

#include "officeopenxml.h"
#include "xmlconverter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// A paragraph's runs join: Word cuts a run wherever formatting, a spelling
// mark or a revision changes, even inside a word. Tabs, breaks, fields,
// note marks and drawings stand between words. The languages that the
// runs, the styles, the numbering and the settings declare switch script.
const XmlVocabulary &wordText()
{
    // The default is Keep and w:t is the one entry that converts, so text in an element without an
    // entry, such as the field codes in w:instrText, is left alone. The other entries say Inherit,
    // which leaves the choice to what surrounds them. w:t is also the one entry whose last value
    // is false, in step with runs that join: "Zdra" in one run and "vo" in the next are one word.
    static const XmlVocabulary vocabulary(Text::Keep, true,
                                          {
                                              { "w:p", Text::Inherit, true },
                                              { "w:t", Text::Convert, false },
                                              { "w:tab", Text::Inherit, true },
                                              { "w:ptab", Text::Inherit, true },
                                              { "w:br", Text::Inherit, true },
                                              { "w:cr", Text::Inherit, true },
                                              { "w:sym", Text::Inherit, true },
                                              { "w:noBreakHyphen", Text::Inherit, true },
                                              { "w:softHyphen", Text::Inherit, true },
                                              { "w:fldChar", Text::Inherit, true },
                                              { "w:fldSimple", Text::Inherit, true },
                                              { "w:footnoteReference", Text::Inherit, true },
                                              { "w:endnoteReference", Text::Inherit, true },
                                              { "w:commentReference", Text::Inherit, true },
                                              { "w:drawing", Text::Inherit, true },
                                              { "w:pict", Text::Inherit, true },
                                              { "w:object", Text::Inherit, true },
                                          },
                                          { { "w:lang", "w:val" },
                                            { "w:lang", "w:eastAsia" },
                                            { "w:lang", "w:bidi" },
                                            { "w:themeFontLang", "w:val" },
                                            { "w:themeFontLang", "w:eastAsia" },
                                            { "w:themeFontLang", "w:bidi" } });
    return vocabulary;
}

const QRegularExpression &wordTextPart()
{
    // Compiled once and anchored at both ends, so the whole member name has to fit:
    // "word/header2.xml" does, while "word/theme/theme1.xml" and "word/commentsExtended.xml" do
    // not. Styles, numbering and settings are included for the languages they declare.
    static const QRegularExpression part(QStringLiteral(
        "^word/(document|header\\d*|footer\\d*|footnotes|endnotes|comments|styles|numbering|"
        "settings)\\.xml$"));
    return part;
}

} // namespace

DocxConverter::DocxConverter(Direction direction)
    : ContainerConverter(direction)
{
}

bool DocxConverter::inspect()
{
    // Tests that the main part is present and leaves its content to the converter of that part.
    // Another kind of ZIP archive is turned down here with a message that names what is missing.
    if (!hasMember(QStringLiteral("word/document.xml")))
        return fail(QCoreApplication::translate(
            "Documents", "not a Word document: word/document.xml is missing"));
    return true;
}

// Makes a new converter at each call, since a converter holds the error and the warnings of one
// document. The caller owns it.
std::unique_ptr<DocumentConverter> DocxConverter::converterFor(const QString &memberName)
{
    if (wordTextPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), wordText());
    // Compared as an exact, case-sensitive path. The core properties have a vocabulary of their
    // own, because their elements are not those of the text.
    if (memberName == QLatin1String("docProps/core.xml"))
        return std::make_unique<XmlConverter>(direction(), coreProperties());
    // No converter for other members, such as pictures, fonts and relationships.
    return nullptr;
}

} // namespace Documents
