// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sourceedits.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Documents {

// Collects changes to a source and splices them in with one pass at the end. The new bytes lie one
// after another in a shared buffer: add claims its tail, and replace fills that tail first. Edits
// hold offsets, not pointers, so the buffer may grow until write puts the edits in order, copies
// the source around them and clears both.
void SourceEdits::add(int offset, int length, int replacementStart, const char *source)
{
    const int replacementLength = replacements.size() - replacementStart;
    if (replacementLength == length
        && std::memcmp(replacements.constData() + replacementStart, source + offset,
                       std::size_t(length))
            == 0) {
        // The bytes of this edit are the last in the buffer, so cutting at their start takes away
        // nothing of earlier edits.
        replacements.resize(replacementStart);
        return;
    }
    edits.push_back({ offset, length, replacementStart, replacementLength });
}

void SourceEdits::replace(int offset, int length, const QByteArray &replacement, const char *source)
{
    const int start = replacements.size();
    replacements += replacement;
    add(offset, length, start, source);
}

void SourceEdits::reserveFor(int size)
{
    // A source of 1000 bytes reserves 1500; the product is taken in 64 bits, as three times a
    // large int would overflow.
    replacements.reserve(
        int(std::min<qint64>(qint64(size) * 3 / 2, std::numeric_limits<int>::max() / 2)));
}

void SourceEdits::write(const char *source, int size, QByteArray &out)
{
    // Most edits come in the source's order already; the stable sort keeps
    // the first of two at one offset first.
    const auto byOffset = [](const Edit &a, const Edit &b) { return a.offset < b.offset; };
    if (!std::is_sorted(edits.begin(), edits.end(), byOffset))
        std::stable_sort(edits.begin(), edits.end(), byOffset);
    qint64 grows = 0;
    for (const Edit &edit : edits)
        grows += edit.replacementLength - edit.length;
    out.reserve(
        int(std::min<qint64>(out.size() + size + grows, std::numeric_limits<int>::max() / 2)));
    int copied = 0;
    for (const Edit &edit : edits) {
        // After an edit of 5 bytes at 10, copied is 15: one at 12 is skipped, one at 15 is
        // applied.
        if (edit.offset < copied)
            continue;
        out.append(source + copied, edit.offset - copied);
        out.append(replacements.constData() + edit.replacementStart, edit.replacementLength);
        copied = edit.offset + edit.length;
    }
    out.append(source + copied, size - copied);
    clear();
}

void SourceEdits::clear()
{
    edits.clear();
    replacements.clear();
}

} // namespace Documents
