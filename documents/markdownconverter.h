// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef MARKDOWNCONVERTER_H
#define MARKDOWNCONVERTER_H

#include "documentconverter.h"

namespace Documents {

// A Markdown document read by md4c (CommonMark with GitHub's tables,
// strikethrough, task lists and autolinks, and $ math): the text of
// paragraphs, headings, lists, quotes and table cells, link text, image alt
// text and titles are converted where they lie in the source, every other
// byte copied. Code spans and blocks, destinations, autolinks, math, a front
// matter block and heading attributes stay; raw HTML converts as the html
// format converts a page. A reference definition keeps its label unless
// the references that use their text as the label convert it with them.
// The document is held whole, and never fails.
class MarkdownConverter : public DocumentConverter
{
public:
    explicit MarkdownConverter(Direction direction);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    Direction direction;
    QByteArray document;
};

} // namespace Documents

#endif // MARKDOWNCONVERTER_H
