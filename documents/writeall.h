// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef WRITEALL_H
#define WRITEALL_H

#include <QByteArray>
#include <QFileDevice>

namespace Documents {

// Writes all of the bytes. A write that stops part way (at a file size
// limit, a full disk, a closed pipe) returns a short count and no error, so
// the rest is written again: that write fails and says why, in errno and in
// the device's errorString().
inline bool writeAll(QFileDevice &output, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 wrote = output.write(data, size);
        if (wrote <= 0)
            return false;
        data += wrote;
        size -= wrote;
    }
    return true;
}

inline bool writeAll(QFileDevice &output, const QByteArray &bytes)
{
    return writeAll(output, bytes.constData(), bytes.size());
}

} // namespace Documents

#endif // WRITEALL_H
