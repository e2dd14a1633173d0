// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmlconverter.h"

#include "documentvocabularies.h"
#include "languagetags.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

// Gumbo's attributes as Expat gives them, for the vocabulary to read: names
// and values in turn, then nullptr.
std::vector<const char *> attributeList(const GumboElement &element)
{
    std::vector<const char *> list;
    list.reserve(2 * element.attributes.length + 1);
    for (unsigned int i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        list.push_back(attribute->name);
        list.push_back(attribute->value);
    }
    list.push_back(nullptr);
    return list;
}

bool isFormattingElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_I:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
        return true;
    default:
        return false;
    }
}

const GumboVector *childrenOf(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_DOCUMENT)
        return &node->v.document.children;
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
        return &node->v.element.children;
    return nullptr;
}

const GumboNode *childAt(const GumboVector &children, unsigned int i)
{
    return static_cast<const GumboNode *>(children.data[i]);
}

// Whether parsing what follows the node could still change it or be
// changed by it: a formatting element left open, which the parser would
// open again further on, a form left open, which keeps the next one out, or
// a node that the parser cloned, moved or took out of a table. The subtree
// is walked without recursion.
bool reachesBeyond(const GumboNode *root)
{
    constexpr unsigned int repairs = GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT
        | GUMBO_INSERTION_ADOPTION_AGENCY_CLONED | GUMBO_INSERTION_ADOPTION_AGENCY_MOVED
        | GUMBO_INSERTION_FOSTER_PARENTED;
    std::vector<const GumboNode *> stack{ root };
    while (!stack.empty()) {
        const GumboNode *const node = stack.back();
        stack.pop_back();
        if ((node->parse_flags & repairs) != 0)
            return true;
        const GumboVector *const children = childrenOf(node);
        if (children == nullptr)
            continue;
        const GumboTag tag = node->v.element.tag;
        if ((node->parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) != 0
            && (isFormattingElement(tag) || tag == GUMBO_TAG_FORM))
            return true;
        for (unsigned int i = 0; i < children->length; ++i)
            stack.push_back(childAt(*children, i));
    }
    return false;
}

// Whether the `size` bytes at `name` begin with the tag name, in any case,
// and the name ends there.
bool isTagNamed(const char *name, int size, const char *tag)
{
    const int length = int(std::strlen(tag));
    if (size < length || qstrnicmp(name, tag, uint(length)) != 0)
        return false;
    const char next = size > length ? name[length] : '>';
    return next == '>' || next == '/' || next == ' ' || (next >= '\t' && next <= '\r');
}

const GumboNode *findBody(const GumboOutput *parsed)
{
    const GumboVector &children = parsed->root->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const GumboNode *const child = childAt(children, i);
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_BODY)
            return child;
    }
    return nullptr;
}

// References as browsers read them, in text and in attribute values.
TextConverter::Options pageOptions(Direction direction, LegacyNames legacyNames)
{
    TextConverter::Options options = TextConverter::Options::forMarkup(direction);
    options.legacyNames = legacyNames;
    return options;
}

unsigned int startOffset(const GumboNode *node)
{
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE)
        return node->v.element.start_pos.offset;
    return node->v.text.start_pos.offset;
}

// Gumbo copies the stack of open elements into every parse error it
// records, which on a deep page of broken markup takes memory in the square
// of its depth; the errors are never read, so none is recorded.
const GumboOptions &parseOptions()
{
    static const GumboOptions options = [] {
        GumboOptions withoutErrors = kGumboDefaultOptions;
        withoutErrors.max_errors = 0;
        return withoutErrors;
    }();
    return options;
}

} // namespace

HtmlConverter::HtmlConverter(Direction conversionDirection, int windowLength)
    : direction(conversionDirection)
    , text(pageOptions(conversionDirection, LegacyNames::InText))
    , attributeText(pageOptions(conversionDirection, LegacyNames::InAttribute))
    , windowSize(windowLength)
{
}

bool HtmlConverter::feed(const char *data, int size, QByteArray &)
{
    document.append(data, size);
    return true;
}

int HtmlConverter::windowsParsed() const
{
    return windowCount;
}

bool HtmlConverter::finish(QByteArray &out)
{
    edits.clear();
    parseInWindows(out);
    document.clear();
    return true;
}

