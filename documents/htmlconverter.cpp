// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "htmlconverter.h"

#include "languagetags.h"

#include <gumbo.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace Documents {

namespace {

// Elements whose text is code or data, not prose.
bool isCodeElement(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_VAR:
        return true;
    default:
        return false;
    }
}

bool isReadAttribute(const char *name)
{
    for (const char *read : { "title", "alt", "placeholder", "aria-label", "label" }) {
        if (std::strcmp(name, read) == 0)
            return true;
    }
    return false;
}

bool isLanguageAttribute(const char *name)
{
    return std::strcmp(name, "lang") == 0 || std::strcmp(name, "xml:lang") == 0;
}

// <meta name="description"> and <meta name="keywords"> are read in search
// results.
bool isReadMetaContent(const GumboElement &element, const char *name)
{
    if (element.tag != GUMBO_TAG_META || std::strcmp(name, "content") != 0)
        return false;
    const GumboAttribute *metaName = gumbo_get_attribute(&element.attributes, "name");
    if (metaName == nullptr)
        return false;
    const QByteArray value = QByteArray(metaName->value).trimmed().toLower();
    return value == "description" || value == "keywords";
}

// Whether the element keeps its text and attributes as they are.
bool isKeptElement(const GumboElement &element)
{
    if (isCodeElement(element.tag))
        return true;
    const GumboAttribute *translate = gumbo_get_attribute(&element.attributes, "translate");
    if (translate != nullptr && QByteArray(translate->value).trimmed().toLower() == "no")
        return true;
    for (const char *name : { "lang", "xml:lang" }) {
        const GumboAttribute *language = gumbo_get_attribute(&element.attributes, name);
        if (language != nullptr && !isSerbianTag(QByteArray(language->value)))
            return true;
    }
    return false;
}

} // namespace

HtmlConverter::HtmlConverter(Direction conversionDirection)
    : direction(conversionDirection)
{
    options.direction = conversionDirection;
    options.convertsLetterReferences = true;
}

bool HtmlConverter::feed(const char *data, int size, QByteArray &)
{
    document.append(data, size);
    return true;
}

bool HtmlConverter::finish(QByteArray &out)
{
    GumboOutput *const parsed = gumbo_parse_with_options(
        &kGumboDefaultOptions, document.constData(), std::size_t(document.size()));
    edits.clear();
    collectEdits(parsed->document);
    gumbo_destroy_output(&kGumboDefaultOptions, parsed);

    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.offset < b.offset; });
    int copied = 0;
    for (const Edit &edit : edits) {
        // A repaired tree may hold a text twice over; the first edit wins.
        if (edit.offset < copied)
            continue;
        out.append(document.constData() + copied, edit.offset - copied);
        out += edit.replacement;
        copied = edit.offset + edit.length;
    }
    out.append(document.constData() + copied, document.size() - copied);
    document.clear();
    edits.clear();
    return true;
}

// Walks the tree without recursion, so that no depth of nesting exhausts the
// stack. A kept element's whole subtree is skipped.
void HtmlConverter::collectEdits(GumboNode *root)
{
    std::vector<GumboNode *> stack{ root };
    while (!stack.empty()) {
        GumboNode *const node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_CDATA) {
            editText(node->v.text.original_text.data, int(node->v.text.original_text.length));
            continue;
        }
        const GumboVector *children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
            bool isKept = false;
            editElement(node, isKept);
            if (isKept)
                continue;
            children = &node->v.element.children;
        }
        if (children == nullptr)
            continue;
        for (unsigned int i = children->length; i > 0; --i)
            stack.push_back(static_cast<GumboNode *>(children->data[i - 1]));
    }
}

void HtmlConverter::editElement(GumboNode *node, bool &isKept)
{
    const GumboElement &element = node->v.element;
    isKept = isKeptElement(element);
    if (isKept)
        return;
    for (unsigned int i = 0; i < element.attributes.length; ++i) {
        const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
        const bool isLanguage = isLanguageAttribute(attribute->name);
        if (isLanguage || isReadAttribute(attribute->name)
            || isReadMetaContent(element, attribute->name))
            editAttributeValue(attribute->original_value.data,
                               int(attribute->original_value.length), isLanguage);
    }
}

bool HtmlConverter::liesInDocument(const char *data, int length) const
{
    const char *const begin = document.constData();
    return data != nullptr && length > 0 && data >= begin
        && data + length <= begin + document.size();
}

void HtmlConverter::editText(const char *data, int length)
{
    if (!liesInDocument(data, length))
        return;
    const QByteArray source(data, length);
    QByteArray converted = TextConverter::convert(options, source);
    if (converted != source)
        edits.push_back({ int(data - document.constData()), length, std::move(converted) });
}

// The value as written, without its quotes.
void HtmlConverter::editAttributeValue(const char *data, int length, bool isLanguage)
{
    if (!liesInDocument(data, length))
        return;
    if (length >= 2 && (data[0] == '"' || data[0] == '\'') && data[length - 1] == data[0]) {
        ++data;
        length -= 2;
    }
    const QByteArray value(data, length);
    QByteArray converted = isLanguage ? switchedLanguageTag(value, direction)
                                      : TextConverter::convert(options, value);
    if (converted != value)
        edits.push_back({ int(data - document.constData()), length, std::move(converted) });
}

} // namespace Documents
