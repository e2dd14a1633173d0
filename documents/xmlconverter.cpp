// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmlconverter.h"

#include "documentvocabularies.h"
#include "expatpositions.h"
#include "languagetags.h"
#include "lettermap.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// XML's white space, the S of its grammar.
bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The start tag, as Expat found it well-formed, with the values of the
// attributes named changed, those added written after the ones they
// follow, the values that `convertValue` converts converted (it gives
// false for the others), and all else as written.
template<typename ValueConversion>
void rewriteAttributes(const char *tag, int size, const XmlVocabulary::AttributeValues &values,
                       ValueConversion convertValue, QByteArray &out)
{
    const char *const end = tag + size;
    const char *at = tag + 1;
    // The scan starts after the < and skips the element's name, so that the loop below begins at
    // the white space before the first attribute.
    while (at != end && !isXmlSpace(*at) && *at != '>' && *at != '/')
        ++at;
    // The first byte of the tag not yet written out. Each change appends from here to where it
    // begins and then moves this on, so bytes that no change touches come out as written.
    const char *copied = tag;
    for (;;) {
        while (at != end && isXmlSpace(*at))
            ++at;
        const char *const name = at;
        while (at != end && !isXmlSpace(*at) && *at != '=' && *at != '>' && *at != '/')
            ++at;
        // No name here means that the scan stands at the tag's closing / or >, so no attributes
        // are left.
        if (at == name)
            break;
        // This shares the tag's bytes and does not end in a NUL there, so it serves for
        // comparisons by size but not as a C string.
        const QByteArray attribute = QByteArray::fromRawData(name, int(at - name));
        while (at != end && *at != '"' && *at != '\'')
            ++at;
        if (at == end)
            break;
        const char quote = *at++;
        const char *const value = at;
        while (at != end && *at != quote)
            ++at;
        bool isChanged = false;
        for (const XmlVocabulary::AttributeChange &change : values) {
            // An empty insertedAfter marks a change to the value of an attribute already in the
            // tag; any other names the attribute that a new one follows.
            if (change.insertedAfter.isEmpty() && change.name == attribute) {
                out.append(copied, int(value - copied));
                out += change.value;
                copied = at;
                isChanged = true;
                break;
            }
        }
        // The conversion appends straight to the output, so what stands before the value must go
        // in first. If the value is not converted, the resize takes that back, and since `copied`
        // has not moved, the same bytes are written later.
        if (!isChanged) {
            const int before = out.size();
            out.append(copied, int(value - copied));
            if (convertValue(attribute, value, int(at - value), out))
                copied = at;
            else
                out.resize(before);
        }
        // Past the closing quote, so that an added attribute lands after the whole of the one it
        // follows.
        if (at != end)
            ++at;
        for (const XmlVocabulary::AttributeChange &change : values) {
            if (change.insertedAfter == attribute) {
                out.append(copied, int(at - copied));
                copied = at;
                // The new attribute takes the quotes of the one before it: after a='x' it is
                // written as b='y'. Several that follow the same attribute come out in the order
                // of `values`.
                out += ' ' + change.name + '=' + quote + change.value + quote;
            }
        }
    }
    out.append(copied, int(end - copied));
}

bool isAllWhiteSpace(const char *data, int size)
{
    return std::all_of(data, data + size, isXmlSpace);
}

// Whether the two UTF-16 units are the Latin side of one entry of the letter map. The comparison
// is exact, so a pair counts in just the cases that the map lists.
bool formsPair(char16_t first, char16_t second)
{
    for (const Transliteration::Letter &letter : Transliteration::letterMap) {
        if (letter.latin.size() == 2 && letter.latin[0] == first && letter.latin[1] == second)
            return true;
    }
    return false;
}

// The letter of the UTF-8 text that ends, or starts, at a position.
QString letterBefore(const QByteArray &text, int position)
{
    // Steps back over UTF-8's continuation bytes (10xxxxxx) to the lead byte. After š, which is C5
    // A1, it passes A1 and stops at C5, giving two bytes. The position must be greater than 0.
    int start = position - 1;
    while (start > 0 && position - start < 4 && (uchar(text[start]) & 0xc0) == 0x80)
        --start;
    return QString::fromUtf8(text.constData() + start, position - start);
}

