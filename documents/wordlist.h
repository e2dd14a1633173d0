// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WORDLIST_H
#define WORDLIST_H

#include <QByteArray>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Documents {

// Words and phrases that stay as written where they stand whole, matched in
// the case written: key names, units, a user's brand names. A hyphen ends a
// word, so that a case ending after it converts as the rules convert it
// (Facebook-у).
class WordList
{
public:
    // One entry a line, in UTF-8; '#' at the start or after white space
    // starts a comment, white space around an entry is not part of it, and
    // one that starts with no letter or digit is left out.
    static WordList fromText(const QByteArray &text);
    void addLines(const QByteArray &text);
    void add(const QByteArray &entry);
    bool isEmpty() const { return entriesByFirstWordHash.empty(); }
    // Whether an entry starts with the byte.
    bool mayStartWith(unsigned char byte) const { return firstBytes.test(byte); }
    // Whether an entry may start with the two bytes at `at`: a test of one
    // bit, so that the words of a text that start none cost no more. When
    // it says no, matchAt() finds nothing there.
    bool mayStartAt(const char *data, int size, int at) const;
    // Whether an entry may start at `at`, by its first two bytes and the
    // hash of its first word; when it says no, matchAt() finds nothing
    // there, at the cost of reading the word once and, where its bit is
    // set, one look into the entries.
    bool mayMatchAt(const char *data, int size, int at) const;
    // The set of the bits of the entries' first words, by firstWordBit().
    const std::bitset<65536> &firstWordBits() const { return firstWordHashes; }
    // The bit of the word at `at`, up to `size`, in a list's set of first
    // words: a word whose bit a list lacks starts none of its entries.
    static std::size_t firstWordBit(const char *data, int size, int at);
    // The longest text any match may need, to say whether it matches.
    int lookahead() const { return lookaheadBytes; }

    // The length of the entry that starts at `at`, or 0;
    // the text before `at` is the caller's to judge. The match is the same
    // for any text that goes on after `size`, as long as `size - at` is at
    // least lookahead(), or `size` is the end.
    int matchAt(const char *data, int size, int at) const;

private:
    // The entries whose first word's hash is that of the word at `at`, or
    // none: looked up by the hash that reading the word gives, with nothing
    // copied or hashed again.
    const std::vector<QByteArray> *entriesAt(const char *data, int size, int at) const;

    std::bitset<256> firstBytes;
    // The first two bytes of every entry, as one index.
    std::bitset<65536> startingPairs;
    // A bit for the hash of every entry's first word: a word of the text
    // whose bit is clear starts no entry, which a brand name's list of a
    // thousand words meets at most capitalised words of a text, without
    // the look into the hash of entries.
    std::bitset<65536> firstWordHashes;
    // Entries by the hash of their first word, longest first: an entry that
    // matches a text has the text's first word, so entries of another word
    // of the same hash only fail their comparison.
    std::unordered_map<std::uint32_t, std::vector<QByteArray>> entriesByFirstWordHash;
    int lookaheadBytes = 0;
};

// The list a user gives (slovoplet-cli --keep-words), which every converter
// made after it asks: empty unless given.
void setUserWords(const WordList &words);
const WordList &userWords();

// Key names (Ctrl, F1, Page Up) and units (kHz, Mb/s), the translators' own
// choice of what stays Latin, from the data files beside this one; the
// names that stay Latin wherever they stand are the key names and C's
// constants (NULL, TRUE).
const WordList &keyNames();
const WordList &namesKeptLatin();
const WordList &units();

} // namespace Documents

#endif // WORDLIST_H
