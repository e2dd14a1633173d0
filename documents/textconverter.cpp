// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textconverter.h"

#include "asciicharacters.h"
#include "characterreferences.h"
#include "sourcetext.h"
#include "utf8decoding.h"
#include "vectorlevel.h"
#include "wordlist.h"

#include <QChar>

#include <algorithm>
#include <array>

namespace Documents {

namespace {

using Transliteration::DecodedCharacter;
using Transliteration::decodeUtf8;
using Transliteration::noCodePoint;

// Longer chunks are cut, at a character's edge, so that the text waiting
// for its end stays small; a tag longer than this is text.
constexpr int maxChunk = 4096;
constexpr int maxTag = 1024;
constexpr char32_t noLetter = 0xFFFC;

const unsigned char *bytes(const char *data)
{
    return reinterpret_cast<const unsigned char *>(data);
}

// The length of the white space at `at`: ASCII white space, the no-break
// spaces and the spaces of General Punctuation; 0 if there is none, -1 if
// that depends on bytes not yet there.
int whiteSpaceLength(const unsigned char *at, int available, bool atEnd)
{
    const unsigned char lead = at[0];
    if (isAsciiSpace(lead))
        return 1;
    if (lead != 0xC2 && lead != 0xE2 && lead != 0xE3)
        return 0;
    const int length = lead == 0xC2 ? 2 : 3;
    if (available < length)
        return atEnd ? 0 : -1;
    if (lead == 0xC2)
        return at[1] == 0xA0 ? 2 : 0;
    if (lead == 0xE3)
        return at[1] == 0x80 && at[2] == 0x80 ? 3 : 0;
    const bool isSpace
        = at[1] == 0x80 && (at[2] <= 0x8A || at[2] == 0xA8 || at[2] == 0xA9 || at[2] == 0xAF);
    return isSpace ? 3 : 0;
}

bool isTagStart(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '/'
        || byte == '!' || byte == '?';
}

// The length of the tag at `at` (a '<'), 0 if it is none, -1 if that
// depends on bytes not yet there.
int tagLength(const char *at, int available, bool atEnd)
{
    if (available < 2)
        return atEnd ? 0 : -1;
    if (!isTagStart(bytes(at)[1]))
        return 0;
    const int limit = std::min(available, maxTag);
    for (int i = 1; i < limit; ++i) {
        if (at[i] == '>')
            return i + 1;
        if (at[i] == '<')
            return 0;
    }
    return atEnd || available >= maxTag ? 0 : -1;
}

// How a byte bears on what a chunk may keep. Rule bytes are the characters
// without which no rule of markLatinSpans() can keep anything, and no
// reference or escape can begin.
enum class ByteClass : unsigned char { Other, Small, Capital, NonAscii, Rule, Closer };

constexpr std::array<ByteClass, 256> makeByteClasses()
{
    std::array<ByteClass, 256> classes{};
    for (int byte = 'a'; byte <= 'z'; ++byte)
        classes[std::size_t(byte)] = ByteClass::Small;
    for (int byte = 'A'; byte <= 'Z'; ++byte)
        classes[std::size_t(byte)] = ByteClass::Capital;
    for (int byte = 0x80; byte < 0x100; ++byte)
        classes[std::size_t(byte)] = ByteClass::NonAscii;
    for (const char byte : "%{$&\\/.@:-_~(qwxyQWXY")
        classes[std::size_t(static_cast<unsigned char>(byte))] = ByteClass::Rule;
    // The lead of ×, as in a paper size's multiple (A4×3), and of no
    // Serbian letter.
    classes[0xC3] = ByteClass::Rule;
    for (const char byte : ".,;:!?)]\"'")
        classes[std::size_t(static_cast<unsigned char>(byte))] = ByteClass::Closer;
    classes[0] = ByteClass::Other;
    return classes;
}

constexpr std::array<ByteClass, 256> byteClasses = makeByteClasses();

// Whether nothing in a chunk can stay Latin: no rule character before its
// closing punctuation, and no capital after a small or a non-ASCII letter.
// The same answer as the full rules, which would keep nothing in such a
// chunk (they take the closing punctuation off before they look). Each
// byte's class as bits, so that the answer is an OR over pairs of
// neighbouring bytes: a rule byte, a closer followed by what is not one, a
// capital after a small or non-ASCII letter. No state goes from byte to
// byte, so the look costs a table load a byte and the loads overlap.
enum PlainBits : unsigned char { ruleBit = 1, closerBit = 2, letterBit = 4, capitalBit = 8 };

constexpr unsigned char plainBits(ByteClass byteClass)
{
    switch (byteClass) {
    case ByteClass::Rule:
        return ruleBit;
    case ByteClass::Closer:
        return closerBit;
    case ByteClass::Small:
    case ByteClass::NonAscii:
        return letterBit;
    case ByteClass::Capital:
        return capitalBit;
    case ByteClass::Other:
        break;
    }
    return 0;
}

constexpr std::array<unsigned char, 256> makePlainBitTable()
{
    std::array<unsigned char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[std::size_t(byte)] = plainBits(byteClasses[std::size_t(byte)]);
    return table;
}

constexpr std::array<unsigned char, 256> plainBitTable = makePlainBitTable();

// The look over many chunks at once (plainTextEnd()) reads a byte's plain
// bits and three more: ASCII white space, which ends a chunk; what ends the
// look, besides a rule byte: a digit, which a unit may follow, a '<', and
// the UTF-8 leads of the other white space and of the quotes; and, from the
// lists, what may start a kept word.
enum SkipBits : unsigned char { spaceBit = 16, stopBit = 32, keptStartBit = 64 };
static_assert(((spaceBit | stopBit | keptStartBit) & (ruleBit | closerBit | letterBit | capitalBit))
                  == 0,
              "the look's own bits are none of a chunk's plain bits");

constexpr std::array<unsigned char, 256> makeSkipBitTable()
{
    std::array<unsigned char, 256> table = plainBitTable;
    for (int byte = '\t'; byte <= '\r'; ++byte)
        table[std::size_t(byte)] |= spaceBit;
    table[' '] |= spaceBit;
    for (int byte = '0'; byte <= '9'; ++byte)
        table[std::size_t(byte)] |= stopBit;
    for (const int byte : { int('<'), 0xC2, 0xE2, 0xE3 })
        table[std::size_t(byte)] |= stopBit;
    return table;
}

constexpr std::array<unsigned char, 256> skipBitTable = makeSkipBitTable();

// The bytes that have one of `bits` in the table, as a vector step tests them.
ByteSet makeByteSet(const std::array<unsigned char, 256> &table, unsigned bits)
{
    ByteSet set{};
    for (int byte = 0; byte < 256; ++byte) {
        if ((table[std::size_t(byte)] & bits) == 0)
            continue;
        const int high = byte >> 4;
        unsigned char *const entry = high < 8 ? set.ascii : set.upper;
        entry[byte & 0x0F] = static_cast<unsigned char>(entry[byte & 0x0F] | 1 << (high & 7));
    }
    return set;
}

// The chunk's bytes from `begin` to `end`, the first read as if after a
// byte of no class.
bool isPlainChunk(const unsigned char *begin, const unsigned char *end)
{
    static_assert(letterBit << 1 == capitalBit, "a letter's bit shifted marks a capital after it");
    unsigned char previous = 0;
    unsigned char found = 0;
    for (const unsigned char *at = begin; at < end; ++at) {
        const unsigned char current = plainBitTable[*at];
        found |= (current & ruleBit) | (previous & ~current & closerBit)
            | ((previous << 1) & current & capitalBit);
        previous = current;
    }
    return found == 0;
}

// The bytes where a chunk may end: white space, its UTF-8 leads, a '<', a
// backslash. Any other byte goes on with the chunk.
constexpr bool mayEndChunk(int byte)
{
    return byte == ' ' || (byte >= '\t' && byte <= '\r') || byte == '<' || byte == '\\'
        || byte == 0xC2 || byte == 0xE2 || byte == 0xE3;
}

constexpr std::array<bool, 256> makeChunkEndTable()
{
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[std::size_t(byte)] = mayEndChunk(byte);
    return table;
}

constexpr std::array<bool, 256> chunkEndTable = makeChunkEndTable();

// The quotes and brackets that may open a chunk before a kept word:
// (Ctrl+S), „Firefox“, «Office 365».
int openerLength(const char *data, int size, int at)
{
    const char c = data[at];
    if (c == '(' || c == '[' || c == '"' || c == '\'')
        return 1;
    const unsigned char *const text = bytes(data);
    if (text[at] == 0xC2 && at + 1 < size && text[at + 1] == 0xAB)
        return 2;
    const bool isQuote = text[at] == 0xE2 && at + 2 < size && text[at + 1] == 0x80
        && (text[at + 2] == 0x9E || text[at + 2] == 0x9C || text[at + 2] == 0x98);
    return isQuote ? 3 : 0;
}

// What a phrase in quotes may hold: ASCII that is no quote, no escape and
// no markup, whose tags are judged as tags.
bool isPhraseByte(char c)
{
    return c >= ' ' && c <= '~' && c != '"' && c != '\'' && c != '\\' && c != '<' && c != '>';
}

// Whether a closing quote stands at `at`: " ' “ ” ‘ ’ », or \" as a
// catalogue escapes it.
bool isClosingQuote(const char *data, int size, int at)
{
    if (at >= size)
        return false;
    const unsigned char *const text = bytes(data);
    if (text[at] == '"' || text[at] == '\'')
        return true;
    if (text[at] == '\\')
        return at + 1 < size && text[at + 1] == '"';
    if (text[at] == 0xC2)
        return at + 1 < size && text[at + 1] == 0xBB;
    return text[at] == 0xE2 && at + 2 < size && text[at + 1] == 0x80
        && (text[at + 2] == 0x98 || text[at + 2] == 0x99 || text[at + 2] == 0x9C
            || text[at + 2] == 0x9D);
}

// How far a kept word may reach beyond its own letters: the quotes before
// it, the keys of a combination, the number before a unit, and a case
// ending's hyphen and two letters of two bytes and the character after.
constexpr int maxOpeners = 4;
constexpr int maxKeys = 4;
constexpr int maxNumber = 24;
constexpr int endingLookahead = 1 + 4 + 4;
// The longest phrase in quotes that a catalogue's translation keeps.
constexpr int maxPhrase = 80;
// The longest source that is read as the context of a translation's words,
// each of which it is searched for: beyond any real msgid (the longest of
// 117 programs' catalogues has 1,275 bytes), and short enough that each
// word of a translation, however long, costs a bounded search.
constexpr int maxContext = 4 * 1024;

// 12, 1.5, 2,4: a number that a unit may follow.
int numberLength(const char *data, int size, int at)
{
    int end = at;
    while (end < size && end - at < maxNumber - 4 && isAsciiDigit(data[end]))
        ++end;
    if (end > at && end + 1 < size && (data[end] == '.' || data[end] == ',')
        && isAsciiDigit(data[end + 1])) {
        end += 2;
        while (end < size && isAsciiDigit(data[end]))
            ++end;
    }
    return end - at;
}

// Whether a unit may follow the chunk: it ends in a digit (12, 1,5), or it
// is a directive of a number (%u, %.1f, %Id).
bool endsInNumber(const char *data, int size)
{
    if (size == 0)
        return false;
    if (isAsciiDigit(data[size - 1]))
        return true;
    if (data[0] != '%' || size > 8 || !isAsciiLetter(data[size - 1]))
        return false;
    for (int i = 1; i < size - 1; ++i) {
        if (isAsciiLetter(data[i]) && data[i] != 'l' && data[i] != 'h' && data[i] != 'I')
            return false;
    }
    return true;
}

bool isSerbianSmall(char32_t c)
{
    return (c >= 'a' && c <= 'z' && c != 'q' && c != 'w' && c != 'x' && c != 'y') || c == u'č'
        || c == u'ć' || c == u'đ' || c == u'š' || c == u'ž';
}

// -u, -om after a kept word: a case ending, which converts (Facebook-у).
int caseEndingLength(const char *data, int size, int at)
{
    if (at >= size || data[at] != '-')
        return 0;
    const unsigned char *const text = bytes(data);
    int end = at + 1;
    for (int letters = 0; end < size; ++letters) {
        const DecodedCharacter character = decodeUtf8(text + end, text + size);
        const bool isLetter = character.length > 0 && character.codePoint != noCodePoint
            && QChar::isLetterOrNumber(character.codePoint);
        if (!isLetter)
            break;
        if (letters == 2 || !isSerbianSmall(character.codePoint))
            return 0;
        end += character.length;
    }
    return end - at > 1 ? end - at : 0;
}

// What joins the keys of a combination, Ctrl+S or Alt-F2, and the key it
// joins: one of the key names, or a letter, digit or sign alone.
int nextKeyLength(const char *data, int size, int at)
{
    if (at + 1 >= size || (data[at] != '+' && data[at] != '-'))
        return 0;
    const int name = keyNames().matchAt(data, size, at + 1);
    if (name > 0)
        return 1 + name;
    const bool isAlone = at + 2 == size || !isAsciiAlnum(data[at + 2]);
    return static_cast<unsigned char>(data[at + 1]) > ' '
            && static_cast<unsigned char>(data[at + 1]) < 0x80 && isAlone
        ? 2
        : 0;
}

bool isEscapeSeparator(char escaped)
{
    return escaped != '\\' && !(escaped >= '0' && escaped <= '7') && escaped != 'x';
}

// The length of the escape at `at` (a backslash) that separates chunks, 0
// for one inside a chunk (\\, \0, \x), -1 if that depends on bytes not yet
// there. A \u with up to four hexadecimal digits (\u0438) stays whole,
// digits that are letters included.
int escapeLength(const char *at, int available, bool atEnd)
{
    if (available < 2)
        return atEnd ? 1 : -1;
    if (at[1] != 'u')
        return isEscapeSeparator(at[1]) ? 2 : 0;
    int length = 2;
    while (length < 6 && length < available
           && ((at[length] >= '0' && at[length] <= '9')
               || ((at[length] | 0x20) >= 'a' && (at[length] | 0x20) <= 'f')))
        ++length;
    return length < 6 && length == available && !atEnd ? -1 : length;
}

} // namespace

TextConverter::Options TextConverter::Options::forMarkup(Direction direction)
{
    Options options;
    options.direction = direction;
    options.convertsLetterReferences = true;
    return options;
}

TextConverter::TextConverter(const Options &textOptions)
    : options(textOptions)
    , userList(&userWords())
    , nameList(&namesKeptLatin())
    , unitList(&units())
    , keptWordLookahead(
          std::max({ userList->lookahead(), nameList->lookahead(), unitList->lookahead() })
          + maxNumber + endingLookahead)
{
    findKeptWordStarts();
}

bool TextConverter::convertsApartAt(const char *data, int at)
{
    int chunkEnd = at;
    while (chunkEnd > 0 && isAsciiSpace(data[chunkEnd - 1]))
        --chunkEnd;
    int chunkStart = chunkEnd;
    while (chunkStart > 0 && !isAsciiSpace(data[chunkStart - 1]))
        --chunkStart;
    if (endsInNumber(data + chunkStart, chunkEnd - chunkStart))
        return false;
    // A tag ends at the first '>' or '<' after its own, within maxTag bytes.
    for (int i = at - 1; i >= 0 && i >= at - maxTag; --i) {
        if (data[i] == '>')
            return true;
        if (data[i] == '<')
            return !isTagStart(bytes(data)[i + 1]);
    }
    return true;
}

void TextConverter::setSource(const SourceText *translatedText)
{
    source = translatedText;
}

void TextConverter::convertWhole(const char *data, int size, QByteArray &out)
{
    afterNumber = false;
    process(data, size, true, out);
}

void TextConverter::convertPieces(const QByteArray &text, const std::vector<int> &cuts,
                                  QByteArray &out, std::vector<int> &outputCuts)
{
    breaks.clear();
    breakOutputs.clear();
    nextBreak = 0;
    for (const int cut : cuts)
        breaks.push_back(text.constData() + cut);
    afterNumber = false;
    process(text.constData(), text.size(), true, out);
    if (!breaks.empty())
        noteBreaksUpTo(breaks.back(), out.size());
    outputCuts = breakOutputs;
    breaks.clear();
}

// Every byte of output goes through copy(), convert() or replace(), which
// note where the output stands at each break of convertPieces().
void TextConverter::noteBreaksUpTo(const char *position, int outputSize)
{
    while (nextBreak < breaks.size() && breaks[nextBreak] <= position) {
        breakOutputs.push_back(outputSize);
        ++nextBreak;
    }
}

void TextConverter::copy(const char *data, int size, QByteArray &out)
{
    Q_ASSERT(size >= 0);
    noteBreaksUpTo(data, out.size());
    while (nextBreak < breaks.size() && breaks[nextBreak] < data + size) {
        breakOutputs.push_back(out.size() + int(breaks[nextBreak] - data));
        ++nextBreak;
    }
    out.append(data, size);
}

// A run cut by a break converts as two runs, so that no pair joins across.
// Going to Latin the run converts whole, so that a capital before the cut
// reads the capitals after it (Љ|УБАВ gives LJ|UBAV): each letter's
// conversion is as long in either case, so the breaks stand where the
// pieces would put them.
void TextConverter::convert(const char *data, int size, QByteArray &out)
{
    Q_ASSERT(size >= 0);
    const char *const end = data + size;
    const bool hasBreak = nextBreak < breaks.size() && breaks[nextBreak] < end;
    const int runStart = out.size();
    for (;;) {
        noteBreaksUpTo(data, out.size());
        const char *const stop
            = nextBreak < breaks.size() && breaks[nextBreak] < end ? breaks[nextBreak] : end;
        convertRun(options.direction, data, int(stop - data), out);
        if (stop == end)
            break;
        data = stop;
    }
    if (hasBreak && options.direction == Direction::CyrillicToLatin) {
        QByteArray whole;
        convertRun(options.direction, end - size, size, whole);
        if (whole.size() == out.size() - runStart)
            out.replace(runStart, whole.size(), whole);
    }
}

// A reference that a break cuts goes whole before the break.
void TextConverter::replace(const char *data, int size, const QByteArray &replacement,
                            QByteArray &out)
{
    noteBreaksUpTo(data, out.size());
    out += replacement;
    noteBreaksUpTo(data + size - 1, out.size());
}

// What waits for its end is scanned again only once it has doubled, so that
// bytes fed one at a time cost time in their number; that is only another
// split of the input, which converts alike.
bool TextConverter::feed(const char *data, int size, QByteArray &out)
{
    pending.append(data, size);
    if (pending.size() < awaitedSize)
        return true;
    pending.remove(0, process(pending.constData(), pending.size(), false, out));
    awaitedSize = 2 * pending.size();
    return true;
}

bool TextConverter::finish(QByteArray &out)
{
    process(pending.constData(), pending.size(), true, out);
    pending.clear();
    awaitedSize = 0;
    return true;
}

// White space, and with escapes \n, \t, \" and the like.
int TextConverter::separatorLength(const char *at, int available, bool atEnd) const
{
    if (options.hasEscapes && at[0] == '\\')
        return escapeLength(at, available, atEnd);
    return whiteSpaceLength(bytes(at), available, atEnd);
}

// Where the chunk that starts at `from` ends: at white space or a '<', or
// after maxChunk bytes, cut where no UTF-8 sequence goes on; -1 if that
// depends on bytes not yet there. A '<' that begins no tag starts a chunk.
TextConverter::Chunk TextConverter::findChunk(const char *data, int from, int size,
                                              bool atEnd) const
{
    const unsigned char *const text = bytes(data);
    const int limit = std::min(size, from + maxChunk);
    const int start = text[from] == '<' ? from + 1 : from;
    const auto chunkUpTo = [&](int end, int scanned) {
        return Chunk{ end, isPlainChunk(text + start, text + scanned) };
    };
    int i = start;
    for (; i < limit; ++i) {
        if (!chunkEndTable[text[i]])
            continue;
        if (text[i] == '<' || isAsciiSpace(text[i]))
            return chunkUpTo(i, i);
        const int separator = separatorLength(data + i, size - i, atEnd);
        if (separator != 0)
            return chunkUpTo(separator < 0 ? -1 : i, i);
        // An escaped byte is no end; the backslash has made the chunk one
        // to look at already.
        if (options.hasEscapes && text[i] == '\\')
            ++i;
    }
    if (i < size) {
        int cut = i;
        while (cut > from + 1 && i - cut < 3 && (text[cut] & 0xC0) == 0x80)
            --cut;
        return chunkUpTo(cut, i);
    }
    return chunkUpTo(atEnd ? size : -1, i);
}

// Plain chunks and the white space between them go through the table as one
// run: no pair forms across white space, and a Љ before it is decided as at
// the end of a word, so the run converts as its chunks would one by one.
// Escapes, tags and chunks with something to keep end the run; a chunk
// that the rules look at and that keeps nothing stays in it. Above the
// scalar level, plainTextEnd() passes over the plain chunks many at a time.
int TextConverter::process(const char *data, int size, bool atEnd, QByteArray &out)
{
    int at = 0;
    int runStart = 0;
    pairedTagsRead = false;
    context = source != nullptr && source->size() <= maxContext ? source : nullptr;
    const auto flushRun = [&] {
        if (runStart < at)
            convert(data + runStart, at - runStart, out);
    };
    // Short of the end, a chunk that may start a kept word waits for the
    // bytes that decide it.
    const int plainLimit = atEnd ? size : size - keptWordLookahead;
    // The scalar level looks at every chunk, the reference of the others.
    const Transliteration::VectorLevel level = Transliteration::vectorLevel();
    const bool looksOverPlainText = level != Transliteration::VectorLevel::Scalar;
#ifdef SLOVOPLET_AVX2_LOOK
    looksAheadByVector = level == Transliteration::VectorLevel::Avx2;
#endif
    while (at < size) {
        if (looksOverPlainText && !afterNumber) {
            const int limit = std::min(plainLimit, at + maxChunk);
            at = plainTextEnd(data, at, limit, size, atEnd && limit == size);
            if (at == size)
                break;
        }
        // ASCII white space is a separator of one byte with or without
        // escapes, and most separators are.
        const int separator
            = isAsciiSpace(bytes(data)[at]) ? 1 : separatorLength(data + at, size - at, atEnd);
        if (separator < 0)
            break;
        if (separator > 0) {
            if (data[at] == '\\') {
                flushRun();
                copy(data + at, separator, out);
                runStart = at + separator;
            }
            at += separator;
            continue;
        }
        if (data[at] == '<') {
            const int tag = tagLength(data + at, size - at, atEnd);
            if (tag < 0)
                break;
            if (tag > 0 && isMarkup(data, at, tag, size)) {
                afterNumber = false;
                flushRun();
                copy(data + at, tag, out);
                at += tag;
                runStart = at;
                continue;
            }
        }
        const bool mayKeepWord = afterNumber || startsKeptWord[bytes(data)[at]];
        const int keptWord = mayKeepWord ? keptWordLength(data, at, size, atEnd) : 0;
        if (keptWord < 0)
            break;
        if (keptWord > 0) {
            flushRun();
            copy(data + at, keptWord, out);
            at += keptWord;
            const int ending = caseEndingLength(data, size, at);
            if (ending > 0)
                convert(data + at, ending, out);
            at += ending;
            runStart = at;
            afterNumber = false;
            continue;
        }
        const Chunk chunk = findChunk(data, at, size, atEnd);
        if (chunk.end < 0)
            break;
        afterNumber = endsInNumber(data + at, chunk.end - at);
        if (!chunk.isPlain
            && (markChunk(data + at, chunk.end - at)
                || !mayJoinRun(data, at, chunk.end, runStart))) {
            flushRun();
            writeAtoms(data + at, out);
            runStart = chunk.end;
        }
        at = chunk.end;
    }
    flushRun();
    return at;
}

// Where the plain text from `from`, a chunk's start, ends: after the last
// white space before the first chunk that is not plain (isPlainChunk()),
// that may start a kept word, or that may end in a number, and before
// `limit`, at most maxChunk bytes on, so that no chunk before it is cut.
// process() joins every chunk and white space before that end to its run
// of plain text, one by one, and leaves afterNumber false; this look goes
// over them with a table load and a few bit operations a byte, and no
// branch on where a word ends. A chunk that starts with an ASCII letter
// that starts an entry of a list is passed over when neither list has an
// entry's first word there, as keptWordLength() would find none; the
// vector step asks the same of the two lists at once, and reads the word
// only where an entry starts with the chunk's first two bytes.
int TextConverter::plainTextEnd(const char *data, int from, int limit, int size,
                                bool endsText) const
{
    const unsigned char *const text = bytes(data);
    static_assert(letterBit << 1 == capitalBit, "a letter's bit shifted marks a capital after it");
    int end = from;
    // The start reads as if after white space: a chunk starts there.
    unsigned previous = spaceBit;
    const bool looksAhead = looksAheadByVector && limit >= plainLookStep;
    int i = from;
    for (; i < limit; ++i) {
        // The vector step, where there is one, goes on to the next byte
        // that the loop must decide, with the loop's answer for every byte
        // before it.
        const PlainLook look
            = looksAhead ? lookAhead(text, i, limit, end, previous) : PlainLook{ i, end };
        if (look.at != i) {
            i = look.at;
            end = look.end;
            previous = skipBits[text[i - 1]];
            if (i == limit)
                break;
        }
        const unsigned current = skipBits[text[i]];
        const unsigned breaksPlain = (current & (ruleBit | stopBit))
            | ((previous << 1) & current & capitalBit)
            | ((previous & closerBit) != 0 && (current & (closerBit | spaceBit)) == 0 ? 1U : 0U);
        const bool startsChunk = (previous & spaceBit) != 0;
        if (breaksPlain != 0 || (startsChunk && (current & keptStartBit) != 0)) {
            const bool startsNoEntry = breaksPlain == 0 && isAsciiLetter(data[i])
                && !userList->mayMatchAt(data, size, i) && !nameList->mayMatchAt(data, size, i);
            if (!startsNoEntry)
                break;
        }
        if ((current & spaceBit) != 0)
            end = i + 1;
        previous = current;
    }
    // The last chunk of the text is whole, and plain.
    return i == limit && endsText ? limit : end;
}

PlainLook TextConverter::lookAhead(const unsigned char *text, int from, int limit, int end,
                                   unsigned previous) const
{
#ifdef SLOVOPLET_AVX2_LOOK
    const PlainLookCarry carry{ (previous & spaceBit) != 0, (previous & closerBit) != 0,
                                (previous & letterBit) != 0 };
    return lookOverPlainTextAvx2(text, from, limit, end, carry, lookSets);
#else
    Q_UNUSED(text)
    Q_UNUSED(limit)
    Q_UNUSED(previous)
    return { from, end };
#endif
}

// Whether a chunk that keeps nothing may join the run of plain text before
// it, as if it were plain: where white space or a '<' stands between the
// two, no letter pair forms across and no capital reads the other's, so the
// run converts as the two would apart. A chunk cut at maxChunk, which is
// followed by the rest of its word, ends its run.
bool TextConverter::mayJoinRun(const char *data, int at, int end, int runStart)
{
    const bool isAfterSpace
        = runStart == at || data[at] == '<' || isAsciiSpace(bytes(data)[at - 1]);
    return isAfterSpace && end - at < maxChunk - 3;
}

// The length of what stays as written at the start of a chunk, after its
// opening quotes: a word of the user's list, a key name or a combination
// of keys, a unit after a number; -1 if that depends on bytes not yet
// there.
int TextConverter::keptWordLength(const char *data, int at, int size, bool atEnd) const
{
    int from = at;
    bool isQuoted = false;
    for (int openers = 0; openers < maxOpeners; ++openers) {
        const int opener = openerLength(data, size, from);
        if (opener == 0)
            break;
        isQuoted = opener > 1 || data[from] == '"' || data[from] == '\'';
        from += opener;
    }
    if (isQuoted && context != nullptr) {
        const int phrase = quotedPhraseLength(data, from, size);
        if (phrase > 0)
            return from + phrase - at;
    }
    if (from < size && !afterNumber && !startsKeptWord[bytes(data)[from]])
        return 0;
    if (!atEnd && size - from < keptWordLookahead)
        return -1;
    int length = userList->matchAt(data, size, from);
    if (length == 0) {
        length = nameList->matchAt(data, size, from);
        for (int keys = 1; length > 0 && keys < maxKeys; ++keys) {
            const int key = nextKeyLength(data, size, from + length);
            if (key == 0)
                break;
            length += key;
        }
    }
    if (length == 0) {
        const int number = afterNumber ? 0 : numberLength(data, size, from);
        const int unit
            = afterNumber || number > 0 ? unitList->matchAt(data, size, from + number) : 0;
        length = unit > 0 ? number + unit : 0;
    }
    // A combination of keys may reach past the lookahead.
    if (!atEnd && from + length + nameList->lookahead() + endingLookahead > size)
        return -1;
    return length > 0 ? from + length - at : 0;
}

// „gio cat“, „Sans 12“, „a%c“: ASCII in quotes that the translation copies
// whole from the text it translates, a command, a font's name, a format;
// the length of what the quotes hold, or 0.
int TextConverter::quotedPhraseLength(const char *data, int from, int size) const
{
    int end = from;
    while (end < size && end - from < maxPhrase && isPhraseByte(data[end]))
        ++end;
    if (end == from || data[from] == ' ' || data[end - 1] == ' '
        || !isClosingQuote(data, size, end))
        return 0;
    return context->containsWord(QByteArray::fromRawData(data + from, end - from)) ? end - from : 0;
}

// A kept word starts with a byte of a list's first bytes, or a digit before
// a unit, after its opening quotes; after a number, any byte may start a
// unit. A look at one entry a byte tells the chunks that start none, which
// are most.
void TextConverter::findKeptWordStarts()
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<unsigned char>(byte);
        startsKeptWord[std::size_t(byte)] = isAsciiDigit(char(byte))
            || openerLength(reinterpret_cast<const char *>(&value), 1, 0) > 0 || byte == 0xC2
            || byte == 0xE2 || userList->mayStartWith(value) || nameList->mayStartWith(value);
        skipBits[std::size_t(byte)] = skipBitTable[std::size_t(byte)]
            | (startsKeptWord[std::size_t(byte)] ? keptStartBit : 0);
    }
    lookSets.breaking = makeByteSet(skipBits, ruleBit | stopBit);
    lookSets.closer = makeByteSet(skipBits, closerBit);
    lookSets.letter = makeByteSet(skipBits, letterBit);
    lookSets.capital = makeByteSet(skipBits, capitalBit);
    lookSets.space = makeByteSet(skipBits, spaceBit);
    lookSets.keptStart = makeByteSet(skipBits, keptStartBit);
    std::array<unsigned char, 256> letterStarts{};
    for (int byte = 0; byte < 256; ++byte) {
        if (!isAsciiLetter(char(byte)) || !startsKeptWord[std::size_t(byte)])
            continue;
        letterStarts[std::size_t(byte)] = keptStartBit;
        for (int second = 0; second < 256; ++second) {
            const char pair[2] = { char(byte), char(second) };
            if (userList->mayStartAt(pair, 2, 0) || nameList->mayStartAt(pair, 2, 0))
                lookSets.listStarts.set(std::size_t(byte) << 8 | std::size_t(second));
        }
    }
    lookSets.keptStartLetter = makeByteSet(letterStarts, keptStartBit);
    lookSets.listFirstWords = userList->firstWordBits() | nameList->firstWordBits();
    lookSets.firstWordBit = &WordList::firstWordBit;
}

