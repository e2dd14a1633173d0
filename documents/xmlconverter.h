// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef XMLCONVERTER_H
#define XMLCONVERTER_H

#include "textconverter.h"

#include <QVector>

#include <expat.h>

namespace Documents {

// XML read by Expat as it streams: the text of elements (CDATA included) is
// converted, and every byte of markup, comments, processing instructions
// and the prolog is copied from the source. An element whose xml:lang is not
// Serbian keeps its text; xml:lang and lang switch script. Input that is not
// well-formed is an error.
class XmlConverter : public DocumentConverter
{
public:
    explicit XmlConverter(Direction direction);
    ~XmlConverter() override;
    XmlConverter(const XmlConverter &) = delete;
    XmlConverter &operator=(const XmlConverter &) = delete;

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    static void XMLCALL onStartElement(void *self, const XML_Char *name,
                                       const XML_Char **attributes);
    static void XMLCALL onEndElement(void *self, const XML_Char *name);
    static void XMLCALL onText(void *self, const XML_Char *text, int length);
    static void XMLCALL onCdataEdge(void *self);
    static void XMLCALL onOther(void *self, const XML_Char *data, int length);
    static void XMLCALL onDeclaration(void *self, const XML_Char *version, const XML_Char *encoding,
                                      int standalone);

    bool parse(const char *data, int size, bool isFinal, QByteArray &out);
    void startElement(const XML_Char **attributes);
    void takeText();
    void finishText();
    void copySourceUpTo(qint64 position);
    const char *sourceAt(qint64 position) const;

    Direction direction;
    XML_Parser parser;
    TextConverter text;
    // The source from the first byte not yet written on.
    QByteArray source;
    qint64 sourceStart = 0;
    qint64 written = 0;
    QByteArray *output = nullptr;
    QVector<bool> keptElements;
    QString unsupportedEncoding;
    bool failed = false;
};

} // namespace Documents

#endif // XMLCONVERTER_H
