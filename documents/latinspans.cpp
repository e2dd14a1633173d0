// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latinspans.h"

#include "asciicharacters.h"
#include "sourcetext.h"
#include "topleveldomains.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstring>
#include <string>

namespace Documents {

namespace {

// A view of the atoms from `begin` to `end` that reads 0 past either edge,
// so that a rule can look ahead without counting.
class Span
{
public:
    Span(std::vector<Atom> &spanAtoms, int spanBegin, int spanEnd, const SourceText *spanSource)
        : atoms(spanAtoms)
        , begin(spanBegin)
        , end(spanEnd)
        , source(spanSource)
    {
    }

    char32_t at(int i) const { return i >= begin && i < end ? atoms[std::size_t(i)].codePoint : 0; }
    void keep(int from, int to) const
    {
        for (int i = from; i < to; ++i)
            atoms[std::size_t(i)].isKept = true;
    }

    std::vector<Atom> &atoms;
    int begin;
    int end;
    const SourceText *source;
};

bool isWordCharacter(char32_t c)
{
    return c == '_' || QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool isForeignLetter(char32_t c)
{
    switch (c) {
    case 'q':
    case 'w':
    case 'x':
    case 'y':
    case 'Q':
    case 'W':
    case 'X':
    case 'Y':
        return true;
    default:
        return false;
    }
}

// Latin letters of Basic Latin to Latin Extended-B.
bool isLatinSmall(char32_t c)
{
    return c < 0x250 && QChar::isLower(c);
}

bool isLatinCapital(char32_t c)
{
    return c < 0x250 && QChar::isUpper(c);
}

bool isOpener(char32_t c)
{
    switch (c) {
    case '(':
    case '[':
    case '{':
    case '"':
    case '\'':
    case u'„':
    case u'“':
    case u'‘':
    case u'‚':
    case u'«':
    case u'‹':
    case '<':
        return true;
    default:
        return false;
    }
}

bool isCloser(char32_t c)
{
    switch (c) {
    case '.':
    case ',':
    case ';':
    case ':':
    case '!':
    case '?':
    case ')':
    case ']':
    case '}':
    case '"':
    case '\'':
    case u'”':
    case u'“':
    case u'’':
    case u'»':
    case u'›':
    case u'…':
    case '>':
        return true;
    default:
        return false;
    }
}

bool isAsciiRange(const Span &span, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (span.at(i) >= 0x80 || span.at(i) <= ' ')
            return false;
    }
    return true;
}

bool startsWithIgnoringCase(const Span &span, int from, const char *prefix)
{
    for (int i = 0; prefix[i] != 0; ++i) {
        if (QChar::toLower(span.at(from + i)) != char32_t(prefix[i]))
            return false;
    }
    return true;
}

// Where a URL starts in the core, or -1: a scheme of two or more letters
// before "://", or "www." or "mailto:" at the start.
int findUrl(const Span &core)
{
    if (startsWithIgnoringCase(core, core.begin, "www.")
        || startsWithIgnoringCase(core, core.begin, "mailto:"))
        return core.begin;
    for (int i = core.begin; i + 2 < core.end; ++i) {
        if (core.at(i) != ':' || core.at(i + 1) != '/' || core.at(i + 2) != '/')
            continue;
        int scheme = i;
        while (scheme > core.begin
               && (isAsciiAlnum(core.at(scheme - 1)) || core.at(scheme - 1) == '+'
                   || core.at(scheme - 1) == '-' || core.at(scheme - 1) == '.'))
            --scheme;
        if (i - scheme >= 2 && isAsciiLetter(core.at(scheme)))
            return scheme;
    }
    return -1;
}

bool isEmailAddress(const Span &core)
{
    if (!isAsciiRange(core, core.begin, core.end))
        return false;
    int at = -1;
    for (int i = core.begin; i < core.end; ++i) {
        const char32_t c = core.at(i);
        if (c == '@') {
            if (at >= 0)
                return false;
            at = i;
        } else if (!isAsciiAlnum(c) && c != '.' && c != '-' && c != '_' && c != '+' && c != '%') {
            return false;
        }
    }
    if (at <= core.begin)
        return false;
    for (int i = at + 2; i < core.end - 1; ++i) {
        if (core.at(i) == '.')
            return true;
    }
    return false;
}

bool isPath(const Span &core)
{
    const int b = core.begin;
    const char32_t first = core.at(b);
    const char32_t second = core.at(b + 1);
    if (first == '/')
        return second != 0 && second != '/';
    if (first == '~')
        return second == '/' || second == 0;
    if (first == '.')
        return second == '/' || (second == '.' && core.at(b + 2) == '/');
    if (first == '\\')
        return second == '\\';
    return isAsciiLetter(first) && second == ':'
        && (core.at(b + 2) == '\\' || core.at(b + 2) == '/');
}

// A command-line option starts a chunk, after any opening bracket or quote:
// -v, --help, --output=FILE.
bool isOption(const Span &core)
{
    int i = core.begin;
    if (core.at(i) != '-')
        return false;
    ++i;
    if (core.at(i) == '-')
        ++i;
    return isAsciiLetter(core.at(i)) && isAsciiRange(core, core.begin, core.end);
}

// With the directives and wildcards of a name that a program fills in:
// %d.png, (%s).img, *.iso.
bool isFileNameCharacter(char32_t c)
{
    switch (c) {
    case '-':
    case '.':
    case '/':
    case '\\':
    case '~':
    case '%':
    case '*':
    case '?':
    case '(':
    case ')':
        return true;
    default:
        return isWordCharacter(c);
    }
}

// A name of at least two characters, or a wildcard, and an extension of one
// to `maxExtension` ASCII letters or digits, all small or all capital:
// slika.png, README.md, *.iso, but not the abbreviation d.o.o.
bool isFileName(const Span &core, int maxExtension = 5)
{
    int dot = -1;
    for (int i = core.begin; i < core.end; ++i) {
        if (!isFileNameCharacter(core.at(i)))
            return false;
        if (core.at(i) == '.')
            dot = i;
    }
    const int extensionLength = core.end - dot - 1;
    if (dot < 0 || extensionLength < 1 || extensionLength > maxExtension)
        return false;
    bool hasSmall = false;
    bool hasCapital = false;
    bool hasLetter = false;
    for (int i = dot + 1; i < core.end; ++i) {
        const char32_t c = core.at(i);
        if (!isAsciiAlnum(c))
            return false;
        hasSmall |= c >= 'a' && c <= 'z';
        hasCapital |= c >= 'A' && c <= 'Z';
        hasLetter |= isAsciiLetter(c);
    }
    if (!hasLetter || (hasSmall && hasCapital))
        return false;
    int nameStart = dot;
    while (nameStart > core.begin && core.at(nameStart - 1) != '.' && core.at(nameStart - 1) != '/'
           && core.at(nameStart - 1) != '\\')
        --nameStart;
    return dot - nameStart >= 2 || (dot - nameStart == 1 && core.at(nameStart) == '*');
}

// .zip, .tar.gz, „.desktop“: an extension standing alone, of one to ten
// ASCII letters or digits each part, all small or all capital.
bool isExtension(const Span &core)
{
    if (core.at(core.begin) != '.' || core.end - core.begin < 2)
        return false;
    bool hasSmall = false;
    bool hasCapital = false;
    int partLength = 0;
    for (int i = core.begin + 1; i < core.end; ++i) {
        const char32_t c = core.at(i);
        if (c == '.' && partLength > 0) {
            partLength = 0;
            continue;
        }
        if (!isAsciiAlnum(c) || ++partLength > 10)
            return false;
        hasSmall |= c >= 'a' && c <= 'z';
        hasCapital |= c >= 'A' && c <= 'Z';
    }
    return partLength > 0 && hasSmall != hasCapital;
}

// *.ppd,*.PPD: file names or wildcards in a list.
bool isFileNameList(const Span &core)
{
    int partStart = core.begin;
    int parts = 0;
    for (int i = core.begin; i <= core.end; ++i) {
        if (i < core.end && core.at(i) != ',')
            continue;
        if (!isFileName(Span(core.atoms, partStart, i, core.source)))
            return false;
        ++parts;
        partStart = i + 1;
    }
    return parts > 1;
}

bool isQuote(char32_t c)
{
    switch (c) {
    case '"':
    case '\'':
    case u'„':
    case u'“':
    case u'”':
    case u'‘':
    case u'’':
    case u'«':
    case u'»':
        return true;
    default:
        return false;
    }
}

// „gschemas.compiled“: in quotes, a file name may have a longer extension,
// of up to ten small letters.
bool isQuotedFileName(const Span &chunk, const Span &core)
{
    if (!isQuote(chunk.at(core.begin - 1)) || !isQuote(chunk.at(core.end)))
        return false;
    for (int i = core.end - 1; i > core.begin && core.at(i) != '.'; --i) {
        if (core.at(i) < 'a' || core.at(i) > 'z')
            return false;
    }
    return isFileName(core, 10);
}

// org.gnome.Shell: three or more ASCII parts of two characters or more, the
// first in small letters.
bool isReverseDomainName(const Span &core)
{
    if (!isAsciiRange(core, core.begin, core.end))
        return false;
    int parts = 1;
    int partLength = 0;
    bool firstIsSmall = true;
    for (int i = core.begin; i < core.end; ++i) {
        const char32_t c = core.at(i);
        if (c == '.') {
            if (partLength < 2)
                return false;
            ++parts;
            partLength = 0;
            continue;
        }
        if (!isAsciiAlnum(c) && c != '-' && c != '_')
            return false;
        if (parts == 1 && !(c >= 'a' && c <= 'z'))
            firstIsSmall = false;
        ++partLength;
    }
    return parts >= 3 && partLength >= 2 && firstIsSmall;
}

int countWhile(const Span &span, int from, bool (*accepts)(char32_t))
{
    int i = from;
    while (accepts(span.at(i)))
        ++i;
    return i - from;
}

// printf's flags, glibc's I for the locale's digits, strftime's _ and ^.
bool isPrintfFlag(char32_t c)
{
    return c == '-' || c == '+' || c == '#' || c == '0' || c == '\'' || c == 'I' || c == '_'
        || c == '^';
}

bool isLengthModifier(char32_t c)
{
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}

// strftime's %Ey and %OB: the era's years, the alternative digits and
// month names.
bool isStrftimeModified(const Span &span, int at)
{
    const char32_t modifier = span.at(at);
    const char32_t conversion = span.at(at + 1);
    if (conversion >= 0x80 || conversion == 0)
        return false;
    const char *const conversions = modifier == 'E' ? "cCxXyY"
        : modifier == 'O'                           ? "bBdeHhImMSuUVwWy"
                                                    : "";
    return std::strchr(conversions, char(conversion)) != nullptr;
}

bool isNameCharacter(char32_t c)
{
    return isAsciiAlnum(c) || c == '_';
}

// The length of a directive at a percent sign, or 0: %% and printf's
// %1$-10.5lu, strftime's %-d, Python's %(name)s, Qt's %1 and %L2. A percent
// sign before a space or at the end is a percent sign.
int directiveLength(const Span &span, int at)
{
    int i = at + 1;
    if (span.at(i) == '%')
        return 2;
    if (span.at(i) == '(') {
        const int name = countWhile(span, i + 1, isNameCharacter);
        if (name == 0 || span.at(i + 1 + name) != ')')
            return 0;
        i += name + 2;
    }
    const int position = countWhile(span, i, isAsciiDigit);
    if (position > 0 && span.at(i + position) == '$')
        i += position + 1;
    i += countWhile(span, i, isPrintfFlag);
    // glibc's I flag, or strftime's %I when nothing follows it.
    if (span.at(i - 1) == 'I' && !isAsciiLetter(span.at(i)) && !isAsciiDigit(span.at(i))
        && span.at(i) != '.')
        return i - at;
    if (isStrftimeModified(span, i))
        return i + 2 - at;
    if (span.at(i) == '*')
        ++i;
    else
        i += countWhile(span, i, isAsciiDigit);
    if (span.at(i) == '.') {
        ++i;
        if (span.at(i) == '*')
            ++i;
        else
            i += countWhile(span, i, isAsciiDigit);
    }
    for (int modifiers = 0;
         modifiers < 2 && isLengthModifier(span.at(i)) && isAsciiLetter(span.at(i + 1));
         ++modifiers)
        ++i;
    if (isAsciiLetter(span.at(i)))
        return i + 1 - at;
    // Qt's %1 to %99, and %L1 for the locale's digits.
    i = at + 1;
    if (span.at(i) == 'L')
        ++i;
    const int digits = countWhile(span, i, isAsciiDigit);
    return digits > 0 ? i + digits - at : 0;
}

// °C, ˚F, ˚Ra: a degree of a temperature scale, whose symbol Serbian writes
// in Latin letters, as it writes every unit's (gnome-calculator's and
// evolution's weather in both scripts).
int degreeLength(const Span &span, int at)
{
    const char32_t scale = span.at(at + 1);
    if (scale != 'C' && scale != 'F' && scale != 'K' && scale != 'R')
        return 0;
    const int end = at + (scale == 'R' && span.at(at + 2) == 'a' ? 3 : 2);
    return isWordCharacter(span.at(end)) ? 0 : end - at;
}

// A0×2, A4×3: a sheet of a paper size's multiple (DIN 476), a name that
// Serbian translators write as the standard does (GTK's paper sizes, in
// both scripts); A4 alone, a paper size or a Serbian road's name, converts.
int paperMultipleLength(const Span &span, int at)
{
    constexpr int maxDigits = 2;
    const char32_t series = span.at(at);
    if (series < 'A' || series > 'C' || (at > span.begin && isWordCharacter(span.at(at - 1))))
        return 0;
    const int size = countWhile(span, at + 1, isAsciiDigit);
    const int times = at + 1 + size;
    if (size == 0 || size > maxDigits || span.at(times) != U'×')
        return 0;
    const int multiple = countWhile(span, times + 1, isAsciiDigit);
    const int end = times + 1 + multiple;
    if (multiple == 0 || multiple > maxDigits || isWordCharacter(span.at(end)))
        return 0;
    return end - at;
}

// {0}, {name}, {\an8}: braces around a short text without braces.
int braceLength(const Span &span, int at)
{
    for (int i = at + 1; i < span.end && i - at <= 64; ++i) {
        if (span.at(i) == '{')
            return 0;
        if (span.at(i) == '}')
            return i + 1 - at;
    }
    return 0;
}

bool isShellNameStart(char32_t c)
{
    return isAsciiLetter(c) || c == '_';
}

// $HOME, ${VAR}, $1, and make's $(HOME).
int shellVariableLength(const Span &span, int at)
{
    if (span.at(at + 1) == '(') {
        const int name = countWhile(span, at + 2, isNameCharacter);
        return name > 0 && span.at(at + 2 + name) == ')' ? name + 3 : 0;
    }
    if (span.at(at + 1) == '{') {
        const int length = braceLength(span, at + 1);
        return length > 0 ? length + 1 : 0;
    }
    if (isAsciiDigit(span.at(at + 1)))
        return 2;
    if (!isShellNameStart(span.at(at + 1)))
        return 0;
    return 1 + countWhile(span, at + 1, isNameCharacter);
}

// What joins the parts of a compound: Wi-Fi, application/xml,
// GObject::notify, GDK_GL=disable, close,minimize.
bool isJoiner(char32_t c)
{
    return c == '-' || c == '/' || c == ':' || c == '=' || c == ',';
}

// \n, \p: an escape of C or of a regular expression, a backslash and a
// letter.
int escapeLength(const Span &span, int at)
{
    const int next = at + 1;
    const bool isLetter = next < span.end && isAsciiLetter(span.at(next))
        && !span.atoms[std::size_t(next)].isReference;
    return isLetter ? 2 : 0;
}

// The end of the word that starts at `from`, with the parts joined to it.
int compoundEnd(const Span &span, int from)
{
    int i = from;
    for (;;) {
        while (i < span.end && isWordCharacter(span.at(i)))
            ++i;
        int joiner = i;
        while (joiner < span.end && isJoiner(span.at(joiner)) && joiner - i < 2)
            ++joiner;
        if (joiner > i && joiner < span.end && isWordCharacter(span.at(joiner))) {
            i = joiner;
            continue;
        }
        return i;
    }
}

// A capital after a small letter, as in GtkButton, but not the capitalised
// pairs Lj, Nj and Dž before a capital, as in LjUBAV.
bool isInnerCapital(const Span &span, int at)
{
    const char32_t small = span.at(at - 1);
    if (!isLatinSmall(small) || !isLatinCapital(span.at(at)))
        return false;
    const char32_t before = span.at(at - 2);
    const bool isCapitalisedPair
        = (small == 'j' && (before == 'L' || before == 'N')) || (small == u'ž' && before == 'D');
    return !isCapitalisedPair;
}

// Pre, O: a capital and small letters only.
bool isCapitalised(const Span &span, int from, int to)
{
    if (!isLatinCapital(span.at(from)))
        return false;
    for (int i = from + 1; i < to; ++i) {
        if (!QChar::isLower(span.at(i)))
            return false;
    }
    return true;
}

bool isCyrillic(char32_t c)
{
    return c >= 0x0400 && c < 0x0530;
}

// The end of the part of a compound that starts at `from`: up to a joiner.
int partEnd(const Span &span, int from, int to)
{
    int i = from;
    while (i < to && !isJoiner(span.at(i)))
        ++i;
    return i;
}

bool hasCyrillic(const Span &span, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (isCyrillic(span.at(i)))
            return true;
    }
    return false;
}

bool isSerbianSmall(char32_t c)
{
    return (c >= 'a' && c <= 'z') || c == u'č' || c == u'ć' || c == u'đ' || c == u'š' || c == u'ž';
}

bool isLetters(const Span &span, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (span.at(i) != '_' && !QChar::isLetter(span.at(i)))
            return false;
    }
    return true;
}