// A translation's tag is markup when the text it translates has a tag of
// the name (<b> for <b>), or when the translation both opens and closes it
// (<b>ja</b>, bold the msgid did not have), and <nadimak> for <nick> is a
// word; declarations and processing instructions always are.
bool TextConverter::isMarkup(const char *data, int at, int tag, int size)
{
    if (context == nullptr || data[at + 1] == '!' || data[at + 1] == '?')
        return true;
    const QByteArray name = tagName(data + at, tag);
    if (context->hasTag(name))
        return true;
    if (!pairedTagsRead)
        readPairedTags(data, size);
    return pairedTags.contains(name);
}

// Read once a text, and only for a tag its source lacks, so that a text of
// many tags is read in one pass.
void TextConverter::readPairedTags(const char *data, int size)
{
    QSet<QByteArray> opened;
    QSet<QByteArray> closed;
    for (int at = 0; at < size; ++at) {
        if (data[at] != '<')
            continue;
        const int length = tagLength(data + at, size - at, true);
        if (length == 0)
            continue;
        (data[at + 1] == '/' ? closed : opened).insert(tagName(data + at, length));
        at += length - 1;
    }
    pairedTags = opened.intersect(closed);
    pairedTagsRead = true;
}

// Whether any atom of the chunk stays as written or is a reference.
bool TextConverter::markChunk(const char *data, int size)
{
    readAtoms(data, size);
    markLatinSpans(atoms, context);
    return std::any_of(atoms.begin(), atoms.end(),
                       [](const Atom &atom) { return atom.isKept || atom.isReference; });
}