int letterLength(const QByteArray &text, int position)
{
    // The lead byte tells the length: C5 lies below E0, so š takes 2 bytes. The minimum keeps the
    // length inside the text where a sequence is cut short.
    const auto lead = uchar(text[position]);
    const int length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return qMin(length, text.size() - position);
}

// A pair that a cut splits (l in one run, j in the next) forms in the
// piece where it starts: the cut moves past its second letter.
void movePastPairs(const QByteArray &text, std::vector<int> &cuts)
{
    for (int &cut : cuts) {
        // A cut at either end of the text has no letter on one of its sides, so it cannot split a
        // pair.
        if (cut <= 0 || cut >= text.size())
            continue;
        const int length = letterLength(text, cut);
        const QString before = letterBefore(text, cut);
        const QString after = QString::fromUtf8(text.constData() + cut, length);
        // With runs "l" and "jubav" the text is "ljubav" with a cut at 1. The letters around it
        // form a pair, so the cut moves to 2 and the first piece holds "lj", the second "ubav". A
        // piece may become empty this way. Letters that take two UTF-16 units are passed over.
        if (before.size() == 1 && after.size() == 1
            && formsPair(before[0].unicode(), after[0].unicode()))
            cut += length;
    }
}

} // namespace

// The plain vocabulary holds the place until the root element is read. Choosing then needs the
// root's namespace and the doctype's public identifier, so both are gathered from the start.
XmlConverter::XmlConverter(Direction conversionDirection)
    : XmlConverter(conversionDirection, XmlVocabulary::plain())
{
    picksVocabulary = true;
    resolvesNamespaces = true;
    XML_SetStartDoctypeDeclHandler(parser, onDoctype);
}

XmlConverter::XmlConverter(Direction conversionDirection, const XmlVocabulary &elementVocabulary)
    : direction(conversionDirection)
    , vocabulary(&elementVocabulary)
    , picksVocabulary(false)
    , resolvesNamespaces(!elementVocabulary.namespaceUri().isEmpty())
    , parser(XML_ParserCreate("UTF-8"))
    , text(TextConverter::Options::forMarkup(conversionDirection))
    , attributeText(TextConverter::Options::forMarkup(conversionDirection))
{
    // Expat hands this pointer back to the static handlers, so the object must stay at its address
    // as long as the parser lives; that is one reason why it cannot be copied.
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, onStartElement, onEndElement);
    XML_SetCharacterDataHandler(parser, onText);
    // Both edges of a CDATA section end the pending text, so its delimiters are copied as markup
    // and no letter pair forms across them.
    XML_SetCdataSectionHandler(parser, onCdataEdge, onCdataEdge);
    // The parser is created with UTF-8, which overrides the encoding that a document declares, so
    // the declaration needs its own check.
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
    // The final call brings no bytes, but it is where Expat reports a document that ends too
    // early, such as one with an element left open.
    if (!parse(nullptr, 0, true, out))
        return false;
    // parse() has cleared the output, and the steps below still write to it: first the text that
    // waits, then the source after it, such as the last end tags.
    output = &out;
    finishText();
    copySourceUpTo(sourceStart + source.size());
    output = nullptr;
    return true;
}

bool XmlConverter::parse(const char *data, int size, bool isFinal, QByteArray &out)
{
    // After an error each later call fails at once, without a second message.
    if (failed)
        return false;
    // The bytes must be in `source` before Expat sees them, because the handlers that run inside
    // XML_Parse read the text and tags from there by position.
    source.append(data, size);
    output = &out;
    const XML_Status status = XML_Parse(parser, data, size, isFinal);
    output = nullptr;
    // A refused encoding stops the parser, which also gives an error status. Its own reason goes
    // first, since Expat would only say that parsing was aborted.
    if (status != XML_STATUS_OK || !unsupportedEncoding.isEmpty()) {
        failed = true;
        const QString reason = unsupportedEncoding.isEmpty()
            ? QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser)))
            : QCoreApplication::translate("Documents", "encoding %1 is not UTF-8")
                  .arg(unsupportedEncoding);
        // Expat counts columns from 0, the message from 1.
        return fail(currentLine(parser), currentColumn(parser) + 1, reason);
    }
    // Positions count from the start of the document, while `source` keeps just the bytes from
    // `written` on. With sourceStart at 1000 and written at 1200, 200 bytes go and sourceStart
    // becomes 1200. What stays is markup not yet copied, a waiting run or a tag split between two
    // calls.
    source.remove(0, int(written - sourceStart));
    sourceStart = written;
    return true;
}

