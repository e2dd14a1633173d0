// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef XMLCONVERTER_H
#define XMLCONVERTER_H

#include "textconverter.h"
#include "xmlvocabulary.h"

#include <QVector>

#include <expat.h>

#include <functional>
#include <vector>

namespace Documents {

// XML read by Expat as it streams: the text that the vocabulary says a
// reader reads is converted (CDATA included), with the attributes it says
// people read, and every byte of markup, comments, processing instructions
// and the prolog is copied from the source, except the language tags,
// which switch script. An element with its:translate="no" keeps its content
// and attributes. Input that is not well-formed is an error.
class XmlConverter : public DocumentConverter
{
public:
    // The vocabulary is the one that the document's root element names.
    explicit XmlConverter(Direction direction);
    XmlConverter(Direction direction, const XmlVocabulary &vocabulary);
    ~XmlConverter() override;
    XmlConverter(const XmlConverter &) = delete;
    XmlConverter &operator=(const XmlConverter &) = delete;

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

    // Called with each formula the vocabulary names, as it reads, and the
    // place it stands in (empty where the vocabulary names none).
    using FormulaCheck = std::function<void(const QByteArray &place, const QByteArray &formula)>;
    void setFormulaCheck(FormulaCheck check) { formulaCheck = std::move(check); }

private:
    // A stretch of the source to be written differently: a start tag with
    // its language switched, or a piece of a run of text. What replaces it
    // lies in `replacements`, or for a piece in the converted run.
    struct Edit
    {
        qint64 start;
        qint64 end;
        int replacementStart;
        int replacementSize;
        bool isRunPiece;
    };

    static void XMLCALL onStartElement(void *self, const XML_Char *name,
                                       const XML_Char **attributes);
    static void XMLCALL onEndElement(void *self, const XML_Char *name);
    static void XMLCALL onText(void *self, const XML_Char *text, int length);
    static void XMLCALL onCdataEdge(void *self);
    static void XMLCALL onOther(void *self, const XML_Char *data, int length);
    static void XMLCALL onDeclaration(void *self, const XML_Char *version, const XML_Char *encoding,
                                      int standalone);
    static void XMLCALL onDoctype(void *self, const XML_Char *name, const XML_Char *systemId,
                                  const XML_Char *publicId, int hasInternalSubset);

    bool parse(const char *data, int size, bool isFinal, QByteArray &out);
    void startElement(const XML_Char *name, const XML_Char **attributes);
    void endElement(const XML_Char *name);
    void takeText(const XML_Char *decoded, int decodedLength);
    void takeConvertedText(qint64 start, int length);
    void takeHeaderFooterText(qint64 start, int length, const XML_Char *decoded);
    bool isHeaderFooterCode(char character);
    void notePlace(const XML_Char *name, const XML_Char **attributes);
    void chooseVocabulary(const QByteArray &elementNamespace, const XML_Char *name);
    void bindNamespaces(const XML_Char **attributes);
    QByteArray namespaceOf(const char *name) const;
    XmlVocabulary::Protection protectionOf(const XmlVocabulary &current,
                                           const XML_Char **attributes) const;
    void editStartTag(const XmlVocabulary &current, const char *name, const XML_Char **attributes,
                      bool readsAttributes);
    void streamText(qint64 start, int length);
    void joinText(qint64 start, int length);
    void finishText();
    void convertRun();
    void addEdit(qint64 start, qint64 end, const char *replacement, int size);
    void writeEdits();
    void copySourceUpTo(qint64 position);
    const char *sourceAt(qint64 position) const;

    Direction direction;
    // The document's vocabulary, chosen at its root unless it was given.
    const XmlVocabulary *vocabulary;
    bool picksVocabulary;
    bool resolvesNamespaces;
    QByteArray publicIdentifier;
    XML_Parser parser;
    TextConverter text;
    TextConverter attributeText;
    // The source from the first byte not yet written on.
    QByteArray source;
    qint64 sourceStart = 0;
    qint64 written = 0;
    QByteArray *output = nullptr;
    struct OpenElement
    {
        // The vocabulary of its namespace where one is embedded in another.
        const XmlVocabulary *vocabulary;
        const XmlVocabulary::Element *element; // nullptr for one that only inherits
        XmlVocabulary::Text text; // never Inherit
        // In an element whose language is not Serbian: its text and its
        // language tags stay.
        bool isForeign;
        // Inside translate="no" and the like: its text and attributes stay.
        bool isProtected;
        // Outside the elements that the vocabulary keeps whole (style,
        // code): its attributes that people read convert, even where the
        // text is not read (an SVG's aria-label).
        bool isInKeptElement;

        XmlVocabulary::Text role() const
        {
            return isForeign || isProtected ? XmlVocabulary::Text::Keep : text;
        }
    };
    QVector<OpenElement> openElements;
    struct NamespaceBinding
    {
        QByteArray prefix;
        QByteArray uri;
        int depth;
    };
    std::vector<NamespaceBinding> namespaceBindings;
    // The edits not yet written, in the source's order, and the text of
    // the run that the pieces among them make.
    std::vector<Edit> edits;
    QByteArray replacements;
    QByteArray run;
    std::vector<int> runCuts;
    QByteArray convertedRun;
    std::vector<int> convertedCuts;
    QByteArray rewrittenTag;
    // Where the text of the language tag element now open lies.
    qint64 languageTagStart = -1;
    qint64 languageTagEnd = -1;
    // Where a header's or footer's code stands, as it reads character by
    // character: after an &, in a font's name, its size or a colour.
    enum class CodeState : quint8 { Text, Ampersand, FontName, FontSize, Colour };
    CodeState codeState = CodeState::Text;
    int colourLeft = 0;
    FormulaCheck formulaCheck;
    QByteArray place;
    QByteArray formula;
    QString unsupportedEncoding;
    bool failed = false;
};

} // namespace Documents

#endif // XMLCONVERTER_H