void TextConverter::readAtoms(const char *data, int size)
{
    atoms.clear();
    const unsigned char *const begin = bytes(data);
    const unsigned char *const end = begin + size;
    for (const unsigned char *at = begin; at < end;) {
        const int offset = int(at - begin);
        if (options.hasEscapes && *at == '\\' && at + 1 < end) {
            atoms.push_back({ at[1] == '\\' ? char32_t('\\') : noLetter, offset, 2, true, false });
            at += 2;
            continue;
        }
        if (*at == '&') {
            const CharacterReference reference
                = readCharacterReference(data + offset, size - offset, options.legacyNames);
            if (reference.length > 0) {
                const char32_t letter = options.convertsLetterReferences && reference.codePoint != 0
                    ? reference.codePoint
                    : noLetter;
                atoms.push_back({ letter, offset, reference.length, true, false });
                at += reference.length;
                continue;
            }
        }
        DecodedCharacter character = decodeUtf8(at, end);
        if (character.length == 0)
            character = { noCodePoint, 1 };
        atoms.push_back({ character.codePoint, offset, character.length, false, false });
        at += character.length;
    }
}

// Runs of plain characters go through the table together, so that pairs
// form; kept atoms and references are copied, except a reference to a letter
// outside a kept span, which is written as the letter converted.
void TextConverter::writeAtoms(const char *data, QByteArray &out)
{
    int runStart = -1;
    int runEnd = -1;
    const auto flushRun = [&] {
        if (runStart >= 0)
            convert(data + runStart, runEnd - runStart, out);
        runStart = -1;
    };
    for (const Atom &atom : atoms) {
        if (!atom.isKept && !atom.isReference) {
            if (runStart < 0)
                runStart = atom.offset;
            runEnd = atom.offset + atom.length;
            continue;
        }
        flushRun();
        if (atom.isReference && !atom.isKept && atom.codePoint != noLetter
            && atom.codePoint != '\\') {
            const QByteArray letter = QString::fromUcs4(&atom.codePoint, 1).toUtf8();
            QByteArray converted;
            convertRun(options.direction, letter.constData(), letter.size(), converted);
            if (converted == letter)
                copy(data + atom.offset, atom.length, out);
            else
                replace(data + atom.offset, atom.length, converted, out);
        } else {
            copy(data + atom.offset, atom.length, out);
        }
    }
    flushRun();
}

} // namespace Documents
