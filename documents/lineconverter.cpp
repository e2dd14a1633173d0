// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lineconverter.h"

#include <cstring>

namespace Documents {

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");
// A line ends in one of these.
const QByteArray lineFeed("\n");
const QByteArray carriageReturnLineFeed("\r\n");
const QByteArray noEnding;

// No search of nothing, which may be given as no pointer.
const char *findNewline(const char *from, const char *end)
{
    if (from == end)
        return nullptr;
    return static_cast<const char *>(std::memchr(from, '\n', std::size_t(end - from)));
}

} // namespace

bool LineConverter::feed(const char *data, int size, QByteArray &out)
{
    if (failed)
        return false;
    // Lines are taken where they lie in the block; only a line that the
    // block cuts is copied, to wait for its end. What waits holds no line
    // end, so a long line fed a byte at a time costs time in its length,
    // not its square.
    const char *start = data;
    const char *const end = data + size;
    if (!pending.isEmpty()) {
        const char *const newline = findNewline(start, end);
        if (newline == nullptr) {
            pending.append(data, size);
            return true;
        }
        pending.append(start, int(newline + 1 - start));
        start = newline + 1;
        failed = !takeLine(pending.constData(), pending.size(), out);
        pending.resize(0);
        if (failed)
            return false;
    }
    for (const char *newline = findNewline(start, end); newline != nullptr;
         newline = findNewline(start, end)) {
        if (!takeLine(start, int(newline + 1 - start), out)) {
            failed = true;
            return false;
        }
        start = newline + 1;
    }
    pending.append(start, int(end - start));
    return true;
}

bool LineConverter::finish(QByteArray &out)
{
    if (failed)
        return false;
    QByteArray last;
    last.swap(pending);
    failed = (!last.isEmpty() && !takeLine(last.constData(), last.size(), out))
        || !finishDocument(out);
    return !failed;
}

void LineConverter::continueAfter(qint64 lineCount)
{
    lines = lineCount;
}

bool LineConverter::finishDocument(QByteArray &)
{
    return true;
}

// The line is a view of the caller's bytes, copied by whatever keeps it.
// Set again on the same array, it costs no allocation a line.
bool LineConverter::takeLine(const char *line, int size, QByteArray &out)
{
    if (++lines == 1 && size >= byteOrderMark.size()
        && std::memcmp(line, byteOrderMark.constData(), std::size_t(byteOrderMark.size())) == 0) {
        out += byteOrderMark;
        line += byteOrderMark.size();
        size -= byteOrderMark.size();
    }
    const QByteArray *ending = &noEnding;
    if (size > 0 && line[size - 1] == '\n')
        ending = size > 1 && line[size - 2] == '\r' ? &carriageReturnLineFeed : &lineFeed;
    lineView.setRawData(line, uint(size - ending->size()));
    wholeLine = line;
    wholeLineSize = size;
    return convertLine(lineView, *ending, out);
}

// One append where the line and its ending would take two.
void LineConverter::copyLine(QByteArray &out) const
{
    out.append(wholeLine, wholeLineSize);
}

} // namespace Documents
