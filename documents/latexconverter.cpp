// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latexconverter.h"

#include "asciicharacters.h"
#include "latexvocabulary.h"
#include "sourceedits.h"
#include "textconverter.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace Documents {

namespace {

using LatexVocabulary::Content;
using LatexVocabulary::Role;

// A span of the source, [first, second); first is -1 for an argument that
// is not there.
using Span = std::pair<int, int>;

// What becomes of the text being read: it converts, it is in another
// language, it is the preamble (where only the arguments that are prose
// convert), or it is a name, all of it kept.
enum class Mode { Prose, Foreign, Preamble, Keep };

// TeX's own limit of grouping levels; deeper arguments are refused rather
// than read by ever deeper calls.
constexpr int deepestNesting = 255;
// In bytes. A [ with no ] within this reach is read as ordinary text and is no error.
constexpr int longestOptionalArgument = 1024;
// In bytes, counted from the end of the defined name; a body that opens later is not skipped, and
// reading goes on right after the name.
constexpr int longestParameterText = 256;

QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

// The line feed is left out because it matters to the callers: skipSpaces accepts only one, and a
// dimension does not continue over it.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Of the argument kinds, p is an optional argument in brackets and P a mandatory one; the other
// kinds are kept as written.
bool isProse(char kind)
{
    return kind == 'p' || kind == 'P';
}

// The letter an accent command of Serbian Latin writes (\v{c}, \v c, \'c,
// \dj, \DJ) and how many bytes it takes, or nullptr.
const char *accentedLetter(const char *at, int available, int &length)
{
    struct Accented
    {
        char accent;
        char letter;
        const char *written;
    };
    static constexpr Accented letters[] = {
        { 'v', 'c', "č" }, { 'v', 'C', "Č" }, { 'v', 's', "š" },  { 'v', 'S', "Š" },
        { 'v', 'z', "ž" }, { 'v', 'Z', "Ž" }, { '\'', 'c', "ć" }, { '\'', 'C', "Ć" },
    };
    // The byte after \dj must not be a letter, or a longer command that merely begins so would be
    // cut in two.
    if (available >= 3 && (std::strncmp(at, "\\dj", 3) == 0 || std::strncmp(at, "\\DJ", 3) == 0)
        && (available == 3 || !isAsciiLetter(at[3]))) {
        // Blanks after a control word, and an empty {} that ends it, print nothing, so they go
        // with the command: \dj{}ak becomes đak, with length 5 for the command.
        length = 3;
        while (length < available && isBlank(at[length]))
            ++length;
        if (available - length >= 2 && at[length] == '{' && at[length + 1] == '}')
            length += 2;
        return at[1] == 'd' ? "đ" : "Đ";
    }
    if (available < 3 || (at[1] != 'v' && at[1] != '\''))
        return nullptr;
    // \v is a control word, which a letter right after would lengthen.
    const bool isBraced = at[2] == '{';
    if (!isBraced && at[1] == 'v' && at[2] != ' ')
        return nullptr;
    // The index of the letter itself: 3 in \v{c}, \v c and \'{c}, but 2 in \'c, which needs
    // neither brace nor space.
    const int letter = isBraced || at[1] == 'v' ? 3 : 2;
    if (letter >= available || (isBraced && (letter + 1 >= available || at[letter + 1] != '}')))
        return nullptr;
    // For \v{c} this gives 3 + 2 = 5 bytes and for \'c 2 + 1 = 3. It is set before the lookup, so
    // a caller must test the returned pointer, not the length.
    length = letter + (isBraced ? 2 : 1);
    for (const Accented &entry : letters) {
        if (entry.accent == at[1] && entry.letter == at[letter])
            return entry.written;
    }
    return nullptr;
}

// The options of a comma-separated list, each trimmed, where they lie.
struct Option
{
    Span span;
    QByteArray name;
};

// Works on offsets into the source so that an option can later be edited in place. For "T1, T2A"
// it gives T1 and T2A with the space outside the second span; empty items, as between two commas,
// are dropped.
std::vector<Option> splitOptions(const char *source, const Span &list)
{
    std::vector<Option> options;
    int start = list.first;
    // Runs one step past the last byte, so that the end of the list closes the last option as a
    // comma would.
    for (int at = list.first; at <= list.second; ++at) {
        if (at < list.second && source[at] != ',')
            continue;
        int first = start;
        int last = at;
        while (first < last && (isBlank(source[first]) || source[first] == '\n'))
            ++first;
        while (last > first && (isBlank(source[last - 1]) || source[last - 1] == '\n'))
            --last;
        if (last > first)
            options.push_back({ { first, last }, QByteArray(source + first, last - first) });
        start = at + 1;
    }
    return options;
}

// Reads the source once from left to right and records edits, which are applied only after the
// whole document has been read without an error. `scan` gathers runs of text and hands each
// backslash to `controlSequence`, which looks the command up and lets `plainCommand` choose a
// reader. The readers take arguments through `readArgument`, which calls `scan` again for prose.
// Babel, polyglossia and fontenc settings met in the preamble are kept in members, since they
// decide the body's mode and the edits to the preamble itself.
class LatexScanner
{
public:
    // Keeps a pointer into `document`, which must stay alive and unchanged while the scanner is in
    // use.
    LatexScanner(Direction direction, const QByteArray &document);
    bool convert(QByteArray &out);

