// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TEXTCONVERTER_H
#define TEXTCONVERTER_H

#include "characterreferences.h"
#include "documentconverter.h"
#include "latinspans.h"
#include "plainlook.h"

#include <QSet>

#include <array>
#include <vector>

namespace Documents {

class WordList;

// Text converted as Serbian is spelt except what must stay Latin: tags (<b>,
// </a>), character references (&amp;) and what markLatinSpans() keeps. The
// text is cut into white space, tags and chunks between them; a chunk that
// may go on past a block waits for the next one, up to a bounded length, so
// the result is the same for any split of the input.
class TextConverter : public DocumentConverter
{
public:
    struct Options
    {
        Direction direction = Direction::LatinToCyrillic;
        // Backslash escapes as in C strings: \n and \t are white space, \"
        // ends a chunk, and none of them is converted, nor the digits of a
        // \u0438.
        bool hasEscapes = false;
        // A reference to a letter (&scaron;, &#269;) is written as that
        // letter converted.
        bool convertsLetterReferences = false;
        // The legacy names that HTML reads without their ';' (&nbsp, &copy):
        // in text they end where the name ends, in an attribute value one
        // followed by a letter, a digit or '=' is no reference and stays as
        // written, as browsers read them.
        LegacyNames legacyNames = LegacyNames::None;

        // Text between tags (html, xml, subtitles), where a reference
        // stands for its character.
        static Options forMarkup(Direction direction);
    };

    explicit TextConverter(const Options &textOptions);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

    // Whether a text of its own cut at `at`, after a line break, converts
    // as its two parts converted each on its own: no tag may run across the
    // cut, nor a unit after it belong to a number before it.
    static bool convertsApartAt(const char *data, int at);

    // The text that the texts to come translate (a catalogue's msgid), read
    // as their context: only its tags are markup, and only the names they
    // copy from it stay Latin. Null, as at the start, for texts of their
    // own. The converter does not own it.
    void setSource(const SourceText *translatedText);

    // Converts a whole text at once, appended to `out`, with this
    // converter's buffers: for one converter that converts many short
    // texts, between documents' markup.
    void convertWhole(const char *data, int size, QByteArray &out);
    // Converts the text as one, appended to `out`, and gives in `outputCuts`
    // where its conversion stands in `out` at each of `cuts`, which cut the
    // text into pieces: a tag or a URL that runs across is kept whole, but
    // no letter pair forms across a cut.
    void convertPieces(const QByteArray &text, const std::vector<int> &cuts, QByteArray &out,
                       std::vector<int> &outputCuts);

private:
    // Converts what it can of the text and gives how much that was; with
    // `atEnd`, all of it.
    int process(const char *data, int size, bool atEnd, QByteArray &out);
    int separatorLength(const char *at, int available, bool atEnd) const;
    bool isMarkup(const char *data, int at, int tag, int size);
    void readPairedTags(const char *data, int size);
    int keptWordLength(const char *data, int at, int size, bool atEnd) const;
    int quotedPhraseLength(const char *data, int from, int size) const;
    void findKeptWordStarts();
    // Where a chunk ends (-1 if that depends on bytes not yet there), and
    // whether nothing in it can stay Latin.
    struct Chunk
    {
        int end;
        bool isPlain;
    };

    Chunk findChunk(const char *data, int from, int size, bool atEnd) const;
    // With `endsText`, the text ends at `limit`.
    int plainTextEnd(const char *data, int from, int limit, int size, bool endsText) const;
    PlainLook lookAhead(const unsigned char *text, int from, int limit, int end,
                        unsigned previous) const;
    static bool mayJoinRun(const char *data, int at, int end, int runStart);
    // Reads the chunk's atoms and marks what stays Latin; whether anything
    // does, or is a reference.
    bool markChunk(const char *data, int size);
    void readAtoms(const char *data, int size);
    void writeAtoms(const char *data, QByteArray &out);
    void copy(const char *data, int size, QByteArray &out);
    void convert(const char *data, int size, QByteArray &out);
    void replace(const char *data, int size, const QByteArray &replacement, QByteArray &out);
    void noteBreaksUpTo(const char *position, int outputSize);

    Options options;
    const SourceText *source = nullptr;
    // The source of the text being converted if it is read as its context;
    // a longer one than any real msgid is not, and the text converts as
    // one without a source.
    const SourceText *context = nullptr;
    // The names of the tags that the text being converted both opens and
    // closes, read when a tag its source lacks is first met.
    QSet<QByteArray> pairedTags;
    bool pairedTagsRead = false;
    // The word lists, and how far past a chunk's start a kept word may
    // need to look.
    const WordList *userList;
    const WordList *nameList;
    const WordList *unitList;
    int keptWordLookahead;
    // The bytes a kept word may start with, its opening quote's included.
    std::array<bool, 256> startsKeptWord{};
    // Each byte's bits for the look over plain text, the kept words' start
    // among them.
    std::array<unsigned char, 256> skipBits{};
    PlainLookSets lookSets{};
    // Whether plainTextEnd() steps over plain text by vectors, as the
    // vector level of the conversion at hand says.
    bool looksAheadByVector = false;
    // Whether the last chunk ends in a number, which a unit may follow.
    bool afterNumber = false;
    QByteArray pending;
    // How long the pending text must grow before it is scanned again.
    int awaitedSize = 0;
    std::vector<Atom> atoms;
    // Where convertPieces() cuts the text, and the output's size at each cut.
    std::vector<const char *> breaks;
    std::vector<int> breakOutputs;
    std::size_t nextBreak = 0;
};

} // namespace Documents

#endif // TEXTCONVERTER_H
