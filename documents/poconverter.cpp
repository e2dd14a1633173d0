// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poconverter.h"

#include "asciicharacters.h"
#include "languagetags.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Documents {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int skipBlanks(const QByteArray &line, int at)
{
    const char *const text = line.constData();
    while (at < line.size() && isBlank(text[at]))
        ++at;
    return at;
}

// Where the string that opens at `quote` closes, or -1 if the line ends
// first: at the first quote after an even number of backslashes, each pair
// of them an escaped backslash.
int closingQuote(const QByteArray &line, int quote)
{
    const char *const text = line.constData();
    const char *const content = text + quote + 1;
    const char *const end = text + line.size();
    for (const char *at = content; at < end; ++at) {
        at = static_cast<const char *>(std::memchr(at, '"', std::size_t(end - at)));
        if (at == nullptr)
            return -1;
        const char *backslashes = at;
        while (backslashes > content && backslashes[-1] == '\\')
            --backslashes;
        if ((at - backslashes) % 2 == 0)
            return int(at - text);
    }
    return -1;
}

enum class Keyword { Context, Id, PluralId, Translation, Unknown };

// msgstr[0], msgstr[12].
bool isPluralTranslation(const char *word, int size)
{
    return size >= 9 && std::memcmp(word, "msgstr[", 7) == 0 && word[size - 1] == ']'
        && std::all_of(word + 7, word + size - 1, isAsciiDigit);
}

// Every line of an entry starts with a keyword: compared by length first.
Keyword keywordOf(const char *word, int size)
{
    struct Name
    {
        std::string_view text;
        Keyword keyword;
    };
    static constexpr Name names[] = { { "msgid", Keyword::Id },
                                      { "msgstr", Keyword::Translation },
                                      { "msgctxt", Keyword::Context },
                                      { "msgid_plural", Keyword::PluralId } };
    const std::string_view keyword(word, std::size_t(size));
    for (const Name &name : names) {
        if (keyword == name.text)
            return name.keyword;
    }
    return isPluralTranslation(word, size) ? Keyword::Translation : Keyword::Unknown;
}

// "#~ msgid", but not the previous msgid of one, "#~| msgid".
bool isObsoleteLine(const QByteArray &line, int start)
{
    return line.size() > start + 2 && line.at(start) == '#' && line.at(start + 1) == '~'
        && line.at(start + 2) != '|';
}

bool isUtf8Charset(const QByteArray &charset)
{
    const QByteArray lower = charset.toLower();
    return lower == "utf-8" || lower == "utf8" || lower == "charset" || lower == "ascii"
        || lower == "us-ascii";
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

TextConverter::Options stringOptions(Direction direction)
{
    TextConverter::Options options;
    options.direction = direction;
    options.hasEscapes = true;
    return options;
}

} // namespace

PoConverter::PoConverter(Direction conversionDirection)
    : direction(conversionDirection)
    , text(stringOptions(conversionDirection))
{
    text.setSource(&source);
    // Room that stays when they are emptied, for the strings to come.
    translationLines.reserve(1024);
    contents.reserve(1024);
    converted.reserve(1024);
}

// An obsolete entry's lines, after their "#~", read as an entry's: its
// msgstr converts too, so that msgmerge revives it converted.
bool PoConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    const char *const bytes = line.constData();
    const int size = line.size();
    int start = skipBlanks(line, 0);
    if (isObsoleteLine(line, start))
        start = skipBlanks(line, start + 2);
    if (start == size || bytes[start] != '"')
        writeTranslation(out);
    if (start == size || bytes[start] == '#') {
        if (!expectTranslationDone())
            return false;
        field = Field::None;
        copyLine(out);
        return true;
    }
    int quote = start;
    if (bytes[start] != '"') {
        int keywordEnd = start;
        while (keywordEnd < size && !isBlank(bytes[keywordEnd]) && bytes[keywordEnd] != '"')
            ++keywordEnd;
        if (!startField(bytes + start, keywordEnd - start))
            return false;
        quote = skipBlanks(line, keywordEnd);
        if (quote == size || bytes[quote] != '"')
            return fail(lineNumber(), 0, tr("a string is missing after the keyword"));
    } else if (field == Field::None) {
        return fail(lineNumber(), 0, tr("a string without a keyword"));
    }
    return takeString(line, quote, ending, out);
}

bool PoConverter::finishDocument(QByteArray &out)
{
    writeTranslation(out);
    return expectTranslationDone();
}

bool PoConverter::expectTranslationDone()
{
    if (field == Field::Context || field == Field::Id || field == Field::PluralId)
        return fail(lineNumber(), 0, tr("missing msgstr"));
    return true;
}

