// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markdownconverter.h"

#include "asciicharacters.h"
#include "htmlconverter.h"
#include "languagetags.h"
#include "sourceedits.h"
#include "textconverter.h"

#include <QHash>
#include <QRegularExpression>

#include <md4c.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace Documents {

namespace {

// A span of the source: [start, end).
using Span = std::pair<int, int>;

bool isLineBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

bool isEmphasisMark(char c)
{
    return c == '*' || c == '_' || c == '~';
}

// The line at `start` without its end and trailing blanks.
QByteArray trimmedLine(const QByteArray &document, int start, int *next)
{
    int end = document.indexOf('\n', start);
    *next = end < 0 ? document.size() : end + 1;
    if (end < 0)
        end = document.size();
    while (end > start && isLineBlank(document.at(end - 1)))
        --end;
    return document.mid(start, end - start);
}

// Where a YAML (---) or TOML (+++) front matter block at the very top ends,
// its closing line included; 0 if there is none. Static site generators
// read it as data, never as text.
int frontMatterEnd(const QByteArray &document)
{
    const int start = document.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    int next = 0;
    const QByteArray opening = trimmedLine(document, start, &next);
    if (opening != "---" && opening != "+++")
        return 0;
    while (next < document.size()) {
        const QByteArray line = trimmedLine(document, next, &next);
        if (line == opening || (opening == "---" && line == "..."))
            return next;
    }
    return 0;
}

// Heading attributes as Pandoc and many site generators write them after a
// heading's text: {#id .class key=value}, or {-} for an unnumbered one.
bool isHeadingAttributes(const QByteArray &content)
{
    const QList<QByteArray> words = content.simplified().split(' ');
    for (const QByteArray &word : words) {
        if (word.isEmpty()
            || !(word.startsWith('#') || word.startsWith('.') || word.contains('=') || word == "-"))
            return false;
    }
    return true;
}

// The name of the LaTeX environment whose \begin{ or \end{ ends before
// `at`, or an empty one.
QByteArray environmentName(const QByteArray &document, int at)
{
    constexpr int longestName = 32;
    int end = at;
    while (end < document.size() && end - at <= longestName
           && (isAsciiLetter(document.at(end)) || document.at(end) == '*'))
        ++end;
    if (end == at || end >= document.size() || document.at(end) != '}')
        return {};
    return document.mid(at, end - at);
}

// LaTeX environments written in Markdown for pandoc, which passes them on
// to LaTeX as they are: a \begin{name} at a line's start up to its
// \end{name}. Found in one pass over each, so that no input makes the
// search quadratic.
std::vector<Span> findTexEnvironments(const QByteArray &document, int start)
{
    QHash<QByteArray, std::vector<int>> ends;
    for (int at = document.indexOf("\\end{", start); at >= 0;
         at = document.indexOf("\\end{", at + 5)) {
        const QByteArray name = environmentName(document, at + 5);
        if (!name.isEmpty())
            ends[name].push_back(at + 5 + name.size() + 1);
    }
    std::vector<Span> environments;
    for (int at = document.indexOf("\\begin{", start); at >= 0;
         at = document.indexOf("\\begin{", at + 7)) {
        int lineStart = at;
        while (lineStart > start && document.at(lineStart - 1) == ' ')
            --lineStart;
        if (lineStart > start && document.at(lineStart - 1) != '\n')
            continue;
        const QByteArray name = environmentName(document, at + 7);
        const auto found = ends.constFind(name);
        if (name.isEmpty() || found == ends.constEnd())
            continue;
        const auto end = std::upper_bound(found->begin(), found->end(), at);
        if (end == found->end())
            continue;
        environments.emplace_back(at, *end);
        at = *end - 7;
    }
    return environments;
}

// A label as CommonMark matches a reference to its definition: case folded,
// its white space collapsed.
QString normalizedLabel(const QByteArray &label)
{
    return QString::fromUtf8(label).toCaseFolded().simplified();
}

// Whether an inline HTML tag keeps the Markdown text up to its end tag as
// it is, by the html format's rules: code and its kin, translate="no", and
// a language other than Serbian.
bool isKeepingTag(const QByteArray &name, const QByteArray &attributes)
{
    static const QRegularExpression language(
        QStringLiteral("\\blang\\s*=\\s*[\"']?([A-Za-z0-9-]+)"));
    static const QRegularExpression translate(QStringLiteral("\\btranslate\\s*=\\s*[\"']?no\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QByteArray lower = name.toLower();
    if (lower == "code" || lower == "kbd" || lower == "samp" || lower == "var")
        return true;
    const QString text = QString::fromUtf8(attributes);
    if (translate.match(text).hasMatch())
        return true;
    const QRegularExpressionMatch match = language.match(text);
    return match.hasMatch() && !isSerbianTag(match.captured(1).toUtf8());
}

// Reads one document with md4c and collects the edits: each callback's
// text points into the source, so its offset there is known.
class MarkdownReader
{
public:
    MarkdownReader(Direction direction, const QByteArray &document);
    void convert(QByteArray &out);

private:
    // How a link names its destination; Unknown where its brackets were
    // not found, and its text stays.
    enum class Form { Inline, Shortcut, Collapsed, Full, Unknown };

    struct OpenLink
    {
        MD_ATTRIBUTE href{};
        MD_ATTRIBUTE title{};
        std::vector<Span> pieces;
        bool isPlain = true;
    };

    // A link that takes its destination from a definition.
    struct Reference
    {
        Form form;
        Span label;
        std::vector<Span> pieces;
        bool isPlain;
    };

    static int enterBlock(MD_BLOCKTYPE type, void *detail, void *reader);
    static int leaveBlock(MD_BLOCKTYPE type, void *detail, void *reader);
    static int enterSpan(MD_SPANTYPE type, void *detail, void *reader);
    static int leaveSpan(MD_SPANTYPE type, void *detail, void *reader);
    static int takeText(MD_TEXTTYPE type, const MD_CHAR *text, MD_SIZE size, void *reader);

    void onText(MD_TEXTTYPE type, const char *data, int size);
    void onLeaveBlock(MD_BLOCKTYPE type);
    void onSpan(MD_SPANTYPE type, void *detail, bool isEntered);
    int offsetOf(const char *data, int size) const;
    void addText(int offset, int size);
    void flushText();
    void trimHeadingAttributes();
    void addHtml(int offset, int size);
    void flushHtml();
    void noteInlineTag(const QByteArray &tag);
    void resolveLink(OpenLink &link);
    bool isAutolink(const OpenLink &link) const;
    Form formOf(const OpenLink &link, Span &label) const;
    bool isInlineDestination(const MD_ATTRIBUTE &href) const;
    int closingBracket(int from) const;
    Span definitionLabel(const MD_ATTRIBUTE &href) const;
    void convertTitle(const OpenLink &link);
    Span titleAfter(int destinationEnd) const;
    void convertReferences();
    bool convertsDefinition(const Span &definition, const std::vector<Reference> &uses);
    void convertSpan(const Span &span);
    void convertInto(const Span &span, QByteArray &out);
    QByteArray converted(const Span &span);

    const QByteArray &document;
    const char *source;
    int size;
    TextConverter text;
    HtmlConverter html;
    SourceEdits edits;
    Span run{ -1, -1 };
    Span htmlRun{ -1, -1 };
    bool isInHtmlBlock = false;
    std::vector<QByteArray> keepingTags;
    std::vector<OpenLink> openLinks;
    // The references of each definition found, by where its label starts.
    std::map<Span, std::vector<Reference>> definitions;
    std::vector<Reference> unresolved;
    std::vector<Span> texEnvironments;
};

MarkdownReader::MarkdownReader(Direction conversionDirection, const QByteArray &markdown)
    : document(markdown)
    , source(markdown.constData())
    , size(markdown.size())
    , text(TextConverter::Options::forMarkup(conversionDirection))
    , html(conversionDirection)
{
}

void MarkdownReader::convert(QByteArray &out)
{
    MD_PARSER parser;
    std::memset(&parser, 0, sizeof parser);
    parser.flags = MD_DIALECT_GITHUB | MD_FLAG_LATEXMATHSPANS;
    parser.enter_block = &MarkdownReader::enterBlock;
    parser.leave_block = &MarkdownReader::leaveBlock;
    parser.enter_span = &MarkdownReader::enterSpan;
    parser.leave_span = &MarkdownReader::leaveSpan;
    parser.text = &MarkdownReader::takeText;
    const int start = frontMatterEnd(document);
    texEnvironments = findTexEnvironments(document, start);
    edits.reserveFor(size - start);
    md_parse(source + start, MD_SIZE(size - start), &parser, this);
    flushText();
    flushHtml();
    convertReferences();
    edits.write(source, size, out);
}

int MarkdownReader::enterBlock(MD_BLOCKTYPE type, void *, void *reader)
{
    auto *self = static_cast<MarkdownReader *>(reader);
    self->flushText();
    self->flushHtml();
    self->isInHtmlBlock = type == MD_BLOCK_HTML;
    return 0;
}

int MarkdownReader::leaveBlock(MD_BLOCKTYPE type, void *, void *reader)
{
    static_cast<MarkdownReader *>(reader)->onLeaveBlock(type);
    return 0;
}

int MarkdownReader::enterSpan(MD_SPANTYPE type, void *detail, void *reader)
{
    static_cast<MarkdownReader *>(reader)->onSpan(type, detail, true);
    return 0;
}

int MarkdownReader::leaveSpan(MD_SPANTYPE type, void *detail, void *reader)
{
    static_cast<MarkdownReader *>(reader)->onSpan(type, detail, false);
    return 0;
}

int MarkdownReader::takeText(MD_TEXTTYPE type, const MD_CHAR *data, MD_SIZE length, void *reader)
{
    static_cast<MarkdownReader *>(reader)->onText(type, data, int(length));
    return 0;
}

void MarkdownReader::onLeaveBlock(MD_BLOCKTYPE type)
{
    if (type == MD_BLOCK_H)
        trimHeadingAttributes();
    flushText();
    flushHtml();
    isInHtmlBlock = false;
    keepingTags.clear();
}

// Normal text and references convert; code, math and breaks end the run
// of text, and raw HTML gathers into a run of its own.
void MarkdownReader::onText(MD_TEXTTYPE type, const char *data, int length)
{
    const int offset = offsetOf(data, length);
    if (type == MD_TEXT_NORMAL || type == MD_TEXT_ENTITY) {
        flushHtml();
        if (offset >= 0)
            addText(offset, length);
        else
            flushText();
        return;
    }
    flushText();
    if (type == MD_TEXT_HTML) {
        if (offset >= 0)
            addHtml(offset, length);
        return;
    }
    flushHtml();
    if (!openLinks.empty() && type != MD_TEXT_SOFTBR)
        openLinks.back().isPlain = false;
}

void MarkdownReader::onSpan(MD_SPANTYPE type, void *detail, bool isEntered)
{
    flushText();
    flushHtml();
    if (type != MD_SPAN_A && type != MD_SPAN_IMG) {
        if (!openLinks.empty() && type != MD_SPAN_EM && type != MD_SPAN_STRONG
            && type != MD_SPAN_DEL)
            openLinks.back().isPlain = false;
        return;
    }
    if (isEntered) {
        openLinks.emplace_back();
        return;
    }
    if (openLinks.empty())
        return;
    OpenLink link = std::move(openLinks.back());
    openLinks.pop_back();
    // md4c builds the destination and title for each callback and frees
    // them after it: they are read while the link is left. An image's
    // detail has the same members in the same order.
    const auto *detailOfLink = static_cast<const MD_SPAN_A_DETAIL *>(detail);
    link.href = detailOfLink->href;
    link.title = detailOfLink->title;
    if (!openLinks.empty())
        openLinks.back().isPlain = false;
    resolveLink(link);
}

// Where the bytes lie in the source, or -1 for bytes md4c made up (a line
// break, indentation, a destination it unescaped).
int MarkdownReader::offsetOf(const char *data, int length) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    const auto begin = reinterpret_cast<std::uintptr_t>(source);
    if (data == nullptr || length <= 0 || at < begin
        || at + std::uintptr_t(length) > begin + std::uintptr_t(size))
        return -1;
    return int(at - begin);
}

void MarkdownReader::addText(int offset, int length)
{
    if (run.second == offset) {
        run.second += length;
        return;
    }
    flushText();
    run = { offset, offset + length };
}

// A run of text converts as one, or waits with its link until the link's
// form is known; inside an element the html rules keep, it stays.
void MarkdownReader::flushText()
{
    if (run.first < 0)
        return;
    const Span piece = run;
    run = { -1, -1 };
    if (!keepingTags.empty())
        return;
    if (!openLinks.empty())
        openLinks.back().pieces.push_back(piece);
    else
        convertSpan(piece);
}

void MarkdownReader::trimHeadingAttributes()
{
    if (run.first < 0)
        return;
    int end = run.second;
    while (end > run.first && isLineBlank(source[end - 1]))
        --end;
    if (end == run.first || source[end - 1] != '}')
        return;
    int open = end - 2;
    while (open >= run.first && source[open] != '{' && source[open] != '}')
        --open;
    if (open < run.first || source[open] != '{')
        return;
    if (isHeadingAttributes(QByteArray(source + open + 1, end - open - 2)))
        run.second = open;
    if (run.second == run.first)
        run = { -1, -1 };
}

void MarkdownReader::addHtml(int offset, int length)
{
    if (htmlRun.first < 0)
        htmlRun = { offset, offset + length };
    else
        htmlRun.second = offset + length;
}

// A block or an inline tag of raw HTML converts as the html format converts
// a page: its text and read attributes, everything else as it is.
void MarkdownReader::flushHtml()
{
    if (htmlRun.first < 0)
        return;
    const Span span = htmlRun;
    htmlRun = { -1, -1 };
    const QByteArray markup
        = QByteArray::fromRawData(source + span.first, span.second - span.first);
    const int start = edits.replacementBuffer().size();
    html.feed(markup, edits.replacementBuffer());
    html.finish(edits.replacementBuffer());
    edits.add(span.first, span.second - span.first, start, source);
    if (!isInHtmlBlock)
        noteInlineTag(markup);
}

void MarkdownReader::noteInlineTag(const QByteArray &tag)
{
    static const QRegularExpression openTag(QStringLiteral("^<([A-Za-z][A-Za-z0-9-]*)([^>]*)>$"));
    static const QRegularExpression closeTag(QStringLiteral("^</([A-Za-z][A-Za-z0-9-]*)\\s*>$"));
    const QString written = QString::fromUtf8(tag);
    const QRegularExpressionMatch close = closeTag.match(written);
    if (close.hasMatch()) {
        if (!keepingTags.empty() && keepingTags.back() == close.captured(1).toLower().toUtf8())
            keepingTags.pop_back();
        return;
    }
    const QRegularExpressionMatch open = openTag.match(written);
    if (!open.hasMatch() || open.captured(2).endsWith(QLatin1Char('/')))
        return;
    const QByteArray name = open.captured(1).toLower().toUtf8();
    if (!keepingTags.empty() || isKeepingTag(name, open.captured(2).toUtf8()))
        keepingTags.push_back(name);
}

void MarkdownReader::resolveLink(OpenLink &link)
{
    if (isAutolink(link))
        return;
    Span label{ -1, -1 };
    const Form form = link.pieces.empty() ? Form::Inline : formOf(link, label);
    // The text's edits before the title's, in the source's order.
    if (form == Form::Inline)
        for (const Span &piece : link.pieces)
            convertSpan(piece);
    convertTitle(link);
    if (form == Form::Inline || form == Form::Unknown)
        return;
    Reference reference{ form, label, std::move(link.pieces), link.isPlain };
    const Span definition = definitionLabel(link.href);
    if (definition.first < 0)
        unresolved.push_back(std::move(reference));
    else
        definitions[definition].push_back(std::move(reference));
}

// An autolink's text is its destination, or the destination without the
// scheme md4c adds to www. and e-mail addresses.
bool MarkdownReader::isAutolink(const OpenLink &link) const
{
    if (link.pieces.size() != 1)
        return false;
    const QByteArray shown = QByteArray::fromRawData(source + link.pieces[0].first,
                                                     link.pieces[0].second - link.pieces[0].first);
    const QByteArray href = QByteArray::fromRawData(link.href.text, int(link.href.size));
    return href == shown || href == "http://" + shown || href == "mailto:" + shown;
}

// An inline link's destination follows its text's closing bracket and an
// opening parenthesis; a reference's lies in its definition. What follows
// the closing bracket tells the reference's form, and the opening one lies
// before the text, past any emphasis marks.
MarkdownReader::Form MarkdownReader::formOf(const OpenLink &link, Span &label) const
{
    if (isInlineDestination(link.href))
        return Form::Inline;
    const int close = closingBracket(link.pieces.back().second);
    if (close < 0)
        return Form::Unknown;
    int open = link.pieces.front().first - 1;
    while (open >= 0 && isEmphasisMark(source[open]))
        --open;
    label = open >= 0 && source[open] == '[' ? Span{ open + 1, close } : Span{ -1, -1 };
    const int after = close + 1;
    if (after < size && source[after] == '(')
        return Form::Inline;
    if (after >= size || source[after] != '[')
        return label.first < 0 ? Form::Unknown : Form::Shortcut;
    const int end = closingBracket(after + 1);
    if (end < 0)
        return label.first < 0 ? Form::Unknown : Form::Shortcut;
    if (end == after + 1)
        return label.first < 0 ? Form::Unknown : Form::Collapsed;
    label = { after + 1, end };
    return Form::Full;
}

bool MarkdownReader::isInlineDestination(const MD_ATTRIBUTE &href) const
{
    int at = offsetOf(href.text, int(href.size));
    if (at < 0)
        return false;
    if (at > 0 && source[at - 1] == '<')
        --at;
    while (at > 0 && (isLineBlank(source[at - 1]) || source[at - 1] == '\n'))
        --at;
    return at >= 2 && source[at - 1] == '(' && source[at - 2] == ']';
}

// The first ']' from `from` that no backslash escapes and no code span
// holds, or -1.
int MarkdownReader::closingBracket(int from) const
{
    for (int at = from; at < size; ++at) {
        if (source[at] == '\\') {
            ++at;
        } else if (source[at] == ']') {
            return at;
        } else if (source[at] == '`') {
            int length = 1;
            while (at + length < size && source[at + length] == '`')
                ++length;
            const QByteArray fence(length, '`');
            const int end = document.indexOf(fence, at + length);
            if (end < 0)
                return -1;
            at = end + length - 1;
        }
    }
    return -1;
}

// A definition's label, found back from its destination: [label]: <dest>,
// the destination on the same line or the next. { -1, -1 } where md4c gave
// the destination unescaped, away from the source.
Span MarkdownReader::definitionLabel(const MD_ATTRIBUTE &href) const
{
    int at = offsetOf(href.text, int(href.size));
    if (at < 0)
        return { -1, -1 };
    if (at > 0 && source[at - 1] == '<')
        --at;
    while (at > 0 && isLineBlank(source[at - 1]))
        --at;
    if (at > 0 && source[at - 1] == '\n') {
        --at;
        while (at > 0 && isLineBlank(source[at - 1]))
            --at;
    }
    if (at < 2 || source[at - 1] != ':' || source[at - 2] != ']')
        return { -1, -1 };
    const int close = at - 2;
    constexpr int longestLabel = 999;
    for (int open = close - 1; open >= 0 && close - open <= longestLabel + 1; --open) {
        const bool isEscaped = open > 0 && source[open - 1] == '\\';
        if (source[open] == ']' && !isEscaped)
            break;
        if (source[open] == '[' && !isEscaped)
            return { open + 1, close };
    }
    return { -1, -1 };
}

// A title md4c points into the source converts there; one it copied (it
// spans lines, or holds escapes) is found after its destination.
void MarkdownReader::convertTitle(const OpenLink &link)
{
    if (link.title.size == 0)
        return;
    const int at = offsetOf(link.title.text, int(link.title.size));
    if (at >= 0) {
        convertSpan({ at, at + int(link.title.size) });
        return;
    }
    const int destination = offsetOf(link.href.text, int(link.href.size));
    if (destination < 0)
        return;
    const Span title = titleAfter(destination + int(link.href.size));
    if (title.first >= 0)
        convertSpan(title);
}

Span MarkdownReader::titleAfter(int destinationEnd) const
{
    int at = destinationEnd;
    if (at < size && source[at] == '>')
        ++at;
    while (at < size && (isLineBlank(source[at]) || source[at] == '\n'))
        ++at;
    if (at >= size || (source[at] != '"' && source[at] != '\'' && source[at] != '('))
        return { -1, -1 };
    const char quote = source[at] == '(' ? ')' : source[at];
    for (int end = at + 1; end < size; ++end) {
        if (source[end] == '\\')
            ++end;
        else if (source[end] == quote)
            return { at + 1, end };
    }
    return { -1, -1 };
}

// A definition converts its label when a reference uses its text as the
// label, so that the converted text still names it; every reference to it
// converts its label too. Where that cannot keep them matching, the label
// and the text of the references that use it stay.
void MarkdownReader::convertReferences()
{
    for (const auto &[definition, uses] : definitions) {
        const bool convertsLabel = convertsDefinition(definition, uses);
        if (convertsLabel)
            convertSpan(definition);
        for (const Reference &reference : uses) {
            if (convertsLabel)
                convertSpan(reference.label);
            if (reference.form == Form::Full)
                for (const Span &piece : reference.pieces)
                    convertSpan(piece);
        }
    }
    for (const Reference &reference : unresolved) {
        if (reference.form == Form::Full)
            for (const Span &piece : reference.pieces)
                convertSpan(piece);
    }
}

bool MarkdownReader::convertsDefinition(const Span &definition, const std::vector<Reference> &uses)
{
    bool hasTextLabel = false;
    const QString name = normalizedLabel(converted(definition));
    for (const Reference &reference : uses) {
        const bool usesText = reference.form != Form::Full;
        if (usesText && !reference.isPlain)
            return false;
        hasTextLabel = hasTextLabel || usesText;
        if (normalizedLabel(converted(reference.label)) != name)
            return false;
    }
    return hasTextLabel;
}

void MarkdownReader::convertSpan(const Span &span)
{
    const int start = edits.replacementBuffer().size();
    convertInto(span, edits.replacementBuffer());
    edits.add(span.first, span.second - span.first, start, source);
}

QByteArray MarkdownReader::converted(const Span &span)
{
    QByteArray out;
    convertInto(span, out);
    return out;
}

// Text converts but for what LaTeX reads in it, which pandoc passes on to
// LaTeX: control words (\emph, \ref) and whole environments stay.
void MarkdownReader::convertInto(const Span &span, QByteArray &out)
{
    auto environment = std::upper_bound(
        texEnvironments.begin(), texEnvironments.end(), span.first,
        [](int offset, const Span &candidate) { return offset < candidate.second; });
    const char *const end = source + span.second;
    int at = span.first;
    while (at < span.second) {
        const char *word = std::find(source + at, end, '\\');
        while (word != end && (word + 1 == end || !isAsciiLetter(word[1])))
            word = std::find(word + 1, end, '\\');
        int kept = int(word - source);
        if (environment != texEnvironments.end() && environment->first < kept)
            kept = std::max(environment->first, at);
        text.convertWhole(source + at, kept - at, out);
        if (kept >= span.second)
            return;
        int keptEnd = kept + 1;
        if (environment != texEnvironments.end() && environment->first <= kept) {
            keptEnd = std::min(environment->second, span.second);
            ++environment;
        } else {
            while (keptEnd < span.second && isAsciiLetter(source[keptEnd]))
                ++keptEnd;
        }
        out.append(source + kept, keptEnd - kept);
        at = keptEnd;
    }
}

} // namespace

MarkdownConverter::MarkdownConverter(Direction conversionDirection)
    : direction(conversionDirection)
{
}

bool MarkdownConverter::feed(const char *data, int size, QByteArray &)
{
    document.append(data, size);
    return true;
}

bool MarkdownConverter::finish(QByteArray &out)
{
    MarkdownReader(direction, document).convert(out);
    document.clear();
    return true;
}

} // namespace Documents