// Gumbo's tree takes many times the memory of the page, so a long page is
// parsed a window at a time. A window ends after the last child of the body
// that closes with its own end tag and leaves nothing open behind it: there
// the parser is where it would be right after the body's start tag, with
// nothing open but the html and body elements. The next window is the
// page's opening, which sets the parser as the page did (its doctype, head
// and the html and body tags), followed by the page from that point. A
// window without such a child grows until it reaches the end of the page,
// which a short page does at once. (Where Gumbo repairs broken markup, it
// may bound a text that stands at a window's start otherwise than in the
// whole page: only what converts can differ, never the markup.)
void HtmlConverter::parseInWindows(QByteArray &out)
{
    windowCount = 0;
    int copied = 0;
    int start = 0;
    int openingSize = 0;
    const RootTags rootTags = countRootTags(document);
    const bool mayTakeWindows = rootTags.html < 2 && rootTags.body < 2 && !rootTags.hasFrameset;
    for (int length = mayTakeWindows ? windowSize : document.size();;) {
        const bool reachesEnd = length >= document.size() - start;
        window.bytes = start == 0
            ? QByteArray::fromRawData(document.constData(), std::min(length, document.size()))
            : document.left(openingSize) + document.mid(start, length);
        window.openingSize = start == 0 ? 0 : openingSize;
        window.start = start;
        window.boundary = document.size();
        GumboOutput *const parsed = gumbo_parse_with_options(
            &parseOptions(), window.bytes.constData(), std::size_t(window.bytes.size()));
        const GumboNode *const body = findBody(parsed);
        const int boundary = reachesEnd || body == nullptr ? -1 : windowBoundary(body);
        if (!reachesEnd && boundary <= start) {
            gumbo_destroy_output(&parseOptions(), parsed);
            length = length > (document.size() - start) / 2 ? document.size() - start : 2 * length;
            continue;
        }
        if (!reachesEnd && start == 0 && !rootTagsOpenThePage(parsed, body, rootTags)) {
            gumbo_destroy_output(&parseOptions(), parsed);
            length = document.size();
            continue;
        }
        if (!reachesEnd)
            window.boundary = boundary;
        collectEdits(parsed->document);
        ++windowCount;
        if (start == 0 && !reachesEnd)
            openingSize = bodyContentStart(body);
        gumbo_destroy_output(&parseOptions(), parsed);
        writeEdits(window.boundary, copied, out);
        if (reachesEnd)
            return;
        start = boundary;
        length = windowSize;
    }
}

// The <html>, <body> and <frameset> tags anywhere in the page. A second
// <html> or <body> tag would give the page's root its attributes (a lang,
// say) from wherever it stands, and a <frameset> takes the body's place
// only before the body's content: any of them rules out windows.
HtmlConverter::RootTags HtmlConverter::countRootTags(const QByteArray &page)
{
    RootTags tags;
    for (int at = page.indexOf('<'); at >= 0; at = page.indexOf('<', at + 1)) {
        const char *const name = page.constData() + at + 1;
        const int left = page.size() - at - 1;
        tags.html += isTagNamed(name, left, "html");
        tags.body += isTagNamed(name, left, "body");
        tags.hasFrameset = tags.hasFrameset || isTagNamed(name, left, "frameset");
    }
    return tags;
}

// Whether the html and body elements are as the page's own tags made them
// before the body's content began: a tag of theirs after it would still
// give them attributes, there or in a later window.
bool HtmlConverter::rootTagsOpenThePage(const GumboOutput *parsed, const GumboNode *body,
                                        const RootTags &tags) const
{
    const int contentStart = bodyContentStart(body);
    const auto opensThePage = [&](const GumboElement &element, int count) {
        const GumboStringPiece &tag = element.original_tag;
        if (tag.length == 0)
            return count == 0;
        const int offset = sourceOffset(tag.data, int(tag.length));
        return offset >= 0 && offset < contentStart;
    };
    return opensThePage(parsed->root->v.element, tags.html)
        && opensThePage(body->v.element, tags.body);
}

// Where in the page the body's content begins: its first child.
int HtmlConverter::bodyContentStart(const GumboNode *body) const
{
    const GumboVector &children = body->v.element.children;
    return children.length == 0 ? 0 : int(startOffset(childAt(children, 0)));
}

// Where in the page the window may end, or -1.
int HtmlConverter::windowBoundary(const GumboNode *body) const
{
    int boundary = -1;
    const GumboVector &children = body->v.element.children;
    for (unsigned int i = 0; i < children.length; ++i) {
        const GumboNode *const child = childAt(children, i);
        if (reachesBeyond(child))
            break;
        if (child->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboStringPiece &endTag = child->v.element.original_end_tag;
        const int end = sourceOffset(endTag.data, int(endTag.length));
        if (end >= 0)
            boundary = end + int(endTag.length);
    }
    return boundary;
}

// Writes the page up to `end` with the edits in it, which all lie before
// `end`, and lets them go.
void HtmlConverter::writeEdits(int end, int &copied, QByteArray &out)
{
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.offset < b.offset; });
    for (const Edit &edit : edits) {
        // A repaired tree may hold a text twice over; the first edit wins.
        if (edit.offset < copied)
            continue;
        out.append(document.constData() + copied, edit.offset - copied);
        out += edit.replacement;
        copied = edit.offset + edit.length;
    }
    out.append(document.constData() + copied, end - copied);
    copied = end;
    edits.clear();
}