bool PoConverter::startField(const char *keyword, int size)
{
    switch (keywordOf(keyword, size)) {
    case Keyword::Context:
        if (!expectTranslationDone())
            return false;
        field = Field::Context;
        hasContext = true;
        break;
    case Keyword::Id:
        if (field == Field::Id || field == Field::PluralId)
            return fail(lineNumber(), 0, tr("missing msgstr"));
        hasContext = field == Field::Context;
        source.clear();
        field = Field::Id;
        idIsEmpty = true;
        break;
    case Keyword::PluralId:
        if (field != Field::Id)
            return fail(lineNumber(), 0, tr("msgid_plural without msgid"));
        field = Field::PluralId;
        source.append("\\n", 2);
        break;
    case Keyword::Translation:
        if (field == Field::None || field == Field::Context)
            return fail(lineNumber(), 0, tr("msgstr without msgid"));
        field = Field::Translation;
        break;
    case Keyword::Unknown:
        return fail(lineNumber(), 0,
                    tr("unknown keyword %1")
                        .arg(QString::fromUtf8(QByteArray::fromRawData(keyword, size))));
    }
    return true;
}

// Copies the line, or waits with it: the strings of a translation wait for
// the last of them, so that they convert as one text.
bool PoConverter::takeString(const QByteArray &line, int quote, const QByteArray &ending,
                             QByteArray &out)
{
    const int close = closingQuote(line, quote);
    if (close < 0)
        return fail(lineNumber(), 0, tr("unterminated string"));
    if (skipBlanks(line, close + 1) != line.size())
        return fail(lineNumber(), 0, tr("text after the end of a string"));
    const char *const head = line.constData();
    const int contentSize = close - quote - 1;
    const bool isHeader = idIsEmpty && !hasContext;
    if (field == Field::Translation && !isHeader) {
        const int lineStart = translationLines.size();
        copyLine(translationLines);
        strings.push_back({ lineStart + quote + 1, lineStart + close, translationLines.size() });
        return true;
    }
    if (field == Field::Id)
        idIsEmpty = idIsEmpty && contentSize == 0;
    if (field == Field::Id || field == Field::PluralId)
        source.append(head + quote + 1, contentSize);
    if (field != Field::Translation) {
        copyLine(out);
        return true;
    }
    out.append(head, quote + 1);
    if (!convertHeaderString(line.mid(quote + 1, contentSize), out))
        return false;
    out.append(head + close, line.size() - close).append(ending);
    return true;
}

// A quoted value that the translation copies whole, as the defaults of
// GSettings schemas are ('Monospace 12', ['UTF-8']), is what the program
// parses: 'Моноспаце 12' would name no font.
void PoConverter::writeTranslation(QByteArray &out)
{
    if (strings.empty())
        return;
    if (strings.size() == 1)
        writeString(out);
    else
        writePieces(out);
    translationLines.resize(0);
    strings.clear();
}

// One string, as most are: converted straight into place.
void PoConverter::writeString(QByteArray &out)
{
    const char *const waiting = translationLines.constData();
    const StringPlace &string = strings.front();
    const int size = string.end - string.start;
    if (source.isQuotedValue(waiting + string.start, size)) {
        out.append(waiting, translationLines.size());
        return;
    }
    out.append(waiting, string.start);
    text.convertWhole(waiting + string.start, size, out);
    out.append(waiting + string.end, string.lineEnd - string.end);
}

// The strings of one translation converted as one text, each string's part
// of the conversion between its own quotes.
void PoConverter::writePieces(QByteArray &out)
{
    const char *const waiting = translationLines.constData();
    for (const StringPlace &string : strings) {
        contents.append(waiting + string.start, string.end - string.start);
        contentEnds.push_back(contents.size());
    }
    if (source.isQuotedValue(contents.constData(), contents.size())) {
        out.append(waiting, translationLines.size());
    } else {
        text.convertPieces(contents, contentEnds, converted, convertedEnds);
        int lineStart = 0;
        int content = 0;
        for (std::size_t i = 0; i < strings.size(); ++i) {
            const StringPlace &string = strings[i];
            out.append(waiting + lineStart, string.start - lineStart);
            out.append(converted.constData() + content, convertedEnds[i] - content);
            out.append(waiting + string.end, string.lineEnd - string.end);
            lineStart = string.lineEnd;
            content = convertedEnds[i];
        }
        converted.resize(0);
    }
    contents.resize(0);
    contentEnds.clear();
}

// The header says how the catalogue is written: only its Language changes,
// and a charset other than UTF-8 would make the bytes mean other letters.
bool PoConverter::convertHeaderString(const QByteArray &content, QByteArray &out)
{
    static const QRegularExpression charset(QStringLiteral("charset=([^\\s;\\\\]+)"));
    static const QRegularExpression language(
        QStringLiteral("^(Language:[ \\t]*)([^\\s\\\\]+)(.*)$"));
    const QString header = QString::fromUtf8(content);
    if (header.startsWith(QLatin1String("Content-Type:"))) {
        const QRegularExpressionMatch match = charset.match(header);
        if (match.hasMatch() && !isUtf8Charset(match.captured(1).toLatin1()))
            return fail(lineNumber(), 0, tr("charset %1 is not UTF-8").arg(match.captured(1)));
    }
    const QRegularExpressionMatch match = language.match(header);
    if (!match.hasMatch() || header.toUtf8() != content) {
        out += content;
        return true;
    }
    out += match.captured(1).toUtf8();
    out += switchedLocaleName(match.captured(2).toUtf8(), direction);
    out += match.captured(3).toUtf8();
    return true;
}

} // namespace Documents
