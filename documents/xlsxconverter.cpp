// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xlsxconverter.h"

#include "expatpositions.h"
#include "officeopenxml.h"
#include "xmlconverter.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QVector>

#include <expat.h>

#include <cstring>
#include <optional>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// The functions here belong to no class whose tr() could give a context, so all messages are
// looked up under "Documents". Qt returns the text itself where no translation is found.
QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

// SpreadsheetML: a shared string, a sheet's inline string and a comment
// join their runs; a phonetic reading, a formula and a cached value stay.
// Excel, LibreOffice and openpyxl write these parts with no prefix.
const XmlVocabulary &spreadsheetText()
{
    // Built on the first call and alive until the program ends, so a converter may hold a
    // reference to it.
    static const XmlVocabulary vocabulary(Text::Keep, true,
                                          {
                                              { "si", Text::Inherit, true },
                                              { "is", Text::Inherit, true },
                                              { "c", Text::Inherit, true },
                                              { "comment", Text::Inherit, true },
                                              { "t", Text::Convert, false },
                                              { "rPh", Text::KeepWhole, true },
                                              { "f", Text::Formula, true },
                                              { "oddHeader", Text::HeaderFooter, true },
                                              { "evenHeader", Text::HeaderFooter, true },
                                              { "firstHeader", Text::HeaderFooter, true },
                                              { "oddFooter", Text::HeaderFooter, true },
                                              { "evenFooter", Text::HeaderFooter, true },
                                              { "firstFooter", Text::HeaderFooter, true },
                                          },
                                          {}, {}, { "c", "r" });
    return vocabulary;
}

// A threaded comment's text is plain; the people and their mentions stay.
const XmlVocabulary &threadedComments()
{
    static const XmlVocabulary vocabulary(Text::Keep, false, { { "text", Text::Convert, true } },
                                          {});
    return vocabulary;
}

// The name must end in .xml directly inside the folder: xl/worksheets/sheet1.xml matches, while
// xl/worksheets/_rels/sheet1.xml.rels fails on both counts.
const QRegularExpression &sheetPart()
{
    static const QRegularExpression part(
        QStringLiteral("^xl/(worksheets|chartsheets)/[^/]+\\.xml$"));
    return part;
}

// Excel and LibreOffice write a sheet's comments as xl/comments1.xml,
// openpyxl as xl/comments/comment1.xml.
const QRegularExpression &cellTextPart()
{
    static const QRegularExpression part(
        QStringLiteral("^xl/(sharedStrings|comments[^/]*|comments/[^/]+)\\.xml$"));
    return part;
}

// Of a diagram's parts, those whose names begin with data or drawing match, such as
// xl/diagrams/data1.xml; xl/diagrams/layout1.xml does not.
const QRegularExpression &drawingPart()
{
    static const QRegularExpression part(
        QStringLiteral("^xl/(drawings/[^/]+|diagrams/(data|drawing)[^/]*)\\.xml$"));
    return part;
}

// A chart's neighbours in the same folder, such as xl/charts/style1.xml and xl/charts/colors1.xml,
// do not match.
const QRegularExpression &chartPart()
{
    static const QRegularExpression part(QStringLiteral("^xl/charts/chart[^/]*\\.xml$"));
    return part;
}

// The attributes of the elements of one name in a small part, each by its
// name after any prefix: the sheets a workbook lists, its relationships.
using Attributes = QHash<QByteArray, QByteArray>;

// What readElement() gets through expat's user data pointer: the name to look for, without a
// prefix, and the matches so far in document order.
struct ElementReader
{
    const char *wanted;
    QVector<Attributes> found;
};

// The result points into the given string and lives no longer than it: "r:id" gives its tail "id",
// and "sheet" comes back as it is.
const char *localName(const char *name)
{
    const char *colon = std::strrchr(name, ':');
    return colon == nullptr ? name : colon + 1;
}

