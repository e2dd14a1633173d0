// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textconverter.h"

#include "characterreferences.h"
#include "utf8decoding.h"

#include <algorithm>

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
    if (lead == ' ' || (lead >= '\t' && lead <= '\r'))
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

// The characters without which no rule of markLatinSpans() can keep
// anything, and no reference or escape can begin.
bool isRuleCharacter(unsigned char byte)
{
    switch (byte) {
    case '%':
    case '{':
    case '$':
    case '&':
    case '\\':
    case '/':
    case '.':
    case '@':
    case ':':
    case '-':
    case '_':
    case '~':
    case '(':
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

// A chunk in which nothing can stay Latin: no rule character, and no capital
// after a small or a non-ASCII letter. The same result as the full rules,
// which would keep nothing in it, at the cost of one look at each byte.
bool isPlainChunk(const char *data, int size)
{
    bool afterSmallOrNonAscii = false;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte >= 0x80) {
            afterSmallOrNonAscii = true;
            continue;
        }
        if (isRuleCharacter(byte))
            return false;
        const bool isCapital = byte >= 'A' && byte <= 'Z';
        if (isCapital && afterSmallOrNonAscii)
            return false;
        afterSmallOrNonAscii = byte >= 'a' && byte <= 'z';
    }
    return true;
}

bool isEscapeSeparator(char escaped)
{
    return escaped != '\\' && !(escaped >= '0' && escaped <= '7') && escaped != 'x';
}

} // namespace

TextConverter::TextConverter(const Options &textOptions)
    : options(textOptions)
{
}

QByteArray TextConverter::convert(const Options &textOptions, const QByteArray &text)
{
    TextConverter converter(textOptions);
    QByteArray out;
    converter.feed(text, out);
    converter.finish(out);
    return out;
}

QVector<QByteArray> TextConverter::convertPieces(const Options &textOptions,
                                                 const QVector<QByteArray> &pieces)
{
    TextConverter converter(textOptions);
    for (const QByteArray &piece : pieces)
        converter.pending += piece;
    const char *cut = converter.pending.constData();
    for (const QByteArray &piece : pieces) {
        cut += piece.size();
        converter.breaks.push_back(cut);
    }
    QByteArray out;
    converter.process(true, out);
    if (!converter.breaks.empty())
        converter.noteBreaksUpTo(converter.breaks.back(), out.size());
    QVector<QByteArray> converted;
    int start = 0;
    for (const int end : converter.breakOutputs) {
        converted << out.mid(start, end - start);
        start = end;
    }
    return converted;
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
    noteBreaksUpTo(data, out.size());
    while (nextBreak < breaks.size() && breaks[nextBreak] < data + size) {
        breakOutputs.push_back(out.size() + int(breaks[nextBreak] - data));
        ++nextBreak;
    }
    out.append(data, size);
}

// A run cut by a break converts as two runs, so that no pair joins across.
void TextConverter::convert(const char *data, int size, QByteArray &out)
{
    const char *const end = data + size;
    for (;;) {
        noteBreaksUpTo(data, out.size());
        const char *const stop
            = nextBreak < breaks.size() && breaks[nextBreak] < end ? breaks[nextBreak] : end;
        convertRun(options.direction, data, int(stop - data), out);
        if (stop == end)
            return;
        data = stop;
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

bool TextConverter::feed(const char *data, int size, QByteArray &out)
{
    pending.append(data, size);
    process(false, out);
    return true;
}

bool TextConverter::finish(QByteArray &out)
{
    process(true, out);
    pending.clear();
    return true;
}

// White space, and with escapes \n, \t, \" and the like.
int TextConverter::separatorLength(const char *at, int available, bool atEnd) const
{
    if (options.hasEscapes && at[0] == '\\') {
        if (available < 2)
            return atEnd ? 1 : -1;
        return isEscapeSeparator(at[1]) ? 2 : 0;
    }
    return whiteSpaceLength(bytes(at), available, atEnd);
}

// Where the chunk that starts at `from` ends: at white space or a '<', or
// after maxChunk bytes, cut where no UTF-8 sequence goes on; -1 if that
// depends on bytes not yet there. A '<' that begins no tag starts a chunk.
int TextConverter::chunkEnd(const char *data, int from, int size, bool atEnd) const
{
    int i = data[from] == '<' ? from + 1 : from;
    while (i < size) {
        if (i - from >= maxChunk) {
            int cut = i;
            while (cut > from + 1 && i - cut < 3 && (bytes(data)[cut] & 0xC0) == 0x80)
                --cut;
            return cut;
        }
        if (data[i] == '<')
            return i;
        const int separator = separatorLength(data + i, size - i, atEnd);
        if (separator != 0)
            return separator < 0 ? -1 : i;
        i += options.hasEscapes && data[i] == '\\' ? 2 : 1;
    }
    return atEnd ? size : -1;
}

void TextConverter::process(bool atEnd, QByteArray &out)
{
    const char *const data = pending.constData();
    const int size = pending.size();
    int at = 0;
    while (at < size) {
        const int separator = separatorLength(data + at, size - at, atEnd);
        if (separator < 0)
            break;
        if (separator > 0) {
            copy(data + at, separator, out);
            at += separator;
            continue;
        }
        if (data[at] == '<') {
            const int tag = tagLength(data + at, size - at, atEnd);
            if (tag < 0)
                break;
            if (tag > 0) {
                copy(data + at, tag, out);
                at += tag;
                continue;
            }
        }
        const int end = chunkEnd(data, at, size, atEnd);
        if (end < 0)
            break;
        convertChunk(data + at, end - at, out);
        at = end;
    }
    pending.remove(0, at);
}

void TextConverter::convertChunk(const char *data, int size, QByteArray &out)
{
    if (isPlainChunk(data, size)) {
        convert(data, size, out);
        return;
    }
    readAtoms(data, size);
    markLatinSpans(atoms);
    writeAtoms(data, out);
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
                = readCharacterReference(data + offset, size - offset);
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