// The position must not lie before sourceStart, and the pointer holds only until `source` next
// changes.
const char *XmlConverter::sourceAt(qint64 position) const
{
    return source.constData() + (position - sourceStart);
}

void XmlConverter::copySourceUpTo(qint64 position)
{
    // A position already passed writes nothing, so a caller need not check whether there is a gap.
    if (position > written) {
        output->append(sourceAt(written), int(position - written));
        written = position;
    }
}

void XMLCALL XmlConverter::onStartElement(void *self, const XML_Char *name,
                                          const XML_Char **attributes)
{
    static_cast<XmlConverter *>(self)->startElement(name, attributes);
}

void XmlConverter::startElement(const XML_Char *name, const XML_Char **attributes)
{
    // The element's own xmlns attributes apply to its own name too, so they are bound before the
    // name is looked up.
    if (resolvesNamespaces)
        bindNamespaces(attributes);
    const QByteArray elementNamespace = resolvesNamespaces ? namespaceOf(name) : QByteArray();
    if (openElements.isEmpty() && picksVocabulary)
        chooseVocabulary(elementNamespace, name);
    // This points into the stack, so it must not be used after the append below, which may move
    // the elements.
    const OpenElement *parent = openElements.isEmpty() ? nullptr : &openElements.last();
    OpenElement open = parent == nullptr
        ? OpenElement{ vocabulary, nullptr, vocabulary->rootText(), false, false, false }
        : OpenElement{ parent->vocabulary,  nullptr,
                       parent->text,        parent->isForeign,
                       parent->isProtected, parent->isInKeptElement };
    const XmlVocabulary *embedded = embeddedVocabulary(elementNamespace);
    // Entering an embedded vocabulary starts again from that vocabulary's root text, but the
    // states of foreign, protected and kept content still come from the parent.
    if (embedded != nullptr && embedded != open.vocabulary) {
        open.vocabulary = embedded;
        open.text = embedded->rootText();
    }
    const XmlVocabulary &current = *open.vocabulary;
    // An element of the vocabulary's own namespace by its local name,
    // whatever its prefix; any other as written.
    const char *colon = std::strchr(name, ':');
    const char *known = colon != nullptr && !current.namespaceUri().isEmpty()
            && elementNamespace == current.namespaceUri()
        ? colon + 1
        : name;
    open.element = current.find(known);
    // The waiting text ends before this tag is edited, so that it is written ahead of the tag.
    // Where runs are joined, an element that does not separate leaves the run open, and a word
    // split by such tags converts as one. The document's vocabulary decides this, even inside an
    // embedded one.
    if (!vocabulary->joinsRuns() || (open.element != nullptr && open.element->separates))
        finishText();
    // KeepWhole holds for all descendants of the same vocabulary, whatever their own role. Plain
    // Keep gives way to a descendant that names another role, which also clears isInKeptElement.
    if (open.element != nullptr && open.element->text != Text::Inherit
        && open.text != Text::KeepWhole) {
        open.text = open.element->text;
        open.isInKeptElement = open.text == Text::Keep || open.text == Text::KeepWhole;
    }
    // An element's own tags switch where they are Serbian, beside another
    // language's (w:lang w:val="sr-Latn-RS" w:eastAsia="zh-CN"); inside
    // another language's element nothing does.
    const bool isInForeign = open.isForeign;
    open.isForeign = open.isForeign || current.namesOtherLanguage(known, attributes);
    const XmlVocabulary::Protection protection = protectionOf(current, attributes);
    // An element that says nothing keeps its parent's state, so a "yes" inside a "no" converts
    // again until it closes.
    if (protection != XmlVocabulary::Protection::Inherit)
        open.isProtected = protection == XmlVocabulary::Protection::Keep;
    if (!isInForeign)
        editStartTag(current, known, attributes,
                     !open.isForeign && !open.isProtected && !open.isInKeptElement);
    openElements.append(open);
    notePlace(name, attributes);
    // The role is Keep in foreign or protected content, so these states are reset just for
    // elements whose text will be read in that role.
    switch (open.role()) {
    case Text::LanguageTag:
        languageTagStart = languageTagEnd = -1;
        break;
    case Text::HeaderFooter:
        codeState = CodeState::Text;
        break;
    case Text::Formula:
        formula.resize(0);
        break;
    default:
        break;
    }
}

