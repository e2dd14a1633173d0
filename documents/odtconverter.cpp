// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "odtconverter.h"

#include "xmlconverter.h"

#include <QCoreApplication>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// Text lives in paragraphs and headings, their spans and links joining;
// a tab, a space element or a line break stands between words. Fields
// that show a person's or a file's name, and an annotation's author and
// date, stay.
const XmlVocabulary &documentText()
{
    // Built on the first call and shared by reference from then on, so it must stay unchanged once
    // converters hold it. The innermost entry decides: the text:p inside an office:annotation
    // converts although the annotation itself is Keep, which leaves its author and date alone. In
    // the same way a note's citation mark stays while its body converts. The list left empty is
    // the one for attributes that hold a whole language tag; here language and script are separate
    // attributes, so the last list pairs them, once each for Western, Asian and complex text.
    static const XmlVocabulary vocabulary(Text::Keep, true,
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
                                              { "svg:title", Text::Convert, true },
                                              { "svg:desc", Text::Convert, true },
                                          },
                                          {},
                                          {
                                              { "fo:language", "fo:script" },
                                              { "style:language-asian", "style:script-asian" },
                                              { "style:language-complex", "style:script-complex" },
                                          });
    return vocabulary;
}

// Used for meta.xml alone. Whatever is not listed falls to Text::Keep, so names such as dc:creator
// stay, while dc:language is handled as a language tag and not as prose.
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

} // namespace

OdtConverter::OdtConverter(Direction direction)
    : ContainerConverter(direction)
{
}

// An encrypted document's members are ciphertext that inflates to noise.
bool OdtConverter::inspect()
{
    // This comes first, so that an archive of another kind is refused for what it lacks before its
    // manifest is read.
    if (!hasMember(QStringLiteral("content.xml")))
        return fail(QCoreApplication::translate(
            "Documents", "not an OpenDocument text: content.xml is missing"));
    // Without a manifest nothing declares encryption, so the document is taken as plain.
    if (!hasMember(QStringLiteral("META-INF/manifest.xml")))
        return true;
    const std::optional<QByteArray> manifest = readMember(QStringLiteral("META-INF/manifest.xml"));
    // A manifest that is present but cannot be read stops the document, unlike one that is absent.
    if (!manifest)
        return false;
    // The raw bytes are searched without parsing the XML. The leading colon lets any namespace
    // prefix match, as in <manifest:encryption-data. One encrypted member is enough to refuse the
    // whole document.
    if (manifest->contains(":encryption-data"))
        return fail(QCoreApplication::translate("Documents", "the document is encrypted"));
    return true;
}

// Names are compared whole and with case, so a nested Object 1/content.xml gets no converter. Each
// call makes a new converter that the caller owns; only the vocabulary is shared.
std::unique_ptr<DocumentConverter> OdtConverter::converterFor(const QString &memberName) const
{
    // Headers and footers lie in styles.xml in the same paragraph elements as the body, so one
    // vocabulary serves both.
    if (memberName == QLatin1String("content.xml") || memberName == QLatin1String("styles.xml"))
        return std::make_unique<XmlConverter>(direction(), documentText());
    if (memberName == QLatin1String("meta.xml"))
        return std::make_unique<XmlConverter>(direction(), metadata());
    return nullptr;
}

} // namespace Documents
