// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "opendocumentconverter.h"

#include "xmlconverter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// Text lives in paragraphs and headings, their spans and links joining;
// a tab, a space element or a line break stands between words. Fields
// that show a person's, a file's or a sheet's name or a page's number (a
// master's <number>), and an annotation's author and date, stay. A presentation's header, footer
// and date texts are declared once, outside paragraphs. A shape's
// description is prose, but a chart's table writes in it the cell range
// each label came from (Prihodi.A1:Prihodi.A3), so there it stays.
XmlVocabulary openDocumentText(Text descriptions)
{
    return XmlVocabulary(Text::Keep, true,
                         {
                             { "text:p", Text::Convert, true },
                             { "text:h", Text::Convert, true },
                             { "text:tab", Text::Inherit, true },
                             { "text:s", Text::Inherit, true },
                             { "text:line-break", Text::Inherit, true },
                             { "text:soft-page-break", Text::Inherit, true },
                             { "text:note", Text::Inherit, true },
                             { "text:note-citation", Text::Keep, true },
                             { "text:note-body", Text::Inherit, true },
                             { "office:annotation", Text::Keep, true },
                             { "office:annotation-end", Text::Inherit, true },
                             { "text:author-name", Text::Keep, true },
                             { "text:author-initials", Text::Keep, true },
                             { "text:initial-creator", Text::Keep, true },
                             { "text:creator", Text::Keep, true },
                             { "text:sender-firstname", Text::Keep, true },
                             { "text:sender-lastname", Text::Keep, true },
                             { "text:sender-initials", Text::Keep, true },
                             { "text:file-name", Text::Keep, true },
                             { "text:template-name", Text::Keep, true },
                             { "text:sheet-name", Text::Keep, true },
                             { "text:page-number", Text::Keep, true },
                             { "text:page-count", Text::Keep, true },
                             { "presentation:header-decl", Text::Convert, true },
                             { "presentation:footer-decl", Text::Convert, true },
                             { "presentation:date-time-decl", Text::Convert, true },
                             { "svg:title", Text::Convert, true },
                             { "svg:desc", descriptions, true },
                         },
                         {},
                         {
                             { "fo:language", "fo:script", "fo:country", "style:rfc-language-tag" },
                             { "style:language-asian", "style:script-asian", "style:country-asian",
                               "style:rfc-language-tag-asian" },
                             { "style:language-complex", "style:script-complex",
                               "style:country-complex", "style:rfc-language-tag-complex" },
                         });
}

const XmlVocabulary &documentText()
{
    static const XmlVocabulary vocabulary = openDocumentText(Text::Convert);
    return vocabulary;
}

const XmlVocabulary &chartText()
{
    static const XmlVocabulary vocabulary = openDocumentText(Text::Keep);
    return vocabulary;
}

const XmlVocabulary &metadata()
{
    static const XmlVocabulary vocabulary(Text::Keep, false,
                                          {
                                              { "dc:title", Text::Convert, true },
                                              { "dc:subject", Text::Convert, true },
                                              { "dc:description", Text::Convert, true },
                                              { "meta:keyword", Text::Convert, true },
                                              { "dc:language", Text::LanguageTag, true },
                                          },
                                          {});
    return vocabulary;
}

// The document's own parts and those of each object in it, such as a
// chart: LibreOffice names them Object 1/, Object 2/.
const QRegularExpression &textPart()
{
    static const QRegularExpression part(QStringLiteral("^(Object \\d+/)?(content|styles)\\.xml$"));
    return part;
}

// The manifest's entries of the objects that are charts.
const QRegularExpression &chartEntry()
{
    static const QRegularExpression entry(QStringLiteral(
        "<manifest:file-entry(?=[^>]*manifest:media-type=\"application/"
        "vnd\\.oasis\\.opendocument\\.chart\")[^>]*manifest:full-path=\"(Object \\d+/)\""));
    return entry;
}

const QRegularExpression &metadataPart()
{
    static const QRegularExpression part(QStringLiteral("^(Object \\d+/)?meta\\.xml$"));
    return part;
}

} // namespace

OpenDocumentConverter::OpenDocumentConverter(Kind documentKind, Direction direction)
    : ContainerConverter(direction)
    , kind(documentKind)
{
}

// An encrypted document's members are ciphertext that inflates to noise.
bool OpenDocumentConverter::inspect()
{
    if (!hasMember(QStringLiteral("content.xml"))) {
        switch (kind) {
        case Kind::Text:
            return fail(QCoreApplication::translate(
                "Documents", "not an OpenDocument text: content.xml is missing"));
        case Kind::Spreadsheet:
            return fail(QCoreApplication::translate(
                "Documents", "not an OpenDocument spreadsheet: content.xml is missing"));
        case Kind::Presentation:
            return fail(QCoreApplication::translate(
                "Documents", "not an OpenDocument presentation: content.xml is missing"));
        }
    }
    if (!hasMember(QStringLiteral("META-INF/manifest.xml")))
        return true;
    const std::optional<QByteArray> manifest = readMember(QStringLiteral("META-INF/manifest.xml"));
    if (!manifest)
        return false;
    if (manifest->contains(":encryption-data"))
        return fail(QCoreApplication::translate("Documents", "the document is encrypted"));
    readChartFolders(QString::fromUtf8(*manifest));
    return true;
}

void OpenDocumentConverter::readChartFolders(const QString &manifest)
{
    chartFolders.clear();
    QRegularExpressionMatchIterator entries = chartEntry().globalMatch(manifest);
    while (entries.hasNext())
        chartFolders.insert(entries.next().captured(1));
}

bool OpenDocumentConverter::isChartPart(const QString &memberName) const
{
    const int slash = memberName.indexOf(QLatin1Char('/'));
    return slash > 0 && chartFolders.contains(memberName.left(slash + 1));
}

std::unique_ptr<DocumentConverter> OpenDocumentConverter::converterFor(const QString &memberName)
{
    if (textPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(
            direction(), isChartPart(memberName) ? chartText() : documentText());
    if (metadataPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), metadata());
    return nullptr;
}

} // namespace Documents
