// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <bitset>
#include <csignal>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

#ifdef Q_OS_WIN

namespace {

// Both Windows overloads end here, so they apply the same rule for what counts as a regular file.
// The disk check drops pipes and consoles, and the attribute check drops folders, which are disk
// objects too. The handle is only borrowed.
std::optional<FileId> regularFileId(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK
        || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    // The index comes in two 32-bit halves; widening the high one before the shift keeps its bits,
    // so high 1 and low 2 give 0x100000002.
    return FileId{ information.dwVolumeSerialNumber,
                   (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow };
}

} // namespace

std::optional<FileId> regularFileId(int fd)
{
    return regularFileId(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

std::optional<FileId> regularFileId(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    // Access 0 asks for metadata only, and full sharing lets the open succeed beside other users
    // of the file. The backup flag lets a folder open as well, to be turned away by its attribute.
    const HANDLE handle = CreateFileW(reinterpret_cast<LPCWSTR>(native.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileId> id = regularFileId(handle);
    // This overload opened the handle and must close it, unlike the descriptor overload, whose
    // handle still belongs to the descriptor.
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return id;
}

qint64 readBytes(int fd, char *data, qint64 size)
{
    // _read takes an unsigned count and returns an int, so a request for 3 GiB is cut to 1 GiB and
    // the caller has to go on reading.
    return _read(fd, data, unsigned(qMin<qint64>(size, 1 << 30)));
}

bool isTerminal(int fd)
{
    return _isatty(fd) != 0;
}

void makeStandardStreamsBinary()
{
    _setmode(standardInput, _O_BINARY);
    _setmode(standardOutput, _O_BINARY);
}

void writeError(const QString &message)
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    // This fails when standard error is redirected to a file or a pipe, where WriteConsoleW would
    // fail too.
    if (GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, message.utf16(), DWORD(message.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QVector<int> stopSignals()
{
    return { SIGINT, SIGTERM };
}

int processorsToRun()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    // An empty mask would make the count below 0, so it is treated like a failed call.
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return QThread::idealThreadCount();
    // Each set bit is one processor: a mask of binary 1011 gives 3.
    return int(std::bitset<sizeof(DWORD_PTR) * 8>(process).count());
}

#else

namespace {

std::optional<FileId> regularFileId(int statResult, const struct stat &status)
{
    // The result is tested first because a failed call leaves the status unfilled.
    if (statResult != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId{ quint64(status.st_dev), quint64(status.st_ino) };
}

} // namespace

std::optional<FileId> regularFileId(int fd)
{
    struct stat status;
    const int result = ::fstat(fd, &status);
    return regularFileId(result, status);
}

std::optional<FileId> regularFileId(const QString &path)
{
    struct stat status;
    // stat follows symbolic links, so a link and its target give the same identity.
    const int result = ::stat(QFile::encodeName(path).constData(), &status);
    return regularFileId(result, status);
}

qint64 readBytes(int fd, char *data, qint64 size)
{
    return ::read(fd, data, std::size_t(size));
}

bool isTerminal(int fd)
{
    return ::isatty(fd) != 0;
}

void makeStandardStreamsBinary() { }

void writeError(const QString &message)
{
    const QByteArray bytes = message.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

QVector<int> stopSignals()
{
    return { SIGINT, SIGTERM, SIGHUP };
}

int processorsToRun()
{
    cpu_set_t set;
    // The call fails if the kernel's mask is larger than cpu_set_t, hence the fallback.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QThread::idealThreadCount();
    return CPU_COUNT(&set);
}

#endif

} // namespace Platform
