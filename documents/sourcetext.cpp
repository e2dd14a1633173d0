// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sourcetext.h"

#include "asciicharacters.h"
#include "utf8decoding.h"

#include <QChar>

#include <string_view>

#include <cstring>

namespace Documents {

namespace {

bool isTagNameCharacter(char c)
{
    return isAsciiAlnum(c) || c == '-' || c == ':' || c == '_' || c == '.';
}

bool isWordCharacter(char32_t c)
{
    return c == '_' || (c != Transliteration::noCodePoint && QChar::isLetterOrNumber(c));
}

const unsigned char *bytes(const QByteArray &text)
{
    return reinterpret_cast<const unsigned char *>(text.constData());
}

bool isWordCharacterBefore(const QByteArray &text, int at)
{
    int from = at - 1;
    while (from > 0 && at - from < 4 && (text.at(from) & 0xC0) == 0x80)
        --from;
    return from >= 0
        && isWordCharacter(
               Transliteration::decodeUtf8(bytes(text) + from, bytes(text) + at).codePoint);
}

bool isWordCharacterAt(const QByteArray &text, int at)
{
    return at < text.size()
        && isWordCharacter(
               Transliteration::decodeUtf8(bytes(text) + at, bytes(text) + text.size()).codePoint);
}

char unescaped(char c)
{
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    default:
        return c;
    }
}

// Appends the runs between backslashes whole; a backslash that ends the
// string stays.
void appendUnescaped(const char *escaped, int size, QByteArray &text)
{
    const char *const end = escaped + size;
    for (const char *at = escaped; at < end;) {
        const auto *const backslash
            = static_cast<const char *>(std::memchr(at, '\\', std::size_t(end - at)));
        if (backslash == nullptr) {
            text.append(at, int(end - at));
            return;
        }
        text.append(at, int(backslash - at));
        if (backslash + 1 == end) {
            text += '\\';
            return;
        }
        text += unescaped(backslash[1]);
        at = backslash + 2;
    }
}

bool isQuoted(const QByteArray &text)
{
    if (text.size() < 2)
        return false;
    const char first = text.front();
    const char last = text.back();
    return (first == '\'' && last == '\'') || (first == '"' && last == '"')
        || (first == '[' && last == ']');
}

// Whether `accept` takes one of the places of the word in the text, each
// given by its start and end. The standard search goes from one place of
// the word's first byte to the next with memchr, which most words of a
// translation, absent from its source, pass through at once.
template<typename Accept>
bool hasOccurrence(const QByteArray &text, const QByteArray &word, Accept accept)
{
    const std::string_view haystack(text.constData(), std::size_t(text.size()));
    const std::string_view needle(word.constData(), std::size_t(word.size()));
    for (std::size_t at = haystack.find(needle); at != std::string_view::npos;
         at = haystack.find(needle, at + 1)) {
        if (accept(int(at), int(at + needle.size())))
            return true;
    }
    return false;
}

} // namespace

QByteArray tagName(const char *tag, int size)
{
    int from = 1;
    if (from < size && tag[from] == '/')
        ++from;
    int to = from;
    while (to < size && isTagNameCharacter(tag[to]))
        ++to;
    return { tag + from, to - from };
}

// Room that stays when it is cleared, for the entries to come.
SourceText::SourceText()
{
    text.reserve(256);
}

void SourceText::clear()
{
    text.resize(0);
    wordsLookedFor.clear();
}

void SourceText::append(const char *escaped, int size)
{
    appendUnescaped(escaped, size, text);
    wordsLookedFor.clear();
}

bool SourceText::containsWord(const QByteArray &word) const
{
    if (word.isEmpty())
        return false;
    // A short source is searched sooner than a word is looked up.
    if (text.size() < minRememberingSize)
        return findWord(word);
    const auto known = wordsLookedFor.constFind(word);
    if (known != wordsLookedFor.constEnd())
        return known.value();
    const bool found = findWord(word);
    // The word may be a view of the translation, which changes: a copy.
    if (wordsLookedFor.size() < maxWordsRemembered)
        wordsLookedFor.insert(QByteArray(word.constData(), word.size()), found);
    return found;
}

bool SourceText::findWord(const QByteArray &word) const
{
    // A word that starts or ends with no word character (%at, ::notify)
    // has nothing to run into on that side.
    const bool opensWord = isWordCharacterAt(word, 0);
    const bool closesWord = isWordCharacterBefore(word, word.size());
    return hasOccurrence(text, word, [&](int at, int end) {
        return !(opensWord && isWordCharacterBefore(text, at))
            && !(closesWord && isWordCharacterAt(text, end));
    });
}

bool SourceText::containsListItem(const QByteArray &word) const
{
    if (word.isEmpty())
        return false;
    return hasOccurrence(text, word, [&](int at, int end) {
        // A comma of prose, a space after it, parts no list.
        const bool commaBefore = at > 1 && text.at(at - 1) == ',' && !isAsciiSpace(text.at(at - 2));
        const bool commaAfter
            = end + 1 < text.size() && text.at(end) == ',' && !isAsciiSpace(text.at(end + 1));
        return (commaBefore || commaAfter) && !isWordCharacterBefore(text, at)
            && !isWordCharacterAt(text, end);
    });
}

bool SourceText::isQuotedValue(const char *escaped, int size) const
{
    if (!isQuoted(text))
        return false;
    QByteArray value;
    appendUnescaped(escaped, size, value);
    return value == text;
}

// Asked only for the few translations with tags: the text is read anew.
bool SourceText::hasTag(const QByteArray &name) const
{
    for (int open = text.indexOf('<'); open >= 0; open = text.indexOf('<', open + 1)) {
        if (tagName(text.constData() + open, text.size() - open) == name)
            return true;
    }
    return false;
}

} // namespace Documents