// An access key's underscore inside a word: between small Serbian letters
// in a word of letters (ve_zu, zn_akova). At the start or after a
// capitalised start (_Otvori, Pre_uzmi, Buenos_Ajres) it always is one.
bool isAccessKey(const Span &span, int from, int to, int underscore)
{
    return isSerbianSmall(span.at(underscore - 1)) && underscore + 1 < to
        && isSerbianSmall(span.at(underscore + 1)) && isLetters(span, from, to);
}

// As QString writes it: a byte that decodes to no character is U+FFFD.
void appendUtf8(char32_t c, QByteArray &out)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

QByteArray utf8Part(const Span &span, int from, int to)
{
    QByteArray part;
    part.reserve(4 * (to - from));
    for (int i = from; i < to; ++i)
        appendUtf8(span.atoms[std::size_t(i)].codePoint, part);
    return part;
}

// Whether the translation copies the part from the text it translates, as
// a name; with no such text, every part may be one.
bool isCopiedFromSource(const Span &span, int from, int to)
{
    return span.source == nullptr || span.source->containsWord(utf8Part(span, from, to));
}

bool isLispParameter(char32_t c)
{
    return isAsciiDigit(c) || c == ',' || c == ':' || c == '@' || c == '#';
}

// ~a, ~:d, ~2,8@a: a directive of Lisp's and Scheme's format (aisleriot's
// games have them), which a translation copies from the text it translates;
// with no such text, a tilde before a word is a tilde.
int lispDirectiveLength(const Span &span, int at)
{
    if (span.source == nullptr)
        return 0;
    const int letter = at + 1 + countWhile(span, at + 1, isLispParameter);
    if (!isAsciiLetter(span.at(letter)) || !isCopiedFromSource(span, at, letter + 1))
        return 0;
    return letter + 1 - at;
}

