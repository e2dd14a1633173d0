// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lineconverter.h"

namespace Documents {

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

} // namespace

bool LineConverter::feed(const char *data, int size, QByteArray &out)
{
    if (failed)
        return false;
    pending.append(data, size);
    int start = 0;
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        QByteArray line = pending.mid(start, end + 1 - start);
        start = end + 1;
        if (!takeLine(line, out)) {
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
    failed = (!last.isEmpty() && !takeLine(last, out)) || !finishDocument(out);
    return !failed;
}

bool LineConverter::finishDocument(QByteArray &)
{
    return true;
}

bool LineConverter::takeLine(QByteArray &line, QByteArray &out)
{
    if (++lines == 1 && line.startsWith(byteOrderMark)) {
        out += byteOrderMark;
        line.remove(0, byteOrderMark.size());
    }
    QByteArray ending;
    if (line.endsWith('\n')) {
        const int endingSize = line.endsWith("\r\n") ? 2 : 1;
        ending = line.right(endingSize);
        line.chop(endingSize);
    }
    return convertLine(line, ending, out);
}

} // namespace Documents
