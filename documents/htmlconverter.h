// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef HTMLCONVERTER_H
#define HTMLCONVERTER_H

#include "textconverter.h"

#include <vector>

struct GumboInternalNode;
using GumboNode = GumboInternalNode;
struct GumboInternalOutput;
using GumboOutput = GumboInternalOutput;

namespace Documents {

// An HTML page read by Gumbo, the HTML5 parser, as a browser reads it: text
// and the attributes that people read (title, alt, placeholder, aria-label,
// label, a description's and a shared link's content, a button's value) are
// converted where they lie in the source, every other byte copied. Scripts,
// styles, code, kbd, samp, var and elements with translate="no" or another
// language keep their text and attributes; lang and xml:lang switch script.
// The rules are XHTML's table, which the xml format and e-books read too. Broken HTML is converted
// as the parser repairs it, and never fails. The page is held whole.
class HtmlConverter : public DocumentConverter
{
public:
    // A page longer than `windowSize` bytes is parsed a window at a time.
    static constexpr int defaultWindowSize = 1 << 20;

    explicit HtmlConverter(Direction direction, int windowSize = defaultWindowSize);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

    // How many windows the last page was parsed in.
    int windowsParsed() const;

private:
    // A span of the source and what takes its place.
    struct Edit
    {
        int offset;
        int length;
        QByteArray replacement;
    };

    // What Gumbo parses in one go: the page's opening (up to where the body's
    // content begins) and a stretch of the page from `start`, whose edits
    // count up to `boundary`.
    struct Window
    {
        QByteArray bytes;
        int openingSize = 0;
        int start = 0;
        int boundary = 0;
    };

    struct RootTags
    {
        int html = 0;
        int body = 0;
        bool hasFrameset = false;
    };

    void parseInWindows(QByteArray &out);
    static RootTags countRootTags(const QByteArray &page);
    bool rootTagsOpenThePage(const GumboOutput *parsed, const GumboNode *body,
                             const RootTags &tags) const;
    void collectEdits(GumboNode *root);
    bool editElement(GumboNode *element, bool &isProtected);
    void editText(const char *data, int length);
    void editAttributeValue(const char *data, int length, bool isLanguage);
    void addEdit(int offset, const char *data, int length, QByteArray &&replacement);
    int sourceOffset(const char *data, int length) const;
    int bodyContentStart(const GumboNode *body) const;
    int windowBoundary(const GumboNode *body) const;
    void writeEdits(int end, int &copied, QByteArray &out);

    Direction direction;
    TextConverter text;
    TextConverter attributeText;
    int windowSize;
    QByteArray document;
    Window window;
    int windowCount = 0;
    std::vector<Edit> edits;
};

} // namespace Documents

#endif // HTMLCONVERTER_H
