// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "subtitleconverters.h"

#include "languagetags.h"

#include <cstring>

namespace Documents {

namespace {

bool isDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool isTimingLine(const QByteArray &line)
{
    return line.contains("-->");
}

// A block keyword stands alone or before a space or a tab.
bool startsWithKeyword(const QByteArray &line, const char *keyword)
{
    const QByteArray word(keyword);
    if (!line.startsWith(word))
        return false;
    return line.size() == word.size() || line.at(word.size()) == ' '
        || line.at(word.size()) == '\t';
}

bool startsWithAt(const QByteArray &line, int at, const char *word)
{
    const auto length = int(std::strlen(word));
    return line.size() - at >= length
        && std::memcmp(line.constData() + at, word, std::size_t(length)) == 0;
}

bool isSectionHeader(const QByteArray &trimmed)
{
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

// Where the text of a MicroDVD line starts, after {start}{end}; -1 for a
// line that has no frame numbers.
int microDvdTextStart(const QByteArray &line)
{
    int at = 0;
    for (int group = 0; group < 2; ++group) {
        if (at >= line.size() || line.at(at) != '{')
            return -1;
        const int close = line.indexOf('}', at + 1);
        if (close < 0 || (group == 0 && close == at + 1)
            || !(close == at + 1 || isDigits(line.mid(at + 1, close - at - 1))))
            return -1;
        at = close + 1;
    }
    return at;
}

bool isFrameRate(const QByteArray &text)
{
    bool isNumber = false;
    text.trimmed().toDouble(&isNumber);
    return isNumber;
}

} // namespace

SrtConverter::SrtConverter(Direction direction)
    : text(TextConverter::Options::forMarkup(direction))
{
}

bool SrtConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || isDigits(trimmed) || isTimingLine(line))
        out += line;
    else
        text.convertWhole(line.constData(), line.size(), out);
    out += ending;
    return true;
}

VttConverter::VttConverter(Direction conversionDirection)
    : direction(conversionDirection)
    , text(TextConverter::Options::forMarkup(conversionDirection))
{
}

bool VttConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    if (line.trimmed().isEmpty()) {
        block = Block::Between;
        keptLanguages.clear();
        out.append(line).append(ending);
        return true;
    }
    if (block == Block::Between)
        startBlock(line);
    if (block == Block::CueHead && isTimingLine(line)) {
        block = Block::CueText;
        out.append(line).append(ending);
        return true;
    }
    if (block == Block::CueText)
        convertCueText(line, out);
    else if (block == Block::Header)
        convertHeaderLine(line, out);
    else
        out += line;
    out += ending;
    return true;
}

void VttConverter::startBlock(const QByteArray &line)
{
    const bool isKept = startsWithKeyword(line, "NOTE") || startsWithKeyword(line, "STYLE")
        || startsWithKeyword(line, "REGION");
    block = isKept ? Block::Kept : Block::CueHead;
}

// Language: sr-Latn, as the header of a file that a subtitle editor wrote
// may say.
void VttConverter::convertHeaderLine(const QByteArray &line, QByteArray &out) const
{
    const QByteArray key("Language:");
    if (!line.startsWith(key)) {
        out += line;
        return;
    }
    int from = key.size();
    while (from < line.size() && (line.at(from) == ' ' || line.at(from) == '\t'))
        ++from;
    int to = from;
    while (to < line.size() && line.at(to) != ' ' && line.at(to) != '\t')
        ++to;
    out += line.left(from);
    out += switchedLanguageTag(line.mid(from, to - from), direction);
    out += line.mid(to);
}

// Cuts the line at its <lang> and </lang> tags: the text of a span in
// another language is copied, the rest converted with its tags kept. A tag
// ends at the first '>' after its '<'; a '<' that comes first, or the end of
// the line, makes it text, as the text converter reads it, so that every
// segment starts where the one before it ended.
void VttConverter::convertCueText(const QByteArray &line, QByteArray &out)
{
    int segmentStart = 0;
    const auto flush = [&](int end) {
        Q_ASSERT(segmentStart <= end && end <= line.size());
        const char *const segment = line.constData() + segmentStart;
        if (!keptLanguages.isEmpty() && keptLanguages.last())
            out.append(segment, end - segmentStart);
        else
            text.convertWhole(segment, end - segmentStart, out);
        segmentStart = end;
    };
    for (int open = line.indexOf('<'); open >= 0;) {
        int close = open + 1;
        while (close < line.size() && line.at(close) != '>' && line.at(close) != '<')
            ++close;
        if (close == line.size())
            break;
        if (line.at(close) == '<') {
            open = close;
            continue;
        }
        const QByteArray tag = line.mid(open + 1, close - open - 1);
        if (tag.startsWith("lang ") || tag.startsWith("lang\t")) {
            flush(close + 1);
            const bool parentKept = !keptLanguages.isEmpty() && keptLanguages.last();
            keptLanguages.append(parentKept || !isSerbianTag(tag.mid(5).trimmed()));
        } else if (tag == "/lang") {
            flush(open);
            if (!keptLanguages.isEmpty())
                keptLanguages.removeLast();
        }
        open = line.indexOf('<', close + 1);
    }
    flush(line.size());
}

AssConverter::AssConverter(Direction direction)
    : text(TextConverter::Options::forMarkup(direction))
{
}

// A Dialogue line is taken without a copy: the other lines are few.
bool AssConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    int start = 0;
    while (start < line.size() && (line.at(start) == ' ' || line.at(start) == '\t'))
        ++start;
    if (inEvents && startsWithAt(line, start, "Dialogue:")) {
        convertDialogue(line, start, out);
    } else if (start < line.size() && line.at(start) == '[') {
        const QByteArray trimmed = line.trimmed();
        if (isSectionHeader(trimmed))
            inEvents = trimmed.toLower() == "[events]";
        out += line;
    } else {
        if (inEvents && startsWithAt(line, start, "Format:"))
            fieldCount = int(line.count(',')) + 1;
        out += line;
    }
    out += ending;
    return true;
}

void AssConverter::convertDialogue(const QByteArray &line, int start, QByteArray &out)
{
    int textStart = line.indexOf(':', start) + 1;
    for (int comma = 1; comma < fieldCount; ++comma) {
        const int next = line.indexOf(',', textStart);
        if (next < 0) {
            out += line;
            return;
        }
        textStart = next + 1;
    }
    out.append(line.constData(), textStart);
    text.convertWhole(line.constData() + textStart, line.size() - textStart, out);
}

MicroDvdConverter::MicroDvdConverter(Direction direction)
    : text(TextConverter::Options::forMarkup(direction))
{
}

bool MicroDvdConverter::convertLine(const QByteArray &line, const QByteArray &ending,
                                    QByteArray &out)
{
    const int textStart = microDvdTextStart(line);
    const bool isText = textStart >= 0 && !(lineNumber() == 1 && isFrameRate(line.mid(textStart)));
    if (isText) {
        out.append(line.constData(), textStart);
        text.convertWhole(line.constData() + textStart, line.size() - textStart, out);
    } else {
        out += line;
    }
    out += ending;
    return true;
}

} // namespace Documents
