// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lineconverter.h"

#include <cstring>

namespace Documents {

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

} // namespace

bool LineConverter::feed(const char *data, int size, QByteArray &out)
{
    if (failed)
        return false;
    // What waits holds no line end, so only the new bytes are searched: a
    // long line fed a byte at a time costs time in its length, not its square.
    const int searched = pending.size();
    pending.append(data, size);
    int start = 0;
    for (int end = pending.indexOf('\n', searched); end >= 0; end = pending.indexOf('\n', start)) {
        const char *const line = pending.constData() + start;
        const int lineSize = end + 1 - start;
        start = end + 1;
        if (!takeLine(line, lineSize, out)) {
            failed = true;
            return false;
        }
    }
    pending.remove(0, start);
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

bool LineConverter::finishDocument(QByteArray &)
{
    return true;
}

// The line and its ending are views of the caller's bytes, copied by
// whatever keeps them. Set again on the same two arrays, they cost no
// allocation a line.
bool LineConverter::takeLine(const char *line, int size, QByteArray &out)
{
    if (++lines == 1 && size >= byteOrderMark.size()
        && std::memcmp(line, byteOrderMark.constData(), std::size_t(byteOrderMark.size())) == 0) {
        out += byteOrderMark;
        line += byteOrderMark.size();
        size -= byteOrderMark.size();
    }
    int endingSize = 0;
    if (size > 0 && line[size - 1] == '\n')
        endingSize = size > 1 && line[size - 2] == '\r' ? 2 : 1;
    const int lineSize = size - endingSize;
    lineView.setRawData(line, uint(lineSize));
    endingView.setRawData(line + lineSize, uint(endingSize));
    return convertLine(lineView, endingView, out);
}

} // namespace Documents