    // Set by `fail`, so it has a meaning only after `convert` has returned false.
    DocumentError error;
    std::vector<DocumentError> warnings;

private:
    struct OpenEnvironment
    {
        QByteArray name;
        int begin;
        // The mode around the \begin, put back at the matching \end.
        Mode mode;
    };

    // In this and the readers below, false means that `error` is set and the scan must be given
    // up. `at` comes in after the command's name, except for the three readers that still need the
    // opening character: `controlSequence`, `skipMath` and `skipDisplayMath`. On success it is
    // left after what was consumed.
    bool scan(int start, int end, Mode mode, int depth);
    bool controlSequence(int &at, int end, Mode &mode, int depth);
    bool plainCommand(const LatexVocabulary::Command &command, int commandStart, int &at, int end,
                      Mode &mode, int depth);
    bool readArguments(const char *kinds, int &at, int end, Mode mode, int depth, bool takesTokens);
    bool readArgument(char kind, int &at, int end, Mode contentMode, int depth, bool takesTokens,
                      Span &content);
    bool beginEnvironment(int commandStart, int &at, int end, Mode &mode, int depth);
    bool endEnvironment(int commandStart, int &at, int end, Mode &mode, int depth);
    bool skipToEnd(const QByteArray &name, int begin, int &at, int end);
    bool languageSwitch(const QByteArray &name, int &at, int end, Mode &mode, int depth);
    bool loadPackages(int &at, int end, int depth, int commandStart);
    bool polyglossiaLanguage(const QByteArray &command, int &at, int end, int depth);
    bool documentClass(int &at, int end, Mode &mode, int depth);
    bool definition(int &at, int end);
    bool verbatimArgument(const QByteArray &command, int commandStart, int &at, int end);
    bool skipMath(int &at, int end);
    bool skipDisplayMath(int &at, int end);
    void skipDimension(int &at, int end) const;
    void noteLanguageOption(const Option &option);
    void switchBabelName(const Span &span);
    void addFontEncoding();
    Mode languageMode(const QByteArray &language, Mode mode) const;
    Mode documentMode() const;
    int skipSpaces(int at, int end) const;
    int lineEnd(int at, int end) const;
    int matchingBrace(int from, int end, bool isRaw) const;
    int matchingBracket(int from, int end) const;
    int controlSequenceEnd(int at, int end) const;
    QByteArray bytes(const Span &span) const;
    void convertText(int start, int end);
    qint64 lineOf(int offset) const;
    bool fail(int offset, const QString &reason);