void XmlConverter::notePlace(const XML_Char *name, const XML_Char **attributes)
{
    const XmlVocabulary::PlaceAttribute &where = vocabulary->placeAttribute();
    if (where.element == nullptr || std::strcmp(name, where.element) != 0)
        return;
    // Emptied first, so that an element without the attribute does not pass on the place of the
    // one before. The place then holds until the next such element starts, and a formula inside
    // takes it from here.
    place.resize(0);
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (std::strcmp(attributes[i], where.attribute) == 0)
            place = attributes[i + 1];
    }
}

// The root names the vocabulary, and the text converter reads its escapes.
void XmlConverter::chooseVocabulary(const QByteArray &elementNamespace, const XML_Char *name)
{
    vocabulary = &vocabularyOfRoot(elementNamespace, name, publicIdentifier);
    TextConverter::Options options = TextConverter::Options::forMarkup(direction);
    options.hasEscapes = vocabulary->hasEscapes();
    text = TextConverter(options);
    attributeText = TextConverter(options);
}

void XmlConverter::bindNamespaces(const XML_Char **attributes)
{
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        const char *attribute = attributes[i];
        // Takes xmlns and xmlns:prefix, but not a name that merely begins with those letters.
        if (std::strncmp(attribute, "xmlns", 5) != 0 || (attribute[5] != 0 && attribute[5] != ':'))
            continue;
        const QByteArray prefix(attribute[5] == ':' ? attribute + 6 : "");
        // The depth is the number of elements open before this one: 0 for the root, 1 for its
        // children. endElement() relies on that to drop the bindings.
        namespaceBindings.push_back({ prefix, QByteArray(attributes[i + 1]), openElements.size() });
    }
}

// The namespace of a name as written, with its prefix or the default one.
QByteArray XmlConverter::namespaceOf(const char *name) const
{
    const char *colon = std::strchr(name, ':');
    const QByteArray prefix
        = QByteArray::fromRawData(name, colon == nullptr ? 0 : int(colon - name));
    // The prefix xml is bound without any declaration.
    if (prefix.size() == 3 && std::memcmp(name, "xml", 3) == 0)
        return QByteArrayLiteral("http://www.w3.org/XML/1998/namespace");
    // The search runs from the newest binding, so an inner declaration hides an outer one, and
    // xmlns="" gives back no namespace. A name without a prefix gets the default namespace, which
    // is right for elements but not for attributes, so callers must pass only prefixed attributes.
    for (auto binding = namespaceBindings.rbegin(); binding != namespaceBindings.rend();
         ++binding) {
        if (binding->prefix == prefix)
            return binding->uri;
    }
    return {};
}

// The vocabulary's own attributes, and ITS's translate in any vocabulary,
// which has the last word.
XmlVocabulary::Protection XmlConverter::protectionOf(const XmlVocabulary &current,
                                                     const XML_Char **attributes) const
{
    XmlVocabulary::Protection protection = current.protectionBy(attributes);
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        const char *colon = std::strchr(attributes[i], ':');
        if (colon == nullptr || std::strcmp(colon + 1, "translate") != 0
            || namespaceOf(attributes[i]) != itsNamespace)
            continue;
        // Any value other than yes or no leaves the vocabulary's own decision standing.
        const QByteArray value = QByteArray(attributes[i + 1]).trimmed();
        if (value == "no")
            protection = XmlVocabulary::Protection::Keep;
        else if (value == "yes")
            protection = XmlVocabulary::Protection::Convert;
    }
    return protection;
}