// Expat calls this at each start tag. Its strings are valid during the call alone, so the names
// and values are copied into byte arrays.
void XMLCALL readElement(void *state, const XML_Char *name, const XML_Char **attributes)
{
    auto *reader = static_cast<ElementReader *>(state);
    if (std::strcmp(localName(name), reader->wanted) != 0)
        return;
    Attributes values;
    // Expat gives names and values in turn, ended by a null name. A sheet's sheetId and r:id
    // become the keys "sheetId" and "id", so neither overwrites the other.
    for (int i = 0; attributes[i] != nullptr; i += 2)
        values.insert(localName(attributes[i]), attributes[i + 1]);
    reader->found.append(values);
}

// Gives the attributes of each element named `wanted`, at any depth, or nothing if the XML is
// malformed; elements met before the fault are then dropped. `error` is set on failure alone.
std::optional<QVector<Attributes>> readElements(const QByteArray &xml, const char *wanted,
                                                DocumentError &error)
{
    ElementReader reader{ wanted, {} };
    const XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &reader);
    XML_SetStartElementHandler(parser, readElement);
    // XML_TRUE says that this is the whole document, so a part that breaks off inside an element
    // fails instead of giving a short list.
    const bool isRead = XML_Parse(parser, xml.constData(), xml.size(), XML_TRUE) == XML_STATUS_OK;
    // The position and the reason live in the parser, so they must be read before it is freed.
    if (!isRead)
        error = { currentLine(parser), currentColumn(parser) + 1,
                  QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))) };
    XML_ParserFree(parser);
    return isRead ? std::optional<QVector<Attributes>>(reader.found) : std::nullopt;
}

// The string literals of a formula ("Novi Sad", "" for a quote in one);
// a sheet's name in single quotes is not one.
QVector<QByteArray> stringLiterals(const QByteArray &formula)
{
    QVector<QByteArray> literals;
    for (int at = 0; at < formula.size(); ++at) {
        const char quote = formula[at];
        // Names in single quotes are read through as well, though not gathered: a double quote
        // inside a sheet's name would otherwise open a literal.
        if (quote != '"' && quote != '\'')
            continue;
        QByteArray literal;
        for (++at; at < formula.size(); ++at) {
            // A quote closes the literal unless the same quote follows it. In "a""b" the second
            // quote is followed by a third, so one of the two is skipped and the literal is a"b. A
            // literal left open runs to the formula's end.
            if (formula[at] == quote && (at + 1 == formula.size() || formula[at + 1] != quote))
                break;
            if (formula[at] == quote)
                ++at;
            literal += formula[at];
        }
        if (quote == '"')
            literals.append(literal);
    }
    return literals;
}

} // namespace

// Literals are converted as plain text without escapes: a backslash in one is an ordinary
// character. One converter serves all formulas, so its buffers are used again.
XlsxConverter::XlsxConverter(Direction direction)
    : ContainerConverter(direction)
    , literalText(TextConverter::Options{ direction, false, false })
{
}

// The sheet names read here are what converterFor() later puts into formula warnings, so this has
// to run before it.
bool XlsxConverter::inspect()
{
    if (!hasMember(QStringLiteral("xl/workbook.xml")))
        return fail(tr("not an Excel workbook: xl/workbook.xml is missing"));
    return readSheetNames();
}