// en_GB, sr_RS: a locale's name, which a translation gives as an example.
bool isLocaleName(const Span &span, int from, int to, int underscore)
{
    const int language = underscore - from;
    if (language < 2 || language > 3 || to - underscore != 3)
        return false;
    for (int i = from; i < underscore; ++i) {
        if (!isAsciiSmall(span.at(i)))
            return false;
    }
    return isAsciiCapital(span.at(underscore + 1)) && isAsciiCapital(span.at(underscore + 2));
}

// A part with q, w, x or y, or one that reads as a name: with an inner
// capital (GtkButton) or underscores, unless its one underscore marks an
// access key. Where the text a translation translates is known, a name with
// an inner capital or underscores is one that stands in it whole: IksML-a,
// for XML, and NAZIV_SESIJE, for SESSION_NAME, are Serbian; a locale's name
// always is one. A part with Cyrillic letters is Serbian, whatever it holds
// (По_моћ).
bool isForeignPart(const Span &span, int from, int to)
{
    if (hasCyrillic(span, from, to))
        return false;
    int underscores = 0;
    int underscore = -1;
    bool hasInnerCapital = false;
    for (int i = from; i < to; ++i) {
        const char32_t c = span.at(i);
        if (isForeignLetter(c))
            return true;
        hasInnerCapital = hasInnerCapital || (i > from && isInnerCapital(span, i));
        if (c == '_') {
            ++underscores;
            underscore = i;
        }
    }
    if (hasInnerCapital && isCopiedFromSource(span, from, to))
        return true;
    if (underscores == 0)
        return false;
    if (underscores == 1 && (underscore == from || isCapitalised(span, from, underscore)))
        return false;
    if (underscores == 1 && isLocaleName(span, from, to, underscore))
        return true;
    if (underscores == 1 && isAccessKey(span, from, to, underscore))
        return span.source != nullptr && isCopiedFromSource(span, from, to);
    return isCopiedFromSource(span, from, to);
}

