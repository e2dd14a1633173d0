// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmlconverter.h"

#include "languagetags.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Documents {

namespace {

// The start tag with its xml:lang and lang values switched, all else as
// written.
QByteArray switchLanguageAttributes(const QByteArray &tag, Direction direction)
{
    static const QRegularExpression attribute(
        QStringLiteral("(\\s(?:xml:)?lang\\s*=\\s*)([\"'])([^\"']*)\\2"));
    const QString text = QString::fromUtf8(tag);
    QByteArray result;
    int copied = 0;
    for (QRegularExpressionMatchIterator it = attribute.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(copied, match.capturedStart(3) - copied).toUtf8();
        result += switchedLanguageTag(match.captured(3).toUtf8(), direction);
        copied = match.capturedEnd(3);
    }
    result += text.mid(copied).toUtf8();
    return result;
}

} // namespace

XmlConverter::XmlConverter(Direction conversionDirection)
    : direction(conversionDirection)
    , parser(XML_ParserCreate("UTF-8"))
    , text(TextConverter::Options::forMarkup(conversionDirection))
{
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, onStartElement, onEndElement);
    XML_SetCharacterDataHandler(parser, onText);
    XML_SetCdataSectionHandler(parser, onCdataEdge, onCdataEdge);
    XML_SetXmlDeclHandler(parser, onDeclaration);
    // A default handler keeps Expat from expanding internal entities: their
    // references are copied as written, like all other markup.
    XML_SetDefaultHandler(parser, onOther);
}

XmlConverter::~XmlConverter()
{
    XML_ParserFree(parser);
}

bool XmlConverter::feed(const char *data, int size, QByteArray &out)
{
    return parse(data, size, false, out);
}

bool XmlConverter::finish(QByteArray &out)
{
    if (!parse(nullptr, 0, true, out))
        return false;
    output = &out;
    finishText();
    copySourceUpTo(sourceStart + source.size());
    output = nullptr;
    return true;
}

bool XmlConverter::parse(const char *data, int size, bool isFinal, QByteArray &out)
{
    if (failed)
        return false;
    source.append(data, size);
    output = &out;
    const XML_Status status = XML_Parse(parser, data, size, isFinal);
    output = nullptr;
    if (status != XML_STATUS_OK || !unsupportedEncoding.isEmpty()) {
        failed = true;
        const QString reason = unsupportedEncoding.isEmpty()
            ? QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser)))
            : QCoreApplication::translate("Documents", "encoding %1 is not UTF-8")
                  .arg(unsupportedEncoding);
        return fail(qint64(XML_GetCurrentLineNumber(parser)),
                    qint64(XML_GetCurrentColumnNumber(parser)) + 1, reason);
    }
    source.remove(0, int(written - sourceStart));
    sourceStart = written;
    return true;
}

const char *XmlConverter::sourceAt(qint64 position) const
{
    return source.constData() + (position - sourceStart);
}

void XmlConverter::copySourceUpTo(qint64 position)
{
    if (position > written) {
        output->append(sourceAt(written), int(position - written));
        written = position;
    }
}

void XmlConverter::finishText()
{
    text.finish(*output);
}

void XMLCALL XmlConverter::onStartElement(void *self, const XML_Char *, const XML_Char **attributes)
{
    static_cast<XmlConverter *>(self)->startElement(attributes);
}

void XmlConverter::startElement(const XML_Char **attributes)
{
    finishText();
    bool isKept = !keptElements.isEmpty() && keptElements.last();
    bool hasLanguage = false;
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (isLanguageAttribute(attributes[i])) {
            hasLanguage = true;
            isKept = isKept || !isSerbianTag(QByteArray(attributes[i + 1]));
        }
    }
    keptElements.append(isKept);
    if (!hasLanguage || isKept)
        return;
    const qint64 start = XML_GetCurrentByteIndex(parser);
    const int length = XML_GetCurrentByteCount(parser);
    if (start < written || length <= 0)
        return;
    copySourceUpTo(start);
    *output += switchLanguageAttributes(QByteArray(sourceAt(start), length), direction);
    written = start + length;
}

void XMLCALL XmlConverter::onEndElement(void *self, const XML_Char *)
{
    auto *converter = static_cast<XmlConverter *>(self);
    converter->finishText();
    converter->keptElements.removeLast();
}

void XMLCALL XmlConverter::onText(void *self, const XML_Char *, int)
{
    static_cast<XmlConverter *>(self)->takeText();
}

// The text's own bytes, references as written, go through the conversion;
// its pieces that follow each other are one text, so pairs form across them.
void XmlConverter::takeText()
{
    if (!keptElements.isEmpty() && keptElements.last())
        return;
    const qint64 start = XML_GetCurrentByteIndex(parser);
    const int length = XML_GetCurrentByteCount(parser);
    if (start < written || length <= 0)
        return;
    if (start > written) {
        finishText();
        copySourceUpTo(start);
    }
    text.feed(sourceAt(start), length, *output);
    written = start + length;
}

void XMLCALL XmlConverter::onCdataEdge(void *self)
{
    static_cast<XmlConverter *>(self)->finishText();
}

void XMLCALL XmlConverter::onOther(void *self, const XML_Char *, int)
{
    static_cast<XmlConverter *>(self)->finishText();
}

void XMLCALL XmlConverter::onDeclaration(void *self, const XML_Char *, const XML_Char *encoding,
                                         int)
{
    auto *converter = static_cast<XmlConverter *>(self);
    const QByteArray name = QByteArray(encoding).toLower();
    if (encoding != nullptr && name != "utf-8" && name != "utf8" && name != "us-ascii") {
        converter->unsupportedEncoding = QString::fromUtf8(encoding);
        XML_StopParser(converter->parser, XML_FALSE);
    }
}

} // namespace Documents
