// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "poconverter.h"

#include "languagetags.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Documents {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int skipBlanks(const QByteArray &line, int at)
{
    while (at < line.size() && isBlank(line.at(at)))
        ++at;
    return at;
}

// Where the string that opens at `quote` closes, or -1 if the line ends
// first.
int closingQuote(const QByteArray &line, int quote)
{
    for (int i = quote + 1; i < line.size(); ++i) {
        if (line.at(i) == '\\')
            ++i;
        else if (line.at(i) == '"')
            return i;
    }
    return -1;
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
    contents.reserve(1024);
    frames.reserve(1024);
    converted.reserve(1024);
}

// An obsolete entry's lines, after their "#~", read as an entry's: its
// msgstr converts too, so that msgmerge revives it converted.
bool PoConverter::convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out)
{
    int start = skipBlanks(line, 0);
    if (isObsoleteLine(line, start))
        start = skipBlanks(line, start + 2);
    if (start == line.size() || line.at(start) != '"')
        writeTranslation(out);
    if (start == line.size() || line.at(start) == '#') {
        if (!expectTranslationDone())
            return false;
        field = Field::None;
        out.append(line).append(ending);
        return true;
    }
    int quote = start;
    if (line.at(start) != '"') {
        int keywordEnd = start;
        while (keywordEnd < line.size() && !isBlank(line.at(keywordEnd))
               && line.at(keywordEnd) != '"')
            ++keywordEnd;
        if (!startField(QByteArray::fromRawData(line.constData() + start, keywordEnd - start)))
            return false;
        quote = skipBlanks(line, keywordEnd);
        if (quote == line.size() || line.at(quote) != '"')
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

bool PoConverter::startField(const QByteArray &keyword)
{
    static const QRegularExpression pluralTranslation(QStringLiteral("^msgstr\\[[0-9]+\\]$"));
    if (keyword == "msgctxt") {
        if (!expectTranslationDone())
            return false;
        field = Field::Context;
        hasContext = true;
    } else if (keyword == "msgid") {
        if (field == Field::Id || field == Field::PluralId)
            return fail(lineNumber(), 0, tr("missing msgstr"));
        hasContext = field == Field::Context;
        source.clear();
        field = Field::Id;
        idIsEmpty = true;
    } else if (keyword == "msgid_plural") {
        if (field != Field::Id)
            return fail(lineNumber(), 0, tr("msgid_plural without msgid"));
        field = Field::PluralId;
        source.append("\\n", 2);
    } else if (keyword == "msgstr"
               || pluralTranslation.match(QString::fromLatin1(keyword)).hasMatch()) {
        if (field == Field::None || field == Field::Context)
            return fail(lineNumber(), 0, tr("msgstr without msgid"));
        field = Field::Translation;
    } else {
        return fail(lineNumber(), 0, tr("unknown keyword %1").arg(QString::fromUtf8(keyword)));
    }
    return true;
}

// Copies the line up to and with the opening quote, the string's content,
// and the rest as it is. The strings of a translation wait for the last of
// them, so that they convert as one text.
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
        contents.append(head + quote + 1, contentSize);
        contentEnds.push_back(contents.size());
        frames.append(head, quote + 1);
        frameCuts.push_back(frames.size());
        frames.append(head + close, line.size() - close).append(ending);
        frameCuts.push_back(frames.size());
        return true;
    }
    out.append(head, quote + 1);
    if (field == Field::Id)
        idIsEmpty = idIsEmpty && contentSize == 0;
    if (field == Field::Id || field == Field::PluralId)
        source.append(head + quote + 1, contentSize);
    if (field == Field::Translation) {
        if (!convertHeaderString(line.mid(quote + 1, contentSize), out))
            return false;
    } else {
        out.append(head + quote + 1, contentSize);
    }
    out.append(head + close, line.size() - close).append(ending);
    return true;
}

void PoConverter::writeTranslation(QByteArray &out)
{
    if (contentEnds.empty())
        return;
    if (source.isQuotedValue(contents)) {
        // A quoted value that the translation copies whole, as the defaults
        // of GSettings schemas are ('Monospace 12', ['UTF-8']), is what the
        // program parses: 'Моноспаце 12' would name no font.
        converted = contents;
        convertedEnds = contentEnds;
        writeConvertedPieces(out);
    } else if (contentEnds.size() == 1) {
        // One string, as most are: converted straight into place.
        out.append(frames.constData(), frameCuts[0]);
        text.convertWhole(contents.constData(), contents.size(), out);
        out.append(frames.constData() + frameCuts[0], frameCuts[1] - frameCuts[0]);
    } else {
        writePieces(out);
    }
    contents.resize(0);
    contentEnds.clear();
    frames.resize(0);
    frameCuts.clear();
}

// The strings of one translation converted as one text, each string's part
// of the conversion between its own quotes.
void PoConverter::writePieces(QByteArray &out)
{
    text.convertPieces(contents, contentEnds, converted, convertedEnds);
    writeConvertedPieces(out);
}

void PoConverter::writeConvertedPieces(QByteArray &out)
{
    int frame = 0;
    int content = 0;
    for (std::size_t i = 0; i < convertedEnds.size(); ++i) {
        out.append(frames.constData() + frame, frameCuts[2 * i] - frame);
        out.append(converted.constData() + content, convertedEnds[i] - content);
        frame = frameCuts[2 * i + 1];
        out.append(frames.constData() + frameCuts[2 * i], frame - frameCuts[2 * i]);
        content = convertedEnds[i];
    }
    converted.resize(0);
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