// -a, -om: a Serbian case ending after a hyphen at the end of a word, which
// translators write in the script of the text (GtkWindow-а, XML-ом).
bool isCaseEnding(const Span &span, int from, int end, int wordEnd)
{
    if (end != wordEnd || span.at(from - 1) != '-' || end - from > 2)
        return false;
    for (int i = from; i < end; ++i) {
        if (!isSerbianSmall(span.at(i)))
            return false;
    }
    return true;
}

// A word is kept whole, with its hyphenated parts (Wi-Fi, Windows-XP), when
// one of its parts is foreign; only parts with Cyrillic letters and a case
// ending still convert (GdkEvents-а, Windows-om).
void markCompound(const Span &span, int from, int to)
{
    bool isForeign = false;
    for (int part = from; part < to && !isForeign; part = partEnd(span, part, to) + 1)
        isForeign = isForeignPart(span, part, partEnd(span, part, to));
    if (!isForeign)
        return;
    for (int part = from; part < to; part = partEnd(span, part, to) + 1) {
        const int end = partEnd(span, part, to);
        if (!hasCyrillic(span, part, end) && !isCaseEnding(span, part, end, to))
            span.keep(part, std::min(end + 1, to));
    }
}

int itemEnd(const Span &span, int from, int to)
{
    int i = from;
    while (i < to && span.at(i) != ',')
        ++i;
    return i;
}