// Language tags switch; the attributes people read convert, as written,
// references and all.
void XmlConverter::editStartTag(const XmlVocabulary &current, const char *name,
                                const XML_Char **attributes, bool readsAttributes)
{
    const XmlVocabulary::AttributeValues values
        = current.switchedLanguages(name, attributes, direction);
    const bool convertsAttributes = readsAttributes && current.readsAnyAttribute(name, attributes);
    if (values.isEmpty() && !convertsAttributes)
        return;
    const qint64 start = currentByteIndex(parser);
    const int length = int(currentByteCount(parser));
    // An edit must lie at or after `written`, since bytes before it have gone out and may no
    // longer be in `source`.
    if (start < written || length <= 0)
        return;
    const auto convertValue
        = [&](const QByteArray &attribute, const char *value, int size, QByteArray &out) {
              if (!convertsAttributes)
                  return false;
              // A deep copy, for the name's ending NUL.
              const QByteArray attributeName(attribute.constData(), attribute.size());
              if (!current.readsAttribute(name, attributeName.constData(), attributes))
                  return false;
              attributeText.convertWhole(value, size, out);
              return true;
          };
    rewrittenTag.resize(0);
    rewriteAttributes(sourceAt(start), length, values, convertValue, rewrittenTag);
    // Conversion may give back the same bytes, and then the tag is copied like other markup.
    // addEdit() copies the new tag, so the buffer is free for the next one.
    if (rewrittenTag != QByteArray::fromRawData(sourceAt(start), length))
        addEdit(start, start + length, rewrittenTag.constData(), rewrittenTag.size());
}

void XMLCALL XmlConverter::onEndElement(void *self, const XML_Char *name)
{
    static_cast<XmlConverter *>(self)->endElement(name);
}

void XmlConverter::endElement(const XML_Char *)
{
    const XmlVocabulary::Element *element = openElements.last().element;
    if (!vocabulary->joinsRuns() || (element != nullptr && element->separates))
        finishText();
    // The element must name the formula role itself, not inherit it, so an element inside a
    // formula does not set off the check with half of the text.
    if (formulaCheck && element != nullptr && element->text == Text::Formula
        && openElements.last().role() == Text::Formula)
        formulaCheck(place, formula);
    // The start is still -1 if the element had no text, and then there is nothing to switch.
    if (openElements.last().role() == Text::LanguageTag && languageTagStart >= 0) {
        const QByteArray tag(sourceAt(languageTagStart), int(languageTagEnd - languageTagStart));
        const QByteArray switched = switchedLanguageTag(tag, direction);
        if (switched != tag)
            addEdit(languageTagStart, languageTagEnd, switched.constData(), switched.size());
    }
    openElements.removeLast();
    // With the element gone from the stack, its bindings have a depth equal to the stack's size,
    // and the loop drops them. Those of the elements still open lie at smaller depths and stay.
    while (!namespaceBindings.empty() && namespaceBindings.back().depth >= openElements.size())
        namespaceBindings.pop_back();
}

void XMLCALL XmlConverter::onText(void *self, const XML_Char *text, int length)
{
    static_cast<XmlConverter *>(self)->takeText(text, length);
}

// The text's own bytes, references as written, are what converts; a
// formula is read as Expat decodes it.
void XmlConverter::takeText(const XML_Char *decoded, int decodedLength)
{
    const Text role = openElements.isEmpty() ? vocabulary->rootText() : openElements.last().role();
    // Decoded text differs from the source: &lt; in the file is added to the formula as <.
    if (role == Text::Formula)
        formula.append(decoded, decodedLength);
    const qint64 start = currentByteIndex(parser);
    const int length = int(currentByteCount(parser));
    if (start < written || length <= 0)
        return;
    switch (role) {
    case Text::Convert:
        takeConvertedText(start, length);
        break;
    case Text::HeaderFooter:
        takeHeaderFooterText(start, length, decoded);
        break;
    case Text::LanguageTag:
        // Expat may give one text in several calls, so the first sets the start and each one moves
        // the end.
        if (languageTagStart < 0)
            languageTagStart = start;
        languageTagEnd = start + length;
        break;
    case Text::Keep:
    case Text::KeepWhole:
    case Text::Formula:
    case Text::Inherit:
        // Text that stays ends a run, unless it is only the white space
        // between elements.
        if (vocabulary->joinsRuns() && !isAllWhiteSpace(sourceAt(start), length))
            finishText();
        break;
    }
}

