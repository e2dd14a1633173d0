// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef PLATFORM_H
#define PLATFORM_H

#include <QString>
#include <QVector>

#include <optional>

// What the command line needs of the system, the same on Linux and on
// Windows: descriptors 0 and 1 for the standard streams, which file a
// descriptor or a path is, raw reads, and messages on standard error.
namespace Platform {

constexpr int standardInput = 0;
constexpr int standardOutput = 1;

// A file's identity: its device (volume) and its inode (file index).
struct FileId
{
    quint64 device;
    quint64 file;
    bool operator==(const FileId &other) const
    {
        return device == other.device && file == other.file;
    }
};

// The identity of a regular file, and nothing for anything else (a pipe, a
// terminal, a folder, a name that is not there).
std::optional<FileId> regularFileId(int fd);
std::optional<FileId> regularFileId(const QString &path);

// Reads up to `size` bytes, what is there; 0 at the end, -1 with errno set.
qint64 readBytes(int fd, char *data, qint64 size);
bool isTerminal(int fd);
// On Windows, the standard streams pass bytes as they are: no LF turned into
// CR LF, no ^Z taken for the end. Nothing to do elsewhere.
void makeStandardStreamsBinary();
// Writes to standard error: on a Windows console through its wide API, so
// that any script shows; elsewhere in the locale's encoding, on Windows UTF-8.
void writeError(const QString &message);
// The signals that ask the program to stop.
QVector<int> stopSignals();
// The processors that the program may run on: those its affinity allows,
// as taskset or a container's CPU set leaves it.
int processorsToRun();

} // namespace Platform

#endif // PLATFORM_H