bool hasLatinLetter(const Span &span, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (isLatinSmall(span.at(i)) || isLatinCapital(span.at(i)))
            return true;
    }
    return false;
}

// Where the text a translation translates is known, an item of a list
// written without spaces that the text has as an item of such a list too,
// when it is short or more than a word, is one the program reads back and
// stays as written: a calculator's units (gigabajt,gigabajta,GB for
// gigabyte,gigabytes,GB), a setting (gtk-menu=16,16). The list's other
// items are the translator's words, each judged on its own
// (kibibajt,kibibajta,KiB); a long word, gibibit, may be one of them.
bool isCopiedItem(const Span &span, int from, int to)
{
    constexpr int maxSymbol = 3;
    return hasLatinLetter(span, from, to) && !hasCyrillic(span, from, to)
        && (to - from <= maxSymbol || !isLetters(span, from, to))
        && span.source->containsListItem(utf8Part(span, from, to));
}

// The first item of the list at `from` that isCopiedItem() takes, or `to`.
int firstCopiedItem(const Span &span, int from, int to)
{
    for (int item = from; item < to; item = itemEnd(span, item, to) + 1) {
        if (isCopiedItem(span, item, itemEnd(span, item, to)))
            return item;
    }
    return to;
}

// Each item is asked of the source once: those before the first copied one
// are known to be the translator's words.
void markWord(const Span &span, int from, int to)
{
    const int firstCopied = span.source == nullptr || itemEnd(span, from, to) == to
        ? to
        : firstCopiedItem(span, from, to);
    if (firstCopied == to) {
        markCompound(span, from, to);
        return;
    }
    for (int item = from; item < to; item = itemEnd(span, item, to) + 1) {
        const int end = itemEnd(span, item, to);
        if (item == firstCopied || (item > firstCopied && isCopiedItem(span, item, end)))
            span.keep(item, end);
        else
            markCompound(span, item, end);
    }
}

