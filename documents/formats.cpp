// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats.h"

#include "docxconverter.h"
#include "epubconverter.h"
#include "htmlconverter.h"
#include "latexconverter.h"
#include "markdownconverter.h"
#include "opendocumentconverter.h"
#include "parallelconverter.h"
#include "plaintextconverter.h"
#include "poconverter.h"
#include "pptxconverter.h"
#include "subtitleconverters.h"
#include "textconverter.h"
#include "xlsxconverter.h"
#include "xmlconverter.h"

#include <QFileInfo>

#include <cstddef>

namespace Documents {

namespace {

// A format by a name: its own, or a file name's extension.
struct Spelling
{
    // Lower case, without a dot: findSpelling() compares exactly, so an entry with a capital would
    // never match a file's extension.
    const char *text;
    Format format;
};

// One name for each format, in the order in which formatNames() lists them. A format without an
// entry here cannot be found by formatNamed().
constexpr Spelling names[] = {
    { "text", Format::Text }, { "po", Format::Po },     { "html", Format::Html },
    { "xml", Format::Xml },   { "srt", Format::Srt },   { "vtt", Format::Vtt },
    { "ass", Format::Ass },   { "sub", Format::Sub },   { "md", Format::Markdown },
    { "tex", Format::Latex }, { "docx", Format::Docx }, { "xlsx", Format::Xlsx },
    { "pptx", Format::Pptx }, { "odt", Format::Odt },   { "ods", Format::Ods },
    { "odp", Format::Odp },   { "epub", Format::Epub },
};

// Templates and macro-enabled files are the same zip of the same parts.
constexpr Spelling extensions[] = {
    { "po", Format::Po },     { "pot", Format::Po },      { "html", Format::Html },
    { "htm", Format::Html },  { "xhtml", Format::Xml },   { "xml", Format::Xml },
    { "svg", Format::Xml },   { "page", Format::Xml },    { "ts", Format::Xml },
    { "xlf", Format::Xml },   { "xliff", Format::Xml },   { "srt", Format::Srt },
    { "vtt", Format::Vtt },   { "ass", Format::Ass },     { "ssa", Format::Ass },
    { "sub", Format::Sub },   { "md", Format::Markdown }, { "markdown", Format::Markdown },
    { "tex", Format::Latex }, { "ltx", Format::Latex },   { "docx", Format::Docx },
    { "xlsx", Format::Xlsx }, { "xlsm", Format::Xlsx },   { "xltx", Format::Xlsx },
    { "pptx", Format::Pptx }, { "pptm", Format::Pptx },   { "potx", Format::Pptx },
    { "odt", Format::Odt },   { "ods", Format::Ods },     { "ots", Format::Ods },
    { "odp", Format::Odp },   { "otp", Format::Odp },     { "epub", Format::Epub },
    { "txt", Format::Text },
};

// The table's length is deduced from the array, so both tables share this search. The first match
// wins, and an empty text matches no entry.
template<std::size_t count>
std::optional<Format> findSpelling(const Spelling (&table)[count], const QString &text)
{
    for (const Spelling &entry : table) {
        if (text == QLatin1String(entry.text))
            return entry.format;
    }
    return std::nullopt;
}

} // namespace

QStringList formatNames()
{
    QStringList list;
    for (const Spelling &entry : names)
        list << QString::fromLatin1(entry.text);
    return list;
}

// The name is taken as given, case included: "html" is found, while "HTML" gives nullopt. File
// extensions are put in lower case first; names are not.
std::optional<Format> formatNamed(const QString &name)
{
    return findSpelling(names, name);
}

// Only what follows the last dot counts: "report.final.HTM" gives "htm" and so Html. A name with
// no extension, or an unlisted one, falls back to Text, and hasKnownExtension() tells that
// fallback from a real .txt.
Format formatOfFile(const QString &fileName)
{
    return findSpelling(extensions, QFileInfo(fileName).suffix().toLower()).value_or(Format::Text);
}

// Several extensions may stand for one format, so this list is longer than formatNames() and its
// entries are not all names that formatNamed() accepts, "htm" for one.
QStringList fileExtensions()
{
    QStringList list;
    for (const Spelling &entry : extensions)
        list << QString::fromLatin1(entry.text);
    return list;
}

// Does the same lookup as formatOfFile() without its fallback: "a.txt" and "a.log" are both Text
// there, but only the first is known here.
bool hasKnownExtension(const QString &fileName)
{
    return findSpelling(extensions, QFileInfo(fileName).suffix().toLower()).has_value();
}

// Html is not among them because HtmlConverter accepts any input: its feed() and finish() return
// true throughout.
bool canFail(Format format)
{
    return format == Format::Po || format == Format::Xml || format == Format::Latex;
}

bool isContainer(Format format)
{
    // The same seven formats get nullptr from createConverter() and a converter from
    // createContainerConverter(). A new container format must be added in all three places; the
    // default here would otherwise call it a stream without a compiler's warning.
    switch (format) {
    case Format::Docx:
    case Format::Xlsx:
    case Format::Pptx:
    case Format::Odt:
    case Format::Ods:
    case Format::Odp:
    case Format::Epub:
        return true;
    default:
        return false;
    }
}

// Gives a converter that works on decoded bytes; createDecodingConverter() puts the decoding in
// front. `keepsLatin` matters for Text alone, where it chooses between two classes.
std::unique_ptr<DocumentConverter> createConverter(Format format, Direction direction,
                                                   bool keepsLatin)
{
    // There is no default on purpose of the check it allows: compilers can warn when a new Format
    // has no case.
    switch (format) {
    case Format::Text:
        if (!keepsLatin)
            return std::make_unique<PlainTextConverter>(direction);
        return std::make_unique<TextConverter>(TextConverter::Options{ direction, false, false });
    case Format::Po:
        return std::make_unique<PoConverter>(direction);
    case Format::Html:
        return std::make_unique<HtmlConverter>(direction);
    case Format::Xml:
        return std::make_unique<XmlConverter>(direction);
    case Format::Srt:
        return std::make_unique<SrtConverter>(direction);
    case Format::Vtt:
        return std::make_unique<VttConverter>(direction);
    case Format::Ass:
        return std::make_unique<AssConverter>(direction);
    case Format::Sub:
        return std::make_unique<MicroDvdConverter>(direction);
    case Format::Markdown:
        return std::make_unique<MarkdownConverter>(direction);
    case Format::Latex:
        return std::make_unique<LatexConverter>(direction);
    case Format::Docx:
    case Format::Xlsx:
    case Format::Pptx:
    case Format::Odt:
    case Format::Ods:
    case Format::Odp:
    case Format::Epub:
        // Containers leave the switch for the nullptr below, so a caller should ask isContainer()
        // first.
        break;
    }
    return nullptr;
}

// The rule follows from the format, except for Text, where `keepsLatin` is looked at first and the
// source of the input only without it.
EncodingRule encodingRule(Format format, bool keepsLatin, bool isStandardInput)
{
    switch (format) {
    case Format::Text:
        if (keepsLatin)
            return EncodingRule::Detected;
        // For example, a text file converted without `keepsLatin` gets ByteOrderMark, and the same
        // text from a pipe gets AsTheyStand.
        return isStandardInput ? EncodingRule::AsTheyStand : EncodingRule::ByteOrderMark;
    case Format::Po:
        return EncodingRule::Po;
    case Format::Html:
        return EncodingRule::Html;
    case Format::Xml:
    case Format::Docx:
    case Format::Xlsx:
    case Format::Pptx:
    case Format::Odt:
    case Format::Ods:
    case Format::Odp:
    case Format::Epub:
        return EncodingRule::Xml;
    case Format::Srt:
    case Format::Ass:
    case Format::Sub:
        return EncodingRule::Subtitle;
    case Format::Vtt:
        return EncodingRule::Utf8;
    // A Markdown file declares no encoding; a LaTeX file in another than
    // UTF-8 declares it to inputenc, which a conversion to UTF-8 would leave
    // wrong, so it is refused.
    case Format::Markdown:
        return EncodingRule::Detected;
    case Format::Latex:
        return EncodingRule::Utf8;
    }
    // Each Format returns above, so this is reached only by a value outside the enumeration.
    return EncodingRule::AsTheyStand;
}

// Meant for stream formats. For a container on one thread createConverter() gives nullptr while
// the rule is Xml, so the result would be a DecodingConverter around nullptr rather than nullptr
// itself.
std::unique_ptr<DocumentConverter> createDecodingConverter(Format format, Direction direction,
                                                           bool keepsLatin, bool isStandardInput,
                                                           const Encodings &encodings,
                                                           int threadCount)
{
    // Threads are used only if more than one is allowed and the format can be cut.
    // ParallelConverter is not told `keepsLatin`, so canCut() has to take it into account
    // beforehand.
    std::unique_ptr<DocumentConverter> converter
        = threadCount > 1 && ParallelConverter::canCut(format, keepsLatin)
        ? std::make_unique<ParallelConverter>(format, direction, threadCount)
        : createConverter(format, direction, keepsLatin);
    const EncodingRule rule = encodingRule(format, keepsLatin, isStandardInput);
    // Only Text from standard input without `keepsLatin` has this rule. An encoding given for
    // either side still needs the decoder, even there.
    if (rule == EncodingRule::AsTheyStand && encodings.input.isEmpty()
        && encodings.output.isEmpty())
        return converter;
    // The decoder takes ownership of the converter, and the caller holds only the outer one.
    return std::make_unique<DecodingConverter>(std::move(converter), rule, encodings);
}

// The counterpart of createConverter(): stream formats get nullptr here.
std::unique_ptr<ContainerConverter> createContainerConverter(Format format, Direction direction)
{
    switch (format) {
    case Format::Docx:
        return std::make_unique<DocxConverter>(direction);
    case Format::Xlsx:
        return std::make_unique<XlsxConverter>(direction);
    case Format::Pptx:
        return std::make_unique<PptxConverter>(direction);
    // The three OpenDocument formats share one class, and the kind tells it which of them it
    // reads.
    case Format::Odt:
        return std::make_unique<OpenDocumentConverter>(OpenDocumentConverter::Kind::Text,
                                                       direction);
    case Format::Ods:
        return std::make_unique<OpenDocumentConverter>(OpenDocumentConverter::Kind::Spreadsheet,
                                                       direction);
    case Format::Odp:
        return std::make_unique<OpenDocumentConverter>(OpenDocumentConverter::Kind::Presentation,
                                                       direction);
    case Format::Epub:
        return std::make_unique<EpubConverter>(direction);
    default:
        return nullptr;
    }
}

} // namespace Documents
