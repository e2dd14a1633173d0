// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "subtitleconverters.h"

#include "asciicharacters.h"
#include "languagetags.h"

#include <cstring>
#include <string_view>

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

const char *skipSpaces(const char *at, const char *end)
{
    while (at < end && isAsciiSpace(*at))
        ++at;
    return at;
}

// Read where the line lies, as most lines are cue text and none of them
// needs a copy.
bool isBlankLine(const QByteArray &line)
{
    const char *const end = line.constData() + line.size();
    return skipSpaces(line.constData(), end) == end;
}

// Digits alone but for white space around them.
bool isCueNumber(const QByteArray &line)
{
    const char *const end = line.constData() + line.size();
    const char *const digits = skipSpaces(line.constData(), end);
    const char *at = digits;
    while (at < end && *at >= '0' && *at <= '9')
        ++at;
    return at > digits && skipSpaces(at, end) == end;
}

bool isTimingLine(const QByteArray &line)
{
    const char *const end = line.constData() + line.size();
    for (const char *at = line.constData();; ++at) {
        at = static_cast<const char *>(std::memchr(at, '-', std::size_t(end - at)));
        if (at == nullptr || end - at < 3)
            return false;
        if (at[1] == '-' && at[2] == '>')
            return true;
    }
}

bool startsWithAt(const QByteArray &line, int at, const char *word)
{
    const auto length = int(std::strlen(word));
    return line.size() - at >= length
        && std::memcmp(line.constData() + at, word, std::size_t(length)) == 0;
}

// A block keyword stands alone or before a space or a tab.
bool startsWithKeyword(const QByteArray &line, const char *keyword)
{
    const auto length = int(std::strlen(keyword));
    return startsWithAt(line, 0, keyword)
        && (line.size() == length || line.at(length) == ' ' || line.at(length) == '\t');
}

bool isLanguageTag(const char *tag, int size)
{
    return size >= 5 && std::memcmp(tag, "lang", 4) == 0 && (tag[4] == ' ' || tag[4] == '\t');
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
    if (isBlankLine(line) || isCueNumber(line) || isTimingLine(line)) {
        copyLine(out);
        return true;
    }
    text.convertWhole(line.constData(), line.size(), out);
    out.append(ending.constData(), ending.size());
    return true;
}

VttConverter::VttConverter(Direction conversionDirection)
    : direction(conversionDirection)
    , text(TextConverter::Options::forMarkup(conversionDirection))
{
}

// After a blank line the header is over, and every <lang> span closed.
void VttConverter::continueAfter(qint64 lineCount)
{
    LineConverter::continueAfter(lineCount);
    block = Block::Between;
}

bool VttConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    if (isBlankLine(line)) {
        block = Block::Between;
        keptLanguages.clear();
        copyLine(out);
        return true;
    }
    if (block == Block::Between)
        startBlock(line);
    if (block == Block::CueHead && isTimingLine(line)) {
        block = Block::CueText;
        copyLine(out);
        return true;
    }
    if (block != Block::CueText && block != Block::Header) {
        copyLine(out);
        return true;
    }
    if (block == Block::CueText)
        convertCueText(line, out);
    else
        convertHeaderLine(line, out);
    out.append(ending.constData(), ending.size());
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
    const char *const bytes = line.constData();
    for (int open = line.indexOf('<'); open >= 0;) {
        int close = open + 1;
        while (close < line.size() && bytes[close] != '>' && bytes[close] != '<')
            ++close;
        if (close == line.size())
            break;
        if (bytes[close] == '<') {
            open = close;
            continue;
        }
        const char *const tag = bytes + open + 1;
        const int tagSize = close - open - 1;
        if (isLanguageTag(tag, tagSize)) {
            flush(close + 1);
            const bool parentKept = !keptLanguages.isEmpty() && keptLanguages.last();
            keptLanguages.append(parentKept
                                 || !isSerbianTag(QByteArray(tag + 5, tagSize - 5).trimmed()));
        } else if (std::string_view(tag, std::size_t(tagSize)) == "/lang") {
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