    Direction direction;
    const char *source;
    int size;
    TextConverter text;
    SourceEdits edits;
    std::vector<OpenEnvironment> environments;
    // How many environments were open when the current `scan` began. Those belong to an outer
    // call, and an \end in the inner one may not close them.
    std::size_t environmentFloor = 0;
    // Set by \end{document}; it ends the loop of `scan` and lifts the checks for open groups and
    // environments.
    bool stopped = false;
    bool usesBabel = false;
    bool babelIsSerbian = false;
    // The last babel option that is a language, or polyglossia's main one; empty when neither was
    // given, and the body is then read as Serbian.
    QByteArray mainLanguage;
    // Held until babel is loaded, because only then is it known that a class option such as
    // serbian names a babel language.
    std::vector<Option> classOptions;
    // The option list of the last fontenc loaded with options, without its brackets.
    Span fontEncodings{ -1, -1 };
    int fontEncodingLine = 0;
};

TextConverter::Options proseOptions(Direction direction)
{
    TextConverter::Options options;
    options.direction = direction;
    return options;
}

LatexScanner::LatexScanner(Direction conversionDirection, const QByteArray &document)
    : direction(conversionDirection)
    , source(document.constData())
    , size(document.size())
    , text(proseOptions(conversionDirection))
{
}

// On failure `out` is left untouched, since the edits are written last.
bool LatexScanner::convert(QByteArray &out)
{
    edits.reserveFor(size);
    // Starts as prose, so a file with no \documentclass, such as a chapter included by another
    // one, is converted from its first byte.
    if (!scan(0, size, Mode::Prose, 0))
        return false;
    // Waits for the end of the scan because babel and fontenc may be loaded in either order.
    addFontEncoding();
    edits.write(source, size, out);
    return true;
}

// Returns false so that a reader can record the error and leave in one statement.
bool LatexScanner::fail(int offset, const QString &reason)
{
    error = { lineOf(offset), 0, reason };
    return false;
}

// Counts from the start of the source at each call, so it is meant for errors and rare commands,
// not for every token. Lines start at 1.
qint64 LatexScanner::lineOf(int offset) const
{
    return 1 + std::count(source, source + offset, '\n');
}

// Copies the span without the white space around it. The span must be one that was found; check
// `first` for -1 before calling.
QByteArray LatexScanner::bytes(const Span &span) const
{
    return QByteArray(source + span.first, span.second - span.first).trimmed();
}

// Reads [start, end) in the mode given, which \documentclass, \begin{document}
// and \selectlanguage change for the rest of it. Groups only count here;
// arguments are read by calls one level deeper.
bool LatexScanner::scan(int start, int end, Mode mode, int depth)
{
    // Each argument inside another adds one level and one call, so this bounds the stack that a
    // document can use.
    if (depth > deepestNesting)
        return fail(start, tr("arguments nested deeper than %1").arg(deepestNesting));
    // Restored only on success, which is enough because a failure ends the whole conversion.
    const std::size_t outerFloor = environmentFloor;
    environmentFloor = environments.size();
    std::vector<int> groups;
    int textStart = -1;
    int at = start;
    // Reads `at` and `mode` as they are at the call, so it must run before `at` moves past the
    // text or a command changes the mode. Text in the other modes is dropped from the run and so
    // stays as written.
    const auto flushText = [&] {
        if (textStart >= 0 && mode == Mode::Prose)
            convertText(textStart, at);
        textStart = -1;
    };
    while (at < end && !stopped) {
        const char c = source[at];
        if (c == '\\') {
            int length = 0;
            // An accent command joins the run of text around it, so that ku\'ca reaches the text
            // converter as the one word kuća. In other modes it is an ordinary command and is
            // kept.
            if (mode == Mode::Prose && accentedLetter(source + at, end - at, length) != nullptr) {
                if (textStart < 0)
                    textStart = at;
                at += length;
                continue;
            }
            flushText();
            if (!controlSequence(at, end, mode, depth))
                return false;
        } else if (c == '%') {
            flushText();
            // Stops at the line feed, which then opens the next run of text.
            at = lineEnd(at, end);
        } else if (c == '{') {
            flushText();
            groups.push_back(at++);
        } else if (c == '}') {
            flushText();
            // Only braces opened in this call count, so an argument has to be balanced by itself.
            if (groups.empty())
                return fail(at, tr("unbalanced brace: } without {"));
            groups.pop_back();
            ++at;
        } else if (c == '$') {
            flushText();
            if (!skipMath(at, end))
                return false;
        } else {
            if (textStart < 0)
                textStart = at;
            ++at;
        }
    }
    flushText();
    // Reports the innermost group still open. After \end{document} nothing more has to be closed.
    if (!stopped && !groups.empty())
        return fail(groups.back(), tr("unbalanced brace: { without }"));
    if (!stopped && environments.size() > environmentFloor) {
        const OpenEnvironment &open = environments.back();
        return fail(open.begin,
                    tr("\\begin{%1} without \\end{%1}").arg(QString::fromUtf8(open.name)));
    }
    environmentFloor = outerFloor;
    return true;
}

bool LatexScanner::controlSequence(int &at, int end, Mode &mode, int depth)
{
    const int commandStart = at;
    const int nameStart = at + 1;
    // A lone backslash as the last byte is kept and ends the scan.
    if (nameStart >= end) {
        at = end;
        return true;
    }
    // A control symbol is one character long, whatever follows it; \% or \{ is stepped over here,
    // so that it neither starts a comment nor opens a group.
    if (!isAsciiLetter(source[nameStart])) {
        const char symbol = source[nameStart];
        if (symbol == '(' || symbol == '[')
            return skipDisplayMath(at, end);
        at = nameStart + 1;
        // A line break may carry a star and a length, as in \\*[2pt], which must not be read as
        // prose. The vocabulary has to hold an entry for it, as the result is used without a test.
        if (symbol == '\\')
            return readArguments(LatexVocabulary::findCommand("\\")->arguments, at, end, mode,
                                 depth, false);
        return true;
    }
    int nameEnd = nameStart;
    while (nameEnd < end && isAsciiLetter(source[nameEnd]))
        ++nameEnd;
    const QByteArray name(source + nameStart, nameEnd - nameStart);
    at = nameEnd;
    const LatexVocabulary::Command *command = LatexVocabulary::findCommand(name);
    if (command != nullptr)
        return plainCommand(*command, commandStart, at, end, mode, depth);
    // Polyglossia's short form, \textenglish{...}: the four letters of text are cut off and the
    // rest is looked up as a language. This comes after the vocabulary, so a command listed there
    // wins.
    if (name.startsWith("text") && LatexVocabulary::isLanguageName(name.mid(4))) {
        Span content;
        return readArgument('P', at, end, languageMode(name.mid(4), mode), depth, true, content);
    }
    // Any other command keeps the options right after it; its other
    // arguments are read as the text around them.
    Span options;
    // Only a bracket that touches the name counts as options; one after a space is left to the
    // surrounding text.
    if (at < end && source[at] == '['
        && !readArgument('n', at, end, Mode::Keep, depth, false, options))
        return false;
    skipDimension(at, end);
    return true;
}

bool LatexScanner::plainCommand(const LatexVocabulary::Command &command, int commandStart, int &at,
                                int end, Mode &mode, int depth)
{
    switch (command.role) {
    case Role::Begin:
        return beginEnvironment(commandStart, at, end, mode, depth);
    case Role::End:
        return endEnvironment(commandStart, at, end, mode, depth);
    case Role::Verbatim:
        // The arguments before the code are taken first, so that `at` then stands on the
        // delimiter. No token is accepted for them, or the delimiter itself could be eaten.
        return readArguments(command.arguments, at, end, Mode::Keep, depth, false)
            && verbatimArgument(command.name, commandStart, at, end);
    case Role::Definition:
        return definition(at, end);
    case Role::DocumentClass:
        return documentClass(at, end, mode, depth);
    case Role::Package:
        return loadPackages(at, end, depth, commandStart);
    case Role::SelectLanguage: {
        Span language;
        if (!readArgument('N', at, end, Mode::Keep, depth, true, language))
            return false;
        if (language.first < 0)
            return true;
        switchBabelName(language);
        // In the preamble the mode stays Preamble, since text there is not printed. Elsewhere the
        // new mode lasts until the next switch, or the end of the environment or argument that
        // holds it.
        if (mode == Mode::Prose || mode == Mode::Foreign)
            mode = languageMode(bytes(language), Mode::Prose);
        return true;
    }
    case Role::ForeignLanguage: {
        Span options;
        Span language;
        Span content;
        if (!readArgument('n', at, end, Mode::Keep, depth, false, options)
            || !readArgument('N', at, end, Mode::Keep, depth, true, language))
            return false;
        if (language.first < 0)
            return true;
        // Needed for both scripts of Serbian: going to Cyrillic, \foreignlanguage{serbian}{...}
        // must name serbianc to match its converted content.
        switchBabelName(language);
        return readArgument('P', at, end, languageMode(bytes(language), mode), depth, true,
                            content);
    }
    case Role::PolyglossiaLanguage:
        return polyglossiaLanguage(command.name, at, end, depth);
    case Role::Plain:
        break;
    }
    // A command without arguments may be a primitive or a length that is followed by a dimension.
    if (command.arguments[0] == '\0') {
        skipDimension(at, end);
        return true;
    }
    return readArguments(command.arguments, at, end, mode, depth, true);
}

bool LatexScanner::readArguments(const char *kinds, int &at, int end, Mode mode, int depth,
                                 bool takesTokens)
{
    // Takes the kinds in order, each from where the one before ended; an optional argument that is
    // not there leaves `at` in place for the next.
    for (const char *kind = kinds; *kind != '\0'; ++kind) {
        Mode contentMode = Mode::Keep;
        // Prose in the preamble, such as a title, is read as Prose though the text around it is
        // kept. Foreign passes down, so a command inside English text does not turn conversion on
        // again.
        if (isProse(*kind) && mode != Mode::Keep)
            contentMode = mode == Mode::Foreign ? Mode::Foreign : Mode::Prose;
        Span content;
        if (!readArgument(*kind, at, end, contentMode, depth, takesTokens, content))
            return false;
    }
    return true;
}

// One argument of the kind given (see LatexVocabulary::Command), read in
// `contentMode` if it is prose. A mandatory argument without braces is the
// next token, where the command takes one (an environment does not).
bool LatexScanner::readArgument(char kind, int &at, int end, Mode contentMode, int depth,
                                bool takesTokens, Span &content)
{
    // Stays at -1 when the argument is missing, which is no error: the callers test `first` and
    // carry on.
    content = { -1, -1 };
    // `at` itself moves only once an argument is found, so skipped spaces are otherwise still read
    // as part of the text.
    const int start = skipSpaces(at, end);
    if (start >= end)
        return true;
    if (kind == '*') {
        if (source[start] == '*')
            at = start + 1;
        return true;
    }
    if (kind == 'p' || kind == 'n') {
        if (source[start] != '[')
            return true;
        const int close = matchingBracket(start + 1, end);
        // An unclosed [ may be a plain bracket in the text, so it counts as no argument, while an
        // unclosed brace below is an error.
        if (close < 0)
            return true;
        content = { start + 1, close };
        at = close + 1;
        // Kept arguments are not scanned at all, so `scan` is never entered in Keep mode.
        return contentMode == Mode::Keep || scan(start + 1, close, contentMode, depth + 1);
    }
    if (source[start] == '{') {
        // Kind U is raw: a % in it is part of the argument and does not start a comment that would
        // hide the closing brace.
        const int close = matchingBrace(start + 1, end, kind == 'U');
        if (close < 0)
            return fail(start, tr("unbalanced brace: { without }"));
        content = { start + 1, close };
        at = close + 1;
        return contentMode == Mode::Keep || kind == 'U'
            || scan(start + 1, close, contentMode, depth + 1);
    }
    // A closing brace belongs to the group around the command and a % starts a comment, so neither
    // can be taken as the argument.
    if (!takesTokens || source[start] == '}' || source[start] == '%')
        return true;
    int tokenEnd = start + 1;
    // The token is a whole command, or one UTF-8 character: bytes of the form 10xxxxxx continue a
    // character, so both bytes of č are taken together. It is stepped over and stays as written.
    if (source[start] == '\\')
        tokenEnd = controlSequenceEnd(start, end);
    else
        while (tokenEnd < end && (static_cast<unsigned char>(source[tokenEnd]) & 0xC0) == 0x80)
            ++tokenEnd;
    content = { start, tokenEnd };
    at = tokenEnd;
    return true;
}

bool LatexScanner::beginEnvironment(int commandStart, int &at, int end, Mode &mode, int depth)
{
    Span nameSpan;
    if (!readArgument('N', at, end, Mode::Keep, depth, false, nameSpan))
        return false;
    if (nameSpan.first < 0)
        return true;
    const QByteArray name = bytes(nameSpan);
    const LatexVocabulary::Environment *environment = LatexVocabulary::findEnvironment(name);
    Mode bodyMode = mode;
    if (environment == nullptr && LatexVocabulary::isLanguageName(name)) {
        // polyglossia's environment of a language: \begin{english}.
        if (!LatexVocabulary::isSerbian(name))
            return skipToEnd(name, commandStart, at, end);
        bodyMode = languageMode(name, mode);
    } else if (environment != nullptr
               && (environment->content == Content::Verbatim
                   || environment->content == Content::KeptWhole)) {
        return skipToEnd(name, commandStart, at, end);
    } else if (environment != nullptr && environment->content == Content::OtherLanguage) {
        Span options;
        Span language;
        if (!readArgument('n', at, end, Mode::Keep, depth, false, options)
            || !readArgument('N', at, end, Mode::Keep, depth, false, language))
            return false;
        // The name is tested before anything is edited or pushed; a skipped environment is never
        // on the stack, as its \end is consumed too.
        if (language.first >= 0 && !LatexVocabulary::isSerbian(bytes(language)))
            return skipToEnd(name, commandStart, at, end);
        if (language.first >= 0) {
            switchBabelName(language);
            bodyMode = languageMode(bytes(language), mode);
        }
    } else if (!readArguments(environment != nullptr ? environment->arguments : "n", at, end, mode,
                              depth, false)) {
        return false;
    }
    // Only a document that had its \documentclass is in the preamble here; the main language
    // gathered there now decides how the body is read.
    if (name == "document" && mode == Mode::Preamble)
        bodyMode = documentMode();
    // Saves the mode before the body's replaces it, so that \end brings back the outer one.
    environments.push_back({ name, commandStart, mode });
    mode = bodyMode;
    return true;
}

bool LatexScanner::endEnvironment(int commandStart, int &at, int end, Mode &mode, int depth)
{
    Span nameSpan;
    if (!readArgument('N', at, end, Mode::Keep, depth, false, nameSpan))
        return false;
    if (nameSpan.first < 0)
        return true;
    const QByteArray name = bytes(nameSpan);
    // Refuses an \end inside an argument for an environment opened outside it, even if the names
    // agree.
    if (environments.size() <= environmentFloor)
        return fail(commandStart, tr("\\end{%1} without \\begin{%1}").arg(QString::fromUtf8(name)));
    // A copy, because the entry is popped before its mode is used.
    const OpenEnvironment open = environments.back();
    if (open.name != name)
        return fail(commandStart,
                    tr("\\end{%1} ends the \\begin{%2} of line %3")
                        .arg(QString::fromUtf8(name), QString::fromUtf8(open.name))
                        .arg(lineOf(open.begin)));
    environments.pop_back();
    mode = open.mode;
    // TeX reads nothing after the document's end.
    stopped = name == "document";
    return true;
}

// An environment kept whole, up to its \end as written.
bool LatexScanner::skipToEnd(const QByteArray &name, int begin, int &at, int end)
{
    const QByteArray closing = "\\end{" + name + '}';
    const char *const found = std::search(source + at, source + end, closing.constData(),
                                          closing.constData() + closing.size());
    if (found == source + end)
        return fail(begin, tr("\\begin{%1} without \\end{%1}").arg(QString::fromUtf8(name)));
    // The search result is where the closing command starts; adding its length puts `at` after the
    // brace.
    at = int(found - source) + closing.size();
    return true;
}

Mode LatexScanner::languageMode(const QByteArray &language, Mode mode) const
{
    // Keep wins over any language, so nothing inside a kept part starts to convert.
    if (mode == Mode::Keep)
        return Mode::Keep;
    return LatexVocabulary::isSerbian(language) ? Mode::Prose : Mode::Foreign;
}

// The body is in the main language: babel's last, polyglossia's default.
Mode LatexScanner::documentMode() const
{
    return mainLanguage.isEmpty() || LatexVocabulary::isSerbian(mainLanguage) ? Mode::Prose
                                                                              : Mode::Foreign;
}

bool LatexScanner::documentClass(int &at, int end, Mode &mode, int depth)
{
    Span options;
    Span name;
    if (!readArgument('n', at, end, Mode::Keep, depth, false, options)
        || !readArgument('N', at, end, Mode::Keep, depth, true, name))
        return false;
    if (options.first >= 0)
        classOptions = splitOptions(source, options);
    // Only plain prose turns into a preamble, so a \documentclass shown inside foreign text
    // changes nothing.
    if (mode == Mode::Prose)
        mode = Mode::Preamble;
    return true;
}

// babel's languages switch script (serbian, serbianc), and the class's
// options are babel's too; fontenc's encodings are noted for the end.
bool LatexScanner::loadPackages(int &at, int end, int depth, int commandStart)
{
    Span options;
    Span names;
    if (!readArgument('n', at, end, Mode::Keep, depth, false, options)
        || !readArgument('N', at, end, Mode::Keep, depth, true, names))
        return false;
    if (names.first < 0)
        return true;
    for (const Option &package : splitOptions(source, names)) {
        if (package.name == "babel") {
            // Must come before the options are noted, since `switchBabelName` does nothing until
            // babel is known to be in use.
            usesBabel = true;
            for (const Option &option : classOptions)
                noteLanguageOption(option);
            // Emptied so that loading babel again does not record edits for the same class options
            // twice.
            classOptions.clear();
            if (options.first >= 0)
                for (const Option &option : splitOptions(source, options))
                    noteLanguageOption(option);
        } else if (package.name == "fontenc" && options.first >= 0) {
            fontEncodings = options;
            fontEncodingLine = int(lineOf(commandStart));
        }
    }
    return true;
}

void LatexScanner::noteLanguageOption(const Option &option)
{
    if (!LatexVocabulary::isLanguageName(option.name))
        return;
    // Overwritten by each language in turn. The class options are noted before the package's own,
    // so with english there and serbian on babel the main language is serbian.
    mainLanguage = option.name;
    if (LatexVocabulary::isSerbian(option.name)) {
        babelIsSerbian = true;
        switchBabelName(option.span);
    }
}

// babel writes Serbian in Latin as serbian and in Cyrillic as serbianc.
void LatexScanner::switchBabelName(const Span &span)
{
    // Without babel the same word belongs to another package, and renaming it to serbianc would
    // break it.
    if (!usesBabel)
        return;
    const QByteArray name = bytes(span);
    const QByteArray from = direction == Direction::LatinToCyrillic ? "serbian" : "serbianc";
    const QByteArray to = direction == Direction::LatinToCyrillic ? "serbianc" : "serbian";
    // Compares the whole name, since serbian is also the beginning of serbianc. A name already in
    // the target script is left alone.
    if (name != from)
        return;
    // `bytes` trimmed the name, so its place in the span is found again; for { serbian } the edit
    // starts after the space.
    const int start
        = int(QByteArray::fromRawData(source + span.first, span.second - span.first).indexOf(from))
        + span.first;
    edits.replace(start, from.size(), to, source);
}

// polyglossia writes Serbian in Cyrillic unless told script=Latin.
bool LatexScanner::polyglossiaLanguage(const QByteArray &command, int &at, int end, int depth)
{
    // Right after the command's name, where options are inserted if it has none.
    const int nameEnd = at;
    Span options;
    Span language;
    if (!readArgument('n', at, end, Mode::Keep, depth, false, options)
        || !readArgument('N', at, end, Mode::Keep, depth, true, language))
        return false;
    if (language.first < 0)
        return true;
    const QByteArray name = bytes(language);
    // A secondary language must not decide the mode of the body.
    if (command != "setotherlanguage")
        mainLanguage = name;
    if (name != "serbian")
        return true;
    const bool toCyrillic = direction == Direction::LatinToCyrillic;
    const QByteArray from = toCyrillic ? "Latin" : "Cyrillic";
    const QByteArray to = toCyrillic ? "Cyrillic" : "Latin";
    if (options.first < 0) {
        // Going to Cyrillic needs no edit, as that is the default. Going to Latin,
        // \setmainlanguage{serbian} becomes \setmainlanguage[script=Latin]{serbian}.
        if (!toCyrillic)
            edits.replace(nameEnd, 0, "[script=Latin]", source);
        return true;
    }
    for (const Option &option : splitOptions(source, options)) {
        const int equals = option.name.indexOf('=');
        if (equals < 0 || option.name.left(equals).trimmed() != "script")
            continue;
        const QByteArray value = option.name.mid(equals + 1).trimmed();
        if (value == from) {
            // The last occurrence is the value after the equals sign: in script=Cyrillic it lies 7
            // bytes into the option, and those 8 bytes are replaced by Latin.
            const int start = option.span.first + option.name.lastIndexOf(value);
            edits.replace(start, value.size(), to, source);
        }
        // A script is given, so none is added below, even when the value was not the one to
        // replace.
        return true;
    }
    // `options.second` is the offset of the closing bracket, so the text goes before it, with a
    // comma only if the list is not empty.
    if (!toCyrillic)
        edits.replace(options.second, 0,
                      options.second > options.first ? ",script=Latin" : "script=Latin", source);
    return true;
}

// pdfLaTeX sets Cyrillic only in a Cyrillic encoding: a document in T1
// that babel now writes in Serbian Cyrillic loads T2A beside it, T1 staying
// the encoding of the rest.
void LatexScanner::addFontEncoding()
{
    if (direction != Direction::LatinToCyrillic || !usesBabel || !babelIsSerbian
        || fontEncodings.first < 0)
        return;
    bool hasT1 = false;
    for (const Option &option : splitOptions(source, fontEncodings)) {
        // Already there, so the document can set Cyrillic and stays as it is.
        if (option.name == "T2A")
            return;
        hasT1 = hasT1 || option.name == "T1";
    }
    if (!hasT1)
        return;
    // Put first because fontenc makes the last encoding of its list the default: [T1] becomes
    // [T2A,T1]. The edit lies before others recorded earlier, as this runs after the scan.
    edits.replace(fontEncodings.first, 0, "T2A,", source);
    warnings.push_back(
        { fontEncodingLine, 0, tr("fontenc loads T2A before T1, which the Cyrillic text needs") });
}

// Steps over a definition with its body, as code and not prose: in \def\x#1#2{...} it passes \x,
// finds the { after #1#2 and goes on after the matching brace.
bool LatexScanner::definition(int &at, int end)
{
    int start = at;
    while (start < end && isBlank(source[start]))
        ++start;
    if (start < end)
        start = source[start] == '\\' ? controlSequenceEnd(start, end) : start + 1;
    // The parameter text (#1#2, or delimiters) is short.
    const char *const limit = source + std::min<qint64>(end, qint64(start) + longestParameterText);
    const char *const open = std::find(source + start, limit, '{');
    if (open == limit) {
        at = start;
        return true;
    }
    const int close = matchingBrace(int(open - source) + 1, end, false);
    if (close < 0)
        return fail(int(open - source), tr("unbalanced brace: { without }"));
    at = close + 1;
    return true;
}

// \verb|...| ends at the next | on its line; \lstinline and \mintinline
// also take their code in braces.
bool LatexScanner::verbatimArgument(const QByteArray &command, int commandStart, int &at, int end)
{
    const QString unterminated
        = tr("\\%1 without its closing delimiter").arg(QString::fromUtf8(command));
    if (at >= end || source[at] == '\n')
        return fail(commandStart, unterminated);
    const char delimiter = source[at];
    int close = -1;
    // For \verb a brace is a delimiter like any other and ends at the next {, not at a matching }.
    if (delimiter == '{' && command != "verb") {
        // Read raw, since a % inside the code is no comment.
        close = matchingBrace(at + 1, end, true);
    } else {
        for (int i = at + 1; i < end && source[i] != '\n'; ++i) {
            if (source[i] == delimiter) {
                close = i;
                break;
            }
        }
    }
    if (close < 0)
        return fail(commandStart, unterminated);
    at = close + 1;
    return true;
}

// `at` stands on the first $. Formulas are passed over without edits, and the search may cross
// lines.
bool LatexScanner::skipMath(int &at, int end)
{
    const bool isDisplay = at + 1 < end && source[at + 1] == '$';
    for (int i = at + (isDisplay ? 2 : 1); i < end; ++i) {
        if (source[i] == '\\') {
            // Steps over the escaped character, so that \$ does not close the formula.
            ++i;
        } else if (source[i] == '%') {
            i = lineEnd(i, end);
        } else if (source[i] == '$') {
            if (!isDisplay) {
                at = i + 1;
                return true;
            }
            // A single $ inside display math does not close it; the search goes on until two stand
            // together.
            if (i + 1 < end && source[i + 1] == '$') {
                at = i + 2;
                return true;
            }
        }
    }
    return fail(at, isDisplay ? tr("$$ without its closing $$") : tr("$ without its closing $"));
}

bool LatexScanner::skipDisplayMath(int &at, int end)
{
    const char closing = source[at + 1] == '(' ? ')' : ']';
    for (int i = at + 2; i < end; ++i) {
        if (source[i] == '%') {
            i = lineEnd(i, end);
        } else if (source[i] == '\\' && i + 1 < end) {
            if (source[i + 1] == closing) {
                at = i + 2;
                return true;
            }
            // Steps over the character after the backslash, so that in \\] the second backslash is
            // not read as the start of a closing \].
            ++i;
        }
    }
    return fail(at,
                tr("\\%1 without its closing \\%2")
                    .arg(QChar::fromLatin1(source[at + 1]))
                    .arg(QChar::fromLatin1(closing)));
}

// A dimension given to a primitive (\vskip 1cm plus 2pt, \parindent=0pt)
// is no prose.
void LatexScanner::skipDimension(int &at, int end) const
{
    static const char *const units[] = { "pt", "pc", "in", "bp", "cm", "mm",   "dd", "cc",
                                         "sp", "em", "ex", "mu", "px", "fill", "fil" };
    const auto skipBlanks = [&](int i) {
        while (i < end && isBlank(source[i]))
            ++i;
        return i;
    };
    // Gives the offset after a number and its unit, or -1. At least one digit is needed, so a lone
    // sign or dot is no dimension.
    const auto readDimension = [&](int i) {
        i = skipBlanks(i);
        if (i < end && (source[i] == '-' || source[i] == '+'))
            ++i;
        const int digits = i;
        while (i < end && (isAsciiDigit(source[i]) || source[i] == '.'))
            ++i;
        if (i == digits || !std::any_of(source + digits, source + i, isAsciiDigit))
            return -1;
        i = skipBlanks(i);
        // TeX lets true stand before a unit, as in 2truecm.
        if (end - i >= 4 && std::strncmp(source + i, "true", 4) == 0)
            i += 4;
        for (const char *unit : units) {
            const int length = int(std::strlen(unit));
            // No letter may follow the unit, so "5 in" counts but "5 inches" does not, and fil
            // does not match the start of fill.
            if (end - i >= length && std::strncmp(source + i, unit, std::size_t(length)) == 0
                && (i + length == end || !isAsciiLetter(source[i + length])))
                return i + length;
        }
        return -1;
    };
    // Works on a copy, so that `at` stays put, even after an equals sign, when no dimension
    // follows.
    int i = skipBlanks(at);
    if (i < end && source[i] == '=')
        ++i;
    i = readDimension(i);
    if (i < 0)
        return;
    at = i;
    // Takes the stretch parts one by one: in "1cm plus 2pt" `at` goes first after cm and then
    // after pt. A plus without a dimension is left to the text.
    for (;;) {
        const int word = skipBlanks(at);
        int next = -1;
        if (end - word >= 4 && (std::strncmp(source + word, "plus", 4) == 0))
            next = readDimension(word + 4);
        else if (end - word >= 5 && std::strncmp(source + word, "minus", 5) == 0)
            next = readDimension(word + 5);
        if (next < 0)
            return;
        at = next;
    }
}

// Spaces between a command and its arguments, and one line's end; a blank
// line ends the search, as it ends a paragraph.
int LatexScanner::skipSpaces(int at, int end) const
{
    bool hasLineEnd = false;
    while (at < end && (isBlank(source[at]) || (source[at] == '\n' && !hasLineEnd))) {
        hasLineEnd = hasLineEnd || source[at] == '\n';
        ++at;
    }
    return at;
}

// Gives the offset of the line feed itself, or `end` on the last line. Callers that set their loop
// index to it skip the line feed with the loop's own step.
int LatexScanner::lineEnd(int at, int end) const
{
    const char *const found = std::find(source + at, source + end, '\n');
    return int(found - source);
}

// Where the group that opened before `from` closes, or -1. A raw group (a
// URL's) has no comments.
int LatexScanner::matchingBrace(int from, int end, bool isRaw) const
{
    // Counts only groups opened inside; the brace that closes at depth 0 is the one looked for. An
    // escaped brace is skipped with its backslash and never counted.
    int depth = 0;
    for (int i = from; i < end; ++i) {
        const char c = source[i];
        if (c == '\\') {
            ++i;
        } else if (c == '%' && !isRaw) {
            i = lineEnd(i, end);
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

// Where the optional argument that opened before `from` closes, or -1. An
// optional argument is short: the search stops at a blank line and after
// longestOptionalArgument bytes, so that a document of opening brackets
// takes linear time.
int LatexScanner::matchingBracket(int from, int end) const
{
    int depth = 0;
    const int limit = int(std::min<qint64>(end, qint64(from) + longestOptionalArgument));
    for (int i = from; i < limit; ++i) {
        const char c = source[i];
        if (c == '\\') {
            ++i;
        } else if (c == '%') {
            i = lineEnd(i, limit);
        } else if (c == '\n' && i + 1 < limit && source[i + 1] == '\n') {
            return -1;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // The group around the bracket ends first, so the [ was plain text.
            if (depth == 0)
                return -1;
            --depth;
        } else if (c == ']' && depth == 0) {
            return i;
        }
    }
    return -1;
}

// For \alpha it gives the offset after the last letter, for \% that after the one symbol; a
// backslash at the end gives `end`.
int LatexScanner::controlSequenceEnd(int at, int end) const
{
    int i = at + 1;
    if (i < end && isAsciiLetter(source[i])) {
        while (i < end && isAsciiLetter(source[i]))
            ++i;
        return i;
    }
    return std::min(i + 1, end);
}

// Prose converts where it lies; accent commands (\v{c}) convert as the
// letters they write.
void LatexScanner::convertText(int start, int end)
{
    // The buffer is shared by the edits, so this replacement is the part from `replacementStart`
    // to its end; nothing else may append before the edit is added.
    QByteArray &buffer = edits.replacementBuffer();
    const int replacementStart = buffer.size();
    // The usual case converts straight from the source. A backslash in a run can only come from an
    // accent command, as `scan` ends the run at any other.
    if (std::find(source + start, source + end, '\\') == source + end) {
        text.convertWhole(source + start, end - start, buffer);
    } else {
        QByteArray letters;
        for (int at = start; at < end;) {
            int length = 0;
            const char *letter
                = source[at] == '\\' ? accentedLetter(source + at, end - at, length) : nullptr;
            if (letter != nullptr) {
                letters += letter;
                at += length;
            } else {
                // Copies byte by byte, which keeps UTF-8 letters whole because no byte of theirs
                // equals a backslash.
                letters += source[at++];
            }
        }
        text.convertWhole(letters.constData(), letters.size(), buffer);
    }
    // The edit covers the source run, accent commands included, whose length can differ from that
    // of the replacement.
    edits.add(start, end - start, replacementStart, source);
}

} // namespace

LatexConverter::LatexConverter(Direction conversionDirection)
    : direction(conversionDirection)
{
}

// Only gathers the bytes and writes nothing, because a language option or an unclosed group may
// change how the whole is read.
bool LatexConverter::feed(const char *data, int size, QByteArray &)
{
    if (failed)
        return false;
    document.append(data, size);
    return true;
}

bool LatexConverter::finish(QByteArray &out)
{
    if (failed)
        return false;
    // The scanner writes only once the whole document is read.
    LatexScanner scanner(direction, document);
    const bool isDocument = scanner.convert(out);
    // Comes after `convert`, since the scanner points into these bytes. The error and the warnings
    // are used later but hold their line numbers already.
    document.clear();
    for (const DocumentError &warning : scanner.warnings)
        warn(warning.line, warning.reason);
    if (!isDocument) {
        // Makes later calls of `feed` and `finish` return false at once.
        failed = true;
        return fail(scanner.error.line, 0, scanner.error.reason);
    }
    return true;
}

} // namespace Documents