// Walks the tree without recursion, so that no depth of nesting exhausts the
// stack. A kept element's whole subtree is skipped; inside translate="no"
// the walk goes on, for a translate="yes" further in.
void HtmlConverter::collectEdits(GumboNode *root)
{
    std::vector<std::pair<GumboNode *, bool>> stack{ { root, false } };
    while (!stack.empty()) {
        GumboNode *const node = stack.back().first;
        bool isProtected = stack.back().second;
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA) {
            if (!isProtected)
                editText(node->v.text.original_text.data, int(node->v.text.original_text.length));
            continue;
        }
        const GumboVector *children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            if (!editElement(node, isProtected))
                continue;
            children = &node->v.element.children;
        }
        if (children == nullptr)
            continue;
        for (unsigned int i = children->length; i > 0; --i)
            stack.emplace_back(static_cast<GumboNode *>(children->data[i - 1]), isProtected);
    }
}

// The element read by XHTML's rules, which the xml format and e-books share;
// false for one whose subtree keeps its text and attributes whole.
bool HtmlConverter::editElement(GumboNode *node, bool &isProtected)
{
    const XmlVocabulary &vocabulary = xhtmlVocabulary();
    const GumboElement &element = node->v.element;
    const char *name = gumbo_normalized_tagname(element.tag);
    std::vector<const char *> attributes = attributeList(element);
    const XmlVocabulary::Element *known = vocabulary.find(name);
    if ((known != nullptr && known->text == Text::Keep)
        || vocabulary.namesOtherLanguage(name, attributes.data()))
        return false;
    const XmlVocabulary::Protection protection = vocabulary.protectionBy(attributes.data());
    if (protection != XmlVocabulary::Protection::Inherit)
        isProtected = protection == XmlVocabulary::Protection::Keep;
    if (isProtected)
        return true;
    for (unsigned int i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        const bool isLanguage = vocabulary.holdsLanguage(name, attribute->name);
        if (isLanguage || vocabulary.readsAttribute(name, attribute->name, attributes.data()))
            editAttributeValue(attribute->original_value.data,
                               int(attribute->original_value.length), isLanguage);
    }
    return true;
}

// Where the window's bytes lie in the page, or -1 for bytes that are not
// the window's own to edit: the page's opening repeated before a later
// window, what lies past the window's boundary, and what the parser made up.
int HtmlConverter::sourceOffset(const char *data, int length) const
{
    const char *const begin = window.bytes.constData();
    if (data == nullptr || length <= 0 || data < begin
        || data + length > begin + window.bytes.size())
        return -1;
    const int offset = int(data - begin);
    if (offset < window.openingSize)
        return -1;
    const int inPage = window.start + offset - window.openingSize;
    return inPage + length <= window.boundary ? inPage : -1;
}

void HtmlConverter::editText(const char *data, int length)
{
    const int offset = sourceOffset(data, length);
    if (offset < 0)
        return;
    QByteArray converted;
    text.convertWhole(data, length, converted);
    addEdit(offset, data, length, std::move(converted));
}

// The value as written, without its quotes.
void HtmlConverter::editAttributeValue(const char *data, int length, bool isLanguage)
{
    if (sourceOffset(data, length) < 0)
        return;
    if (length >= 2 && (data[0] == '"' || data[0] == '\'') && data[length - 1] == data[0]) {
        ++data;
        length -= 2;
    }
    const int offset = sourceOffset(data, length);
    if (offset < 0)
        return;
    QByteArray converted;
    if (isLanguage)
        converted = switchedLanguageTag(QByteArray(data, length), direction);
    else
        attributeText.convertWhole(data, length, converted);
    addEdit(offset, data, length, std::move(converted));
}

// An edit only where the bytes change.
void HtmlConverter::addEdit(int offset, const char *data, int length, QByteArray &&replacement)
{
    const bool isSame = replacement.size() == length
        && std::memcmp(replacement.constData(), data, std::size_t(length)) == 0;
    if (!isSame)
        edits.push_back({ offset, length, std::move(replacement) });
}

} // namespace Documents
