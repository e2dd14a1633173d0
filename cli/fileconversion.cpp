// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileconversion.h"

#include "utf8transliterator.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int blockSize = 1 << 20;

volatile std::sig_atomic_t receivedSignal = 0;

void rememberSignal(int signal)
{
    receivedSignal = signal;
}

void report(const QString &name, const QString &reason)
{
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(name), qPrintable(reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Which file a descriptor or a path is, so that an input that is also the
// output is refused before it is read into itself.
struct FileId
{
    dev_t device;
    ino_t inode;
    bool operator==(const FileId &other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// `statResult` is what stat() or fstat() returned when it filled `status`.
std::optional<FileId> regularFileId(int statResult, const struct stat &status)
{
    if (statResult != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileId{ status.st_dev, status.st_ino };
}

std::optional<FileId> regularFileId(int fd)
{
    struct stat status;
    const int result = ::fstat(fd, &status);
    return regularFileId(result, status);
}

std::optional<FileId> regularFileId(const QString &path)
{
    struct stat status;
    const int result = ::stat(QFile::encodeName(path).constData(), &status);
    return regularFileId(result, status);
}

void reportInputIsOutput(const QString &name)
{
    report(name, QCoreApplication::translate("main", "input file is output file"));
}

enum class Outcome { Converted, ReadFailed, WriteFailed, Interrupted };

// Reads what is there, up to a block: a pipe's data is converted as soon as it
// arrives, not when a whole block has come together.
qint64 readSome(int fd, QByteArray &buffer)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), std::size_t(buffer.size()));
        if (got >= 0 || errno != EINTR || receivedSignal != 0)
            return got;
    }
}

class Conversion
{
public:
    Conversion() { converted.reserve(2 * blockSize + 16); }

    // Converts all of `input` into `output`, block by block.
    Outcome run(QFile &input, QFileDevice &output)
    {
        Transliteration::Utf8Transliterator transliterator;
        for (;;) {
            const qint64 got = readSome(input.handle(), block);
            if (receivedSignal != 0)
                return Outcome::Interrupted;
            if (got < 0) {
                readError = systemReason(errno);
                return Outcome::ReadFailed;
            }
            if (got == 0)
                break;
            converted.resize(0);
            transliterator.feed(block.constData(), int(got), converted);
            if (!writeConverted(output))
                return Outcome::WriteFailed;
        }
        converted.resize(0);
        transliterator.finish(converted);
        return writeConverted(output) ? Outcome::Converted : Outcome::WriteFailed;
    }

    QString readError;

private:
    bool writeConverted(QFileDevice &output)
    {
        return converted.isEmpty() || output.write(converted) == converted.size();
    }

    QByteArray block = QByteArray(blockSize, Qt::Uninitialized);
    QByteArray converted;
};

bool openInput(QFile &file, const QString &name)
{
    if (name == QLatin1String("-"))
        return file.open(STDIN_FILENO, QIODevice::ReadOnly | QIODevice::Unbuffered,
                         QFileDevice::DontCloseHandle);
    // Qt's own wording for a directory is not the system's.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    struct stat status;
    if (::stat(QFile::encodeName(name).constData(), &status) == 0 && S_ISDIR(status.st_mode))
        report(name, systemReason(EISDIR));
    else
        report(name, file.errorString());
    return false;
}

// A closed pipe is the reader's choice to stop: the run ends quietly.
bool isClosedPipe(const QFileDevice &output)
{
    return output.error() == QFileDevice::WriteError && errno == EPIPE;
}

// Every input after another into one output (standard output or -o FILE).
int convertToOutput(const QStringList &inputs, QFileDevice &output, const QString &outputName,
                    std::optional<FileId> outputId)
{
    Conversion conversion;
    int status = exitSuccess;
    for (const QString &name : inputs) {
        QFile input(name == QLatin1String("-") ? QString() : name);
        if (!openInput(input, name)) {
            status = exitFailure;
            continue;
        }
        if (outputId && regularFileId(input.handle()) == outputId) {
            reportInputIsOutput(name);
            status = exitFailure;
            continue;
        }
        switch (conversion.run(input, output)) {
        case Outcome::Converted:
            break;
        case Outcome::ReadFailed:
            report(name, conversion.readError);
            status = exitFailure;
            break;
        case Outcome::WriteFailed:
            if (!isClosedPipe(output))
                report(outputName, output.errorString());
            return exitFailure;
        case Outcome::Interrupted:
            return exitFailure;
        }
    }
    return status;
}

int convertToStandardOutput(const QStringList &inputs)
{
    QFile output;
    if (!output.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)) {
        report(QCoreApplication::translate("main", "standard output"), output.errorString());
        return exitFailure;
    }
    return convertToOutput(inputs, output, QCoreApplication::translate("main", "write error"),
                           regularFileId(STDOUT_FILENO));
}

int convertToFile(const QStringList &inputs, const QString &outputName)
{
    // Checked before the output is truncated, which would empty that input.
    const std::optional<FileId> outputId = regularFileId(outputName);
    for (const QString &name : inputs) {
        if (name != QLatin1String("-") && outputId && regularFileId(name) == outputId) {
            reportInputIsOutput(name);
            return exitFailure;
        }
    }
    QFile output(outputName);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        report(outputName, output.errorString());
        return exitFailure;
    }
    return convertToOutput(inputs, output, outputName, std::nullopt);
}

// The converted text goes into a temporary file beside the original, which is
// renamed over the original only once all of it is written and synced; on any
// failure, or a signal, the original stays and the temporary file goes.
bool convertInPlace(const QString &name)
{
    QFile input(name);
    if (!openInput(input, name))
        return false;
    if (!regularFileId(input.handle())) {
        report(name, QCoreApplication::translate("main", "not a regular file"));
        return false;
    }
    QSaveFile output(name);
    if (!output.open(QIODevice::WriteOnly)) {
        report(name, output.errorString());
        return false;
    }
    Conversion conversion;
    switch (conversion.run(input, output)) {
    case Outcome::Converted:
        break;
    case Outcome::ReadFailed:
        report(name, conversion.readError);
        output.cancelWriting();
        return false;
    case Outcome::WriteFailed:
    case Outcome::Interrupted:
        if (receivedSignal == 0)
            report(name, output.errorString());
        output.cancelWriting();
        return false;
    }
    if (!output.commit()) {
        report(name, output.errorString());
        return false;
    }
    return true;
}

int convertEachInPlace(const QStringList &inputs)
{
    int status = exitSuccess;
    for (const QString &name : inputs) {
        if (!convertInPlace(name))
            status = exitFailure;
        if (receivedSignal != 0)
            break;
    }
    return status;
}

// Ends the way the signal would have ended the program, once the temporary
// files are gone.
void reraiseReceivedSignal()
{
    if (receivedSignal == 0)
        return;
    std::signal(receivedSignal, SIG_DFL);
    std::raise(receivedSignal);
}

} // namespace

int convertFiles(const ConversionJob &job)
{
    const QStringList inputs
        = job.inputs.isEmpty() ? QStringList{ QStringLiteral("-") } : job.inputs;
    if (!job.inPlace)
        return job.output.isEmpty() ? convertToStandardOutput(inputs)
                                    : convertToFile(inputs, job.output);

    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        std::signal(signal, rememberSignal);
    const int status = convertEachInPlace(inputs);
    reraiseReceivedSignal();
    return status;
}