// id='%s', gtk-menu=16,16: a name before an equals sign that the text the
// translation translates has before one too, an attribute or a setting.
bool isAssignedName(const Span &span, int from, int to)
{
    return span.source != nullptr && span.at(to) == '=' && !hasCyrillic(span, from, to)
        && isCopiedFromSource(span, from, to + 1);
}

// fstat(), g_free(): a Latin name right before empty brackets.
bool isFunctionCall(const Span &span, int from, int to)
{
    return span.at(to) == '(' && span.at(to + 1) == ')' && !hasCyrillic(span, from, to);
}

void markWordsAndDirectives(const Span &span)
{
    for (int i = span.begin; i < span.end;) {
        const char32_t c = span.at(i);
        int kept = 0;
        if (c == '%')
            kept = directiveLength(span, i);
        else if (c == '~')
            kept = lispDirectiveLength(span, i);
        else if (c == '{')
            kept = braceLength(span, i);
        else if (c == '$')
            kept = shellVariableLength(span, i);
        else if (c == '\\')
            kept = escapeLength(span, i);
        else if (c == U'°' || c == U'˚')
            kept = degreeLength(span, i);
        else if (c >= 'A' && c <= 'C')
            kept = paperMultipleLength(span, i);
        if (kept > 0) {
            span.keep(i, i + kept);
            i += kept;
            continue;
        }
        if (isWordCharacter(c) && !span.atoms[std::size_t(i)].isReference) {
            const int end = compoundEnd(span, i);
            if (isAssignedName(span, i, end)) {
                span.keep(i, end);
                i = end;
                continue;
            }
            if (isFunctionCall(span, i, end)) {
                span.keep(i, end + 2);
                i = end + 2;
                continue;
            }
            markWord(span, i, end);
            i = end;
            continue;
        }
        ++i;
    }
}

