// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SOURCETEXT_H
#define SOURCETEXT_H

#include <QByteArray>
#include <QHash>

namespace Documents {

// The text that a translation translates, a catalogue's msgid and
// msgid_plural, read as the context of the translation's words: what the
// translation copies from it whole is a name that stays as written, and
// only the tags it has are markup.
class SourceText
{
public:
    SourceText();

    void clear();
    // Adds a string as a catalogue writes it, with C escapes, to the end of
    // the text.
    void append(const char *escaped, int size);
    bool isEmpty() const { return text.isEmpty(); }
    int size() const { return text.size(); }

    // Whether the UTF-8 word stands in the text whole: where it starts or
    // ends with a letter, digit or underscore, no such character right
    // before or after it.
    bool containsWord(const QByteArray &word) const;
    // Whether the UTF-8 word stands in the text as an item of a list
    // written without spaces (gigabyte,gigabytes,GB).
    bool containsListItem(const QByteArray &word) const;
    // Whether the text is a value in quotes or brackets ('Sans 12',
    // ['UTF-8']) and the translation, escaped as a catalogue writes it,
    // is the same.
    bool isQuotedValue(const char *escaped, int size) const;
    // Whether the text has a tag of that name (<b>, </b>, <a href=…>).
    bool hasTag(const QByteArray &name) const;

private:
    bool findWord(const QByteArray &word) const;

    QByteArray text;
    // What the translation's words, most of them asked for again and again
    // in a long translation, were found to be in a source long enough to be
    // worth it; up to a bound, for the memory's sake.
    static constexpr int minRememberingSize = 256;
    static constexpr int maxWordsRemembered = 4096;
    mutable QHash<QByteArray, bool> wordsLookedFor;
};

// The name of the tag at `tag`, which starts with '<': from after the '<'
// and a '/' to the first character that names no tag; empty if none.
QByteArray tagName(const char *tag, int size);

} // namespace Documents

#endif // SOURCETEXT_H