void XmlConverter::takeConvertedText(qint64 start, int length)
{
    // Joined text must wait until the whole run is known, while streamed text can go out as it
    // comes.
    if (vocabulary->joinsRuns())
        joinText(start, length);
    else
        streamText(start, length);
}

// A reference (&amp;, &quot;) is one character, the one Expat decodes; any
// other text is its bytes, and the codes are ASCII. No pair forms across a
// code.
void XmlConverter::takeHeaderFooterText(qint64 start, int length, const XML_Char *decoded)
{
    // In &amp;P the reference arrives by itself and decodes to &, which opens a code; the P that
    // comes next as plain text completes it. Neither is converted.
    if (*sourceAt(start) == '&') {
        if (isHeaderFooterCode(decoded[0]))
            finishText();
        else
            takeConvertedText(start, length);
        return;
    }
    const char *const raw = sourceAt(start);
    int textStart = 0;
    for (int i = 0; i < length; ++i) {
        if (!isHeaderFooterCode(raw[i]))
            continue;
        // The text before a code is handed over first, since finishText() then closes it. In
        // "LStranica " after an &amp;, the L at 0 ends the code, textStart becomes 1 and the other
        // 9 bytes convert after the loop.
        if (i > textStart)
            takeConvertedText(start + textStart, i - textStart);
        finishText();
        textStart = i + 1;
    }
    if (length > textStart)
        takeConvertedText(start + textStart, length - textStart);
}

// Whether the character, read after those before it, belongs to a code: an
// & and the letter after it (&P, && for an & itself), a font in quotes, a
// size in digits, a colour in six characters (&KFF0000, &K01+000).
bool XmlConverter::isHeaderFooterCode(char character)
{
    const bool isDigit = character >= '0' && character <= '9';
    // Each call moves the state on, so a character must be passed exactly once and in order, also
    // when a code is split between calls.
    switch (codeState) {
    case CodeState::Text:
        if (character != '&')
            return false;
        codeState = CodeState::Ampersand;
        return true;
    case CodeState::Ampersand:
        codeState = character == '"' ? CodeState::FontName
            : isDigit                ? CodeState::FontSize
            : character == 'K'       ? CodeState::Colour
                                     : CodeState::Text;
        // Set for any code but read only for a colour. The K is already consumed, so in &KFF0000
        // the six count down over FF0000, and the last 0 returns to text.
        colourLeft = 6;
        return true;
    case CodeState::FontName:
        if (character == '"')
            codeState = CodeState::Text;
        return true;
    case CodeState::FontSize:
        if (isDigit)
            return true;
        // The first character that is no digit ends the size and is read again as text: in
        // &12Strana the S is converted, while in &12&P the second & opens a new code.
        codeState = CodeState::Text;
        return isHeaderFooterCode(character);
    case CodeState::Colour:
        if (--colourLeft == 0)
            codeState = CodeState::Text;
        return true;
    }
    return false;
}

// Pieces of text that follow each other convert as one text, as it
// streams, so that pairs form across them.
void XmlConverter::streamText(qint64 start, int length)
{
    // A gap means that markup lies between this piece and the last. The converter must give out
    // what it holds before that markup is copied, or a letter would land after it.
    if (start > written) {
        finishText();
        copySourceUpTo(start);
    }
    text.feed(sourceAt(start), length, *output);
    // This counts the source bytes taken, even if the converter still holds back a letter that may
    // begin a pair.
    written = start + length;
}

// Text waits in the run until a separating element ends it; a piece right
// after the last (a reference after a letter) goes on the same piece.
void XmlConverter::joinText(qint64 start, int length)
{
    // In "a&amp;b" the three parts touch, so they make one piece. Text after a tag starts a new
    // piece and records a cut at the run's size so far: "lju" and "bav" give a cut at 3, always
    // one cut fewer than pieces.
    if (!edits.empty() && edits.back().isRunPiece && edits.back().end == start) {
        edits.back().end += length;
    } else {
        if (!run.isEmpty())
            runCuts.push_back(run.size());
        edits.push_back({ start, start + length, 0, 0, true });
    }
    run.append(sourceAt(start), length);
}