// A host name whose last label is a top-level domain of the public suffix
// list, alone or before a path: gnome.org, knjazevac.rs/radovi. The domain
// is in small letters, as addresses are written, so that two sentences with
// no space between them (kraj.Ne) make none.
bool isHostName(const Span &core)
{
    int hostEnd = core.begin;
    while (hostEnd < core.end && core.at(hostEnd) != '/')
        ++hostEnd;
    int labels = 0;
    int labelStart = core.begin;
    for (int i = core.begin; i <= hostEnd; ++i) {
        const char32_t c = core.at(i);
        if (i == hostEnd || c == '.') {
            if (i == labelStart)
                return false;
            ++labels;
            labelStart = i + 1;
        } else if (!isAsciiAlnum(c) && c != '-') {
            return false;
        }
    }
    const int domainStart = hostEnd;
    std::string domain;
    for (int i = domainStart - 1; i >= core.begin && core.at(i) != '.'; --i)
        domain.insert(domain.begin(), char(core.at(i)));
    return labels >= 2
        && std::all_of(domain.begin(), domain.end(), [](char c) { return c >= 'a' && c <= 'z'; })
        && isTopLevelDomain(domain);
}

bool isQualifiedNameCharacter(char32_t c)
{
    return isAsciiAlnum(c) || c == '-' || c == '_' || c == ':' || c == '.';
}

