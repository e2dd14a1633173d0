// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlist.h"

#include "asciicharacters.h"
#include "utf8decoding.h"
#include "wordlistdata.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace Documents {

namespace {

bool isWordCharacter(char32_t c)
{
    return c == '_'
        || (c != Transliteration::noCodePoint && (QChar::isLetterOrNumber(c) || QChar::isMark(c)));
}

// The character at `at`, or noCodePoint at the end.
Transliteration::DecodedCharacter characterAt(const char *data, int size, int at)
{
    if (at >= size)
        return { Transliteration::noCodePoint, 0 };
    const auto *const text = reinterpret_cast<const unsigned char *>(data);
    const auto character = Transliteration::decodeUtf8(text + at, text + size);
    return character.length == 0
        ? Transliteration::DecodedCharacter{ Transliteration::noCodePoint, 0 }
        : character;
}

// ASCII letters, digits and '_', by their byte: a word's bytes are read
// at every chunk that may start an entry.
constexpr std::array<bool, 256> asciiWordBytes = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 128; ++byte)
        table[std::size_t(byte)] = isAsciiAlnum(char32_t(byte)) || byte == '_';
    return table;
}();

// Whether the bytes at `at` are a letter of Latin Extended-A (č, ć, đ, š,
// ž among them), all of which are letters.
bool isLatinExtendedA(const char *data, int size, int at)
{
    const auto lead = static_cast<unsigned char>(data[at]);
    return (lead == 0xC4 || lead == 0xC5) && at + 1 < size
        && (static_cast<unsigned char>(data[at + 1]) & 0xC0) == 0x80;
}

// The letters, digits and underscores at `at`, and a hash of their bytes
// taken as they are read. Read at every chunk that may start an entry:
// ASCII a byte at a time, the rest decoded.
struct Word
{
    int length;
    std::uint32_t hash;
};

Word readWord(const char *data, int size, int at)
{
    const auto *const text = reinterpret_cast<const unsigned char *>(data);
    // FNV-1a, whose byte step is one multiplication.
    std::uint32_t hash = 2166136261u;
    int end = at;
    for (;;) {
        while (end < size && asciiWordBytes[text[end]]) {
            hash = (hash ^ text[end]) * 16777619u;
            ++end;
        }
        if (end == size || text[end] < 0x80)
            return { end - at, hash };
        int length = isLatinExtendedA(data, size, end) ? 2 : 0;
        if (length == 0) {
            const auto character = characterAt(data, size, end);
            if (character.length == 0 || !isWordCharacter(character.codePoint))
                return { end - at, hash };
            length = character.length;
        }
        for (const int stop = end + length; end < stop; ++end)
            hash = (hash ^ text[end]) * 16777619u;
    }
}

// The bit of a word's hash in a list's set of first words.
std::size_t hashBit(std::uint32_t hash)
{
    return (hash ^ (hash >> 16)) & 0xFFFF;
}

WordList userWordList;

} // namespace

WordList WordList::fromText(const QByteArray &text)
{
    WordList list;
    list.addLines(text);
    return list;
}

void WordList::addLines(const QByteArray &text)
{
    for (const QByteArray &line : text.split('\n')) {
        int comment = line.startsWith('#') ? 0 : -1;
        for (int i = 1; i < line.size() && comment < 0; ++i) {
            if (line.at(i) == '#' && (line.at(i - 1) == ' ' || line.at(i - 1) == '\t'))
                comment = i;
        }
        add((comment < 0 ? line : line.left(comment)).trimmed());
    }
}

void WordList::add(const QByteArray &entry)
{
    const Word firstWord = readWord(entry.constData(), entry.size(), 0);
    if (firstWord.length == 0)
        return;
    firstBytes.set(static_cast<unsigned char>(entry.at(0)));
    const auto first = std::size_t(static_cast<unsigned char>(entry.at(0))) << 8;
    if (entry.size() == 1) {
        for (std::size_t second = 0; second < 256; ++second)
            startingPairs.set(first | second);
    } else {
        startingPairs.set(first | static_cast<unsigned char>(entry.at(1)));
    }
    firstWordHashes.set(hashBit(firstWord.hash));
    std::vector<QByteArray> &entries = entriesByFirstWordHash[firstWord.hash];
    if (std::find(entries.begin(), entries.end(), entry) != entries.end())
        return;
    entries.push_back(entry);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    // The entry and the character after it.
    lookaheadBytes = std::max(lookaheadBytes, int(entry.size()) + 4);
}

bool WordList::mayStartAt(const char *data, int size, int at) const
{
    const auto first = std::size_t(static_cast<unsigned char>(data[at])) << 8;
    const auto second = at + 1 < size ? static_cast<unsigned char>(data[at + 1]) : 0;
    return startingPairs.test(first | second);
}

bool WordList::mayMatchAt(const char *data, int size, int at) const
{
    return entriesAt(data, size, at) != nullptr;
}

std::size_t WordList::firstWordBit(const char *data, int size, int at)
{
    return hashBit(readWord(data, size, at).hash);
}

const std::vector<QByteArray> *WordList::entriesAt(const char *data, int size, int at) const
{
    if (at >= size || !mayStartAt(data, size, at))
        return nullptr;
    const Word word = readWord(data, size, at);
    if (word.length == 0 || !firstWordHashes.test(hashBit(word.hash)))
        return nullptr;
    const auto found = entriesByFirstWordHash.find(word.hash);
    return found == entriesByFirstWordHash.end() ? nullptr : &found->second;
}

int WordList::matchAt(const char *data, int size, int at) const
{
    const std::vector<QByteArray> *const entries = entriesAt(data, size, at);
    if (entries == nullptr)
        return 0;
    for (const QByteArray &entry : *entries) {
        if (size - at < entry.size()
            || std::memcmp(data + at, entry.constData(), entry.size()) != 0)
            continue;
        const int end = at + entry.size();
        const auto next = characterAt(data, size, end);
        if (next.length > 0 && isWordCharacter(next.codePoint))
            continue;
        return entry.size();
    }
    return 0;
}

void setUserWords(const WordList &words)
{
    userWordList = words;
}

const WordList &userWords()
{
    return userWordList;
}

const WordList &keyNames()
{
    static const WordList list = WordList::fromText(QByteArray(keyNamesText));
    return list;
}

const WordList &namesKeptLatin()
{
    static const WordList list
        = WordList::fromText(QByteArray(keyNamesText) + '\n' + QByteArray(constantsText));
    return list;
}

const WordList &units()
{
    static const WordList list = WordList::fromText(QByteArray(unitsText));
    return list;
}

} // namespace Documents