void XmlConverter::finishText()
{
    // Ends whatever is pending, streamed or joined, and does no harm when nothing is. The run must
    // be converted before the edits are written, because its pieces get their replacements there.
    text.finish(*output);
    if (!run.isEmpty())
        convertRun();
    writeEdits();
}

void XmlConverter::convertRun()
{
    // Only Latin has letters written with two characters, so a cut can split one in this direction
    // alone.
    if (direction == Direction::LatinToCyrillic)
        movePastPairs(run, runCuts);
    convertedRun.resize(0);
    text.convertPieces(run, runCuts, convertedRun, convertedCuts);
    std::size_t piece = 0;
    int from = 0;
    for (Edit &edit : edits) {
        if (!edit.isRunPiece)
            continue;
        // The last piece has no cut after it and runs to the end. If "lju" and "bav" become "љу"
        // and "бав", the converted cut is 4, as Cyrillic letters take 2 bytes: the first piece
        // gets bytes 0 to 4, the second the 6 that follow.
        const int to = piece < convertedCuts.size() ? convertedCuts[piece] : convertedRun.size();
        edit.replacementStart = from;
        edit.replacementSize = to - from;
        from = to;
        ++piece;
    }
    // The run is emptied for the next one, but convertedRun must stay until writeEdits() has read
    // the pieces from it.
    run.resize(0);
    runCuts.clear();
}

// An edit waits while a run is open, so that the source is written in order.
void XmlConverter::addEdit(qint64 start, qint64 end, const char *replacement, int size)
{
    // The replacement is kept as an offset, not a pointer, since `replacements` may move as it
    // grows.
    edits.push_back({ start, end, replacements.size(), size, false });
    replacements.append(replacement, size);
    if (run.isEmpty())
        writeEdits();
}

void XmlConverter::writeEdits()
{
    for (const Edit &edit : edits) {
        // The markup between two edits goes out as written, and setting `written` to the edit's
        // end then skips the bytes it replaces. Edits must therefore be in order and not overlap.
        copySourceUpTo(edit.start);
        const QByteArray &from = edit.isRunPiece ? convertedRun : replacements;
        output->append(from.constData() + edit.replacementStart, edit.replacementSize);
        written = edit.end;
    }
    edits.clear();
    replacements.resize(0);
}

void XMLCALL XmlConverter::onCdataEdge(void *self)
{
    static_cast<XmlConverter *>(self)->finishText();
}

void XMLCALL XmlConverter::onOther(void *self, const XML_Char *, int)
{
    // Comments, processing instructions and entity references come here. Their bytes are not
    // written now but copied from the source when something after them is, or at the end.
    static_cast<XmlConverter *>(self)->finishText();
}

void XMLCALL XmlConverter::onDoctype(void *self, const XML_Char *, const XML_Char *,
                                     const XML_Char *publicId, int)
{
    auto *converter = static_cast<XmlConverter *>(self);
    // The pointer is null where the doctype has no public identifier, which leaves this empty. The
    // doctype comes before the root, so the value is ready when the vocabulary is chosen.
    converter->publicIdentifier = QByteArray(publicId);
    converter->finishText();
}

void XMLCALL XmlConverter::onDeclaration(void *self, const XML_Char *, const XML_Char *encoding,
                                         int)
{
    auto *converter = static_cast<XmlConverter *>(self);
    const QByteArray name = QByteArray(encoding).toLower();
    // Without a declared encoding the text is read as UTF-8, and US-ASCII passes because it is a
    // subset of it. The name is compared in lower case.
    if (encoding != nullptr && name != "utf-8" && name != "utf8" && name != "us-ascii") {
        converter->unsupportedEncoding = QString::fromUtf8(encoding);
        // XML_FALSE makes the stop final, so XML_Parse returns an error and parse() reports the
        // encoding stored just before.
        XML_StopParser(converter->parser, XML_FALSE);
    }
}

} // namespace Documents