// The workbook names its sheets and the relationships say which member
// holds each.
bool XlsxConverter::readSheetNames()
{
    sheetNames.clear();
    const QString workbookName = QStringLiteral("xl/workbook.xml");
    const QString relationshipsName = QStringLiteral("xl/_rels/workbook.xml.rels");
    // A workbook without relationships is still accepted; its warnings then name a sheet by its
    // member path.
    if (!hasMember(relationshipsName))
        return true;
    const std::optional<QByteArray> workbook = readMember(workbookName);
    const std::optional<QByteArray> relationships
        = workbook ? readMember(relationshipsName) : std::nullopt;
    if (!relationships)
        return false;
    DocumentError error;
    // Holds `error` by reference, so it reports what the latest readElements() call stored there.
    const auto failWith = [this, &error](const QString &member) {
        return fail(tr("%1:%2:%3: %4")
                        .arg(member, QString::number(error.line), QString::number(error.column),
                             error.reason));
    };
    const std::optional<QVector<Attributes>> sheets = readElements(*workbook, "sheet", error);
    if (!sheets)
        return failWith(workbookName);
    const std::optional<QVector<Attributes>> targets
        = readElements(*relationships, "Relationship", error);
    if (!targets)
        return failWith(relationshipsName);
    QHash<QByteArray, QByteArray> targetById;
    for (const Attributes &relationship : *targets)
        targetById.insert(relationship.value("Id"), relationship.value("Target"));
    // The sheet's r:id is the key to its relationship: with r:id="rId1", the target of the
    // relationship whose Id is rId1 is the sheet's member. A sheet whose id leads to no target is
    // passed over.
    for (const Attributes &sheet : *sheets) {
        const QByteArray target = targetById.value(sheet.value("id"));
        if (target.isEmpty())
            continue;
        // A target with a leading slash counts from the package's root, others from the workbook's
        // folder: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
        // "xl/worksheets/sheet1.xml", the form in which converterFor() gets its names.
        const QString member = target.startsWith('/')
            ? QString::fromUtf8(target.mid(1))
            : QStringLiteral("xl/") + QString::fromUtf8(target);
        sheetNames.insert(member, QString::fromUtf8(sheet.value("name")));
    }
    return true;
}

// The patterns are tried in turn and the first match decides. Sheets alone get a formula check.
std::unique_ptr<DocumentConverter> XlsxConverter::converterFor(const QString &memberName)
{
    if (sheetPart().match(memberName).hasMatch()) {
        auto converter = std::make_unique<XmlConverter>(direction(), spreadsheetText());
        const QString sheet = sheetNames.value(memberName, memberName);
        // The check keeps its own copy of the sheet's name, which outlives this call, but a bare
        // pointer to this object, so the returned converter must not be used after it is gone.
        converter->setFormulaCheck(
            [this, sheet](const QByteArray &place, const QByteArray &formula) {
                checkFormula(sheet, place, formula);
            });
        return converter;
    }
    if (cellTextPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), spreadsheetText());
    if (memberName.startsWith(QLatin1String("xl/threadedComments/")))
        return std::make_unique<XmlConverter>(direction(), threadedComments());
    if (drawingPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), drawingText());
    if (chartPart().match(memberName).hasMatch())
        return std::make_unique<XmlConverter>(direction(), chartText());
    if (memberName == QLatin1String("docProps/core.xml"))
        return std::make_unique<XmlConverter>(direction(), coreProperties());
    // Parts such as xl/workbook.xml and xl/styles.xml match none of the cases and end here.
    return nullptr;
}

// The literal a formula compares with a cell stays as it was written; the
// cell, converted, may no longer match it.
void XlsxConverter::checkFormula(const QString &sheet, const QByteArray &place,
                                 const QByteArray &formula)
{
    for (const QByteArray &literal : stringLiterals(formula)) {
        // convertWhole() appends, so each literal needs an empty buffer of its own for the
        // comparison below.
        QByteArray converted;
        literalText.convertWhole(literal.constData(), literal.size(), converted);
        // A literal that conversion leaves alone, such as one already in the target script, gives
        // no warning. In =IF(A1="Novi Sad",1,0) the literal becomes Cyrillic, differs, and is
        // reported.
        if (converted == literal)
            continue;
        const QString warning = direction() == Direction::LatinToCyrillic
            ? tr("%1!%2: the formula compares Latin text \"%3\"")
            : tr("%1!%2: the formula compares Cyrillic text \"%3\"");
        // The three values go in by one arg() call, so a literal that itself contains "%1" is not
        // taken for a place marker.
        warn(warning.arg(sheet, QString::fromUtf8(place), QString::fromUtf8(literal)));
        // One warning a formula is enough, so the literals after the first that changes are not
        // looked at.
        return;
    }
}

} // namespace Documents
