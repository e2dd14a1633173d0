// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SOURCEEDITS_H
#define SOURCEEDITS_H

#include <QByteArray>

#include <vector>

namespace Documents {

// The spans of a source that change, each with what takes its place, for a
// format that finds its text out of order (a parser's callbacks, a second
// look at what came before): written over the source at the end, every
// byte between them copied. The replacements share one buffer, so a
// document of many short texts costs no allocation per text.
class SourceEdits
{
public:
    // Replaces `length` bytes at `offset` with the bytes that were appended
    // to replacementBuffer() since `replacementStart`; an edit that changes
    // nothing is dropped.
    void add(int offset, int length, int replacementStart, const char *source);
    void replace(int offset, int length, const QByteArray &replacement, const char *source);
    QByteArray &replacementBuffer() { return replacements; }
    // Room for the replacements of a source of `size` bytes, most of whose
    // letters take two bytes once converted.
    void reserveFor(int size);

    // Appends the source with the edits in it to `out` and forgets them.
    // Where two edits overlap, the first one added wins.
    void write(const char *source, int size, QByteArray &out);
    void clear();

private:
    struct Edit
    {
        int offset;
        int length;
        int replacementStart;
        int replacementLength;
    };

    std::vector<Edit> edits;
    QByteArray replacements;
};

} // namespace Documents

#endif // SOURCEEDITS_H