// default:LTR, rdfs:Resource, ::notify, Gst.Fraction: a name after its
// namespace, class or signal's colons that a translation copies from the
// text it translates; GTK reads default:LTR back as the text's direction.
bool isQualifiedName(const Span &core)
{
    if (core.source == nullptr)
        return false;
    bool hasSeparator = false;
    bool hasLetter = false;
    for (int i = core.begin; i < core.end; ++i) {
        const char32_t c = core.at(i);
        if (!isQualifiedNameCharacter(c))
            return false;
        hasSeparator |= c == ':' || (c == '.' && i > core.begin);
        hasLetter |= isAsciiLetter(c);
    }
    return hasSeparator && hasLetter && isCopiedFromSource(core, core.begin, core.end);
}

// The punctuation that the rules of whole spans look for, read once a
// chunk: a core with no dot, colon or at sign is no URL, address, file or
// host name, and most words are such cores.
struct Marks
{
    bool dot = false;
    bool colon = false;
    bool at = false;
};

Marks readMarks(const Span &core)
{
    Marks marks;
    for (int i = core.begin; i < core.end; ++i) {
        const char32_t c = core.at(i);
        marks.dot |= c == '.';
        marks.colon |= c == ':';
        marks.at |= c == '@';
    }
    return marks;
}

bool isKeptWhole(const Span &core, const Marks &marks)
{
    if (isPath(core) || isOption(core))
        return true;
    if (marks.at && isEmailAddress(core))
        return true;
    return marks.dot
        && (isFileName(core) || isExtension(core) || isFileNameList(core)
            || isReverseDomainName(core) || isHostName(core));
}

} // namespace

void markLatinSpans(std::vector<Atom> &atoms, const SourceText *source)
{
    const Span chunk(atoms, 0, int(atoms.size()), source);
    int coreBegin = chunk.begin;
    while (coreBegin < chunk.end && isOpener(chunk.at(coreBegin)))
        ++coreBegin;
    int coreEnd = chunk.end;
    while (coreEnd > coreBegin && isCloser(chunk.at(coreEnd - 1)))
        --coreEnd;
    const Span core(atoms, coreBegin, coreEnd, source);
    if (coreBegin < coreEnd) {
        const Marks marks = readMarks(core);
        const int url = marks.dot || marks.colon ? findUrl(core) : -1;
        if (url >= 0) {
            core.keep(url, coreEnd);
            markWordsAndDirectives(Span(atoms, chunk.begin, url, source));
            return;
        }
        if (isKeptWhole(core, marks) || (marks.dot && isQuotedFileName(chunk, core))
            || ((marks.dot || marks.colon) && isQualifiedName(core))) {
            core.keep(coreBegin, coreEnd);
            return;
        }
    }
    markWordsAndDirectives(chunk);
}

} // namespace Documents
