// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HTMLCONVERTER_H
#define HTMLCONVERTER_H

#include "textconverter.h"

#include <vector>

struct GumboInternalNode;
using GumboNode = GumboInternalNode;

namespace Documents {

// An HTML page read by Gumbo, the HTML5 parser, as a browser reads it: text
// and the attributes that people read (title, alt, placeholder, aria-label,
// label, a description's and keywords' content) are converted where they lie
// in the source, every other byte copied. Scripts, styles, code, kbd, samp,
// var and elements with translate="no" or another language keep their text
// and attributes; lang and xml:lang switch script. Broken HTML is converted
// as the parser repairs it, and never fails. The page is held whole.
class HtmlConverter : public DocumentConverter
{
public:
    explicit HtmlConverter(Direction direction);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    // A span of the source and what takes its place.
    struct Edit
    {
        int offset;
        int length;
        QByteArray replacement;
    };

    void collectEdits(GumboNode *root);
    void editElement(GumboNode *element, bool &isKept);
    void editText(const char *data, int length);
    void editAttributeValue(const char *data, int length, bool isLanguage);
    bool liesInDocument(const char *data, int length) const;

    Direction direction;
    TextConverter::Options options;
    QByteArray document;
    std::vector<Edit> edits;
};

} // namespace Documents

#endif // HTMLCONVERTER_H
