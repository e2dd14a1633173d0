// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileconversion.h"

#include "decodingconverter.h"
#include "platform.h"
#include "signatures.h"
#include "writeall.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int blockSize = 1 << 20;

volatile std::sig_atomic_t receivedSignal = 0;

void rememberSignal(int signal)
{
    receivedSignal = signal;
}

void report(const QString &name, const QString &reason)
{
    Platform::writeError(
        QStringLiteral("%1: %2: %3\n").arg(QCoreApplication::applicationName(), name, reason));
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Which file a descriptor or a path is, so that an input that is also the
// output is refused before it is read into itself.
using Platform::FileId;
using Platform::regularFileId;

void reportInputIsOutput(const QString &name)
{
    report(name, QCoreApplication::translate("main", "input file is output file"));
}

enum class Outcome { Converted, Invalid, ReadFailed, WriteFailed, Interrupted };

// Reads what is there, up to a block: a pipe's data is converted as soon as it
// arrives, not when a whole block has come together.
qint64 readSome(int fd, QByteArray &buffer)
{
    for (;;) {
        const qint64 got = Platform::readBytes(fd, buffer.data(), buffer.size());
        if (got >= 0 || errno != EINTR || receivedSignal != 0)
            return got;
    }
}

using Documents::writeAll;

// What a format that can find its input invalid writes, held until the
// whole file is converted, so that nothing of an invalid file is written:
// in memory up to a limit, in a temporary file beyond it.
class Spool
{
public:
    bool append(const QByteArray &bytes)
    {
        if (!file.isOpen() && memory.size() + bytes.size() <= memoryLimit) {
            memory += bytes;
            return true;
        }
        if (!file.isOpen() && (!file.open() || !writeAll(file, memory)))
            return false;
        memory.clear();
        return writeAll(file, bytes);
    }

    // Writes what it holds to `output` and empties itself.
    bool writeTo(QFileDevice &output, QByteArray &block)
    {
        bool written = writeAll(output, memory);
        memory.clear();
        if (file.isOpen()) {
            written = written && file.seek(0);
            while (written && !file.atEnd()) {
                const qint64 got = file.read(block.data(), block.size());
                written = got >= 0 && writeAll(output, block.constData(), got);
            }
            file.close();
        }
        return written;
    }

    void clear()
    {
        memory.clear();
        file.close();
    }

private:
    static constexpr int memoryLimit = 16 << 20;
    QByteArray memory;
    QTemporaryFile file;
};

// file:line[:column]: reason, as compilers and msgfmt say it.
void reportAt(const QString &name, const Documents::DocumentError &error)
{
    QString where = QStringLiteral("%1:%2").arg(name).arg(error.line);
    if (error.column > 0)
        where += QStringLiteral(":%1").arg(error.column);
    report(where, error.reason);
}

Documents::Format formatOf(const ConversionJob &job, const QString &name)
{
    return job.format.value_or(name == QLatin1String("-") ? Documents::Format::Text
                                                          : Documents::formatOfFile(name));
}

class Conversion
{
public:
    explicit Conversion(const ConversionJob &conversionJob)
        : job(conversionJob)
    {
        converted.reserve(2 * blockSize + 16);
    }

    // Converts all of `input`, named `name`, into `output`, block by block.
    // A format that can find its input invalid writes it only once it is
    // all converted, unless the output is a file that is replaced whole.
    Outcome run(QFile &input, const QString &name, QFileDevice &output, bool outputIsReplaced)
    {
        const Documents::Format format = formatOf(job, name);
        const bool isStandardInput = name == QLatin1String("-");
        const std::unique_ptr<Documents::DocumentConverter> converter
            = Documents::createDecodingConverter(format, job.direction, job.keepsLatin,
                                                 isStandardInput, job.encodings);
        spooling = canFail(format, isStandardInput) && !outputIsReplaced;
        formatCanFail = Documents::canFail(format);
        Outcome outcome = convert(input, *converter, output);
        if (outcome == Outcome::Invalid)
            documentError = converter->error();
        if (spooling && outcome != Outcome::Converted)
            spool.clear();
        else if (spooling && !spool.writeTo(output, block))
            outcome = Outcome::WriteFailed;
        // What the converter changed beyond the text, said once it is done.
        if (outcome == Outcome::Converted)
            for (const Documents::DocumentError &warning : converter->warnings())
                reportAt(name, warning);
        return outcome;
    }

    QString readError;
    Documents::DocumentError documentError;

private:
    // A decoded document fails where a byte has no character; plain text
    // fails only as UTF-16, which is not held for so rare a fault.
    bool canFail(Documents::Format format, bool isStandardInput) const
    {
        const Documents::EncodingRule rule
            = Documents::encodingRule(format, job.keepsLatin, isStandardInput);
        return Documents::canFail(format) || !job.encodings.input.isEmpty()
            || !job.encodings.output.isEmpty()
            || (rule != Documents::EncodingRule::AsTheyStand
                && rule != Documents::EncodingRule::ByteOrderMark);
    }

    Outcome convert(QFile &input, Documents::DocumentConverter &converter, QFileDevice &output)
    {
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
            if (!converter.feed(block.constData(), int(got), converted))
                return Outcome::Invalid;
            if (!writeConverted(output, converter))
                return Outcome::WriteFailed;
        }
        converted.resize(0);
        if (!converter.finish(converted))
            return Outcome::Invalid;
        return writeConverted(output, converter) ? Outcome::Converted : Outcome::WriteFailed;
    }

    // Once its first bytes say UTF-8, a document of a format that cannot
    // fail of itself cannot fail any more: what is held goes out, and the
    // rest straight after it.
    bool mayStillFail(const Documents::DocumentConverter &converter) const
    {
        const auto *decoding = dynamic_cast<const Documents::DecodingConverter *>(&converter);
        return formatCanFail || decoding == nullptr || decoding->mayStillFail();
    }

    bool writeConverted(QFileDevice &output, const Documents::DocumentConverter &converter)
    {
        if (spooling && !mayStillFail(converter)) {
            spooling = false;
            if (!spool.writeTo(output, block))
                return false;
        }
        if (spooling)
            return spool.append(converted);
        return writeAll(output, converted);
    }

    const ConversionJob &job;
    QByteArray block = QByteArray(blockSize, Qt::Uninitialized);
    QByteArray converted;
    Spool spool;
    bool spooling = false;
    bool formatCanFail = false;
};

// A binary file is refused before it is read as text, by its first bytes
// alone. A pipe is not looked at, and -f text reads any file's bytes as
// they stand.
bool isRefusedAsBinary(const ConversionJob &job, const QString &name)
{
    if (name == QLatin1String("-") || job.format == Documents::Format::Text
        || !QFileInfo(name).isFile())
        return false;
    const QString reason = Documents::refusalOfBinaryFile(name, formatOf(job, name));
    if (reason.isEmpty())
        return false;
    report(name, reason);
    return true;
}

bool openInput(QFile &file, const QString &name)
{
    if (name == QLatin1String("-"))
        return file.open(Platform::standardInput, QIODevice::ReadOnly | QIODevice::Unbuffered,
                         QFileDevice::DontCloseHandle);
    // Qt's own wording for a directory is not the system's.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    if (QFileInfo(name).isDir())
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

// A container is read from a file: standard input is first saved in one.
bool saveStandardInput(QTemporaryFile &file)
{
    QFile input;
    if (!input.open(Platform::standardInput, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
        || !file.open()) {
        report(QStringLiteral("-"), file.errorString());
        return false;
    }
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = readSome(Platform::standardInput, block);
        if (got < 0) {
            report(QStringLiteral("-"), systemReason(errno));
            return false;
        }
        if (got == 0 || receivedSignal != 0)
            return receivedSignal == 0 && file.flush();
        if (!writeAll(file, block.constData(), got)) {
            report(QStringLiteral("-"), file.errorString());
            return false;
        }
    }
}

// Converts the container `name` into the file `outputPath`, which appears
// only once it is whole; what the user should check is said on standard
// error, and the file is still converted.
bool convertContainer(const ConversionJob &job, const QString &name, const QString &outputPath)
{
    QTemporaryFile standardInput;
    QString inputPath = name;
    if (name == QLatin1String("-")) {
        if (!saveStandardInput(standardInput))
            return false;
        inputPath = standardInput.fileName();
    } else {
        QFile input(name);
        if (!openInput(input, name) || isRefusedAsBinary(job, name))
            return false;
    }
    const std::unique_ptr<Documents::ContainerConverter> converter
        = Documents::createContainerConverter(formatOf(job, name), job.direction);
    converter->setCancelCheck([] { return receivedSignal != 0; });
    if (converter->convert(inputPath, outputPath)) {
        for (const QString &warning : converter->warnings())
            report(name, warning);
        return true;
    }
    if (receivedSignal == 0)
        report(name, converter->errorString());
    return false;
}

bool copyToStandardOutput(QFile &file)
{
    QFile output;
    if (!output.open(Platform::standardOutput, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)) {
        report(QCoreApplication::translate("main", "standard output"), output.errorString());
        return false;
    }
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got == 0)
            return true;
        if (got < 0) {
            report(file.fileName(), file.errorString());
            return false;
        }
        if (!writeAll(output, block.constData(), got)) {
            if (!isClosedPipe(output))
                report(QCoreApplication::translate("main", "write error"), output.errorString());
            return false;
        }
    }
}

// One container into -o FILE, or through a temporary file onto standard
// output.
int convertContainerToOutput(const ConversionJob &job, const QString &name)
{
    if (!job.output.isEmpty()) {
        const std::optional<FileId> outputId = regularFileId(job.output);
        if (name != QLatin1String("-") && outputId && regularFileId(name) == outputId) {
            reportInputIsOutput(name);
            return exitFailure;
        }
        return convertContainer(job, name, job.output) ? exitSuccess : exitFailure;
    }
    if (regularFileId(Platform::standardOutput) && name != QLatin1String("-")
        && regularFileId(Platform::standardOutput) == regularFileId(name)) {
        reportInputIsOutput(name);
        return exitFailure;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        report(QDir::tempPath(), folder.errorString());
        return exitFailure;
    }
    QFile converted(folder.filePath(QStringLiteral("converted")));
    if (!convertContainer(job, name, converted.fileName()))
        return exitFailure;
    if (!converted.open(QIODevice::ReadOnly)) {
        report(converted.fileName(), converted.errorString());
        return exitFailure;
    }
    return copyToStandardOutput(converted) ? exitSuccess : exitFailure;
}

// Every input after another into one output (standard output or -o FILE).
int convertToOutput(const ConversionJob &job, const QStringList &inputs, QFileDevice &output,
                    const QString &outputName, std::optional<FileId> outputId)
{
    Conversion conversion(job);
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
        if (isRefusedAsBinary(job, name)) {
            status = exitFailure;
            continue;
        }
        switch (conversion.run(input, name, output, false)) {
        case Outcome::Converted:
            break;
        case Outcome::Invalid:
            reportAt(name, conversion.documentError);
            status = exitFailure;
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

int convertToStandardOutput(const ConversionJob &job, const QStringList &inputs)
{
    QFile output;
    if (!output.open(Platform::standardOutput, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)) {
        report(QCoreApplication::translate("main", "standard output"), output.errorString());
        return exitFailure;
    }
    return convertToOutput(job, inputs, output, QCoreApplication::translate("main", "write error"),
                           regularFileId(Platform::standardOutput));
}

int convertToFile(const ConversionJob &job, const QStringList &inputs, const QString &outputName)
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
    return convertToOutput(job, inputs, output, outputName, std::nullopt);
}

// The converted text goes into a temporary file beside the original, which is
// renamed over the original only once all of it is written and synced; on any
// failure, or a signal, the original stays and the temporary file goes.
bool convertInPlace(const ConversionJob &job, const QString &name)
{
    QFile input(name);
    if (!openInput(input, name))
        return false;
    if (!regularFileId(input.handle())) {
        report(name, QCoreApplication::translate("main", "not a regular file"));
        return false;
    }
    if (Documents::isContainer(formatOf(job, name)))
        return convertContainer(job, name, name);
    if (isRefusedAsBinary(job, name))
        return false;
    // Unbuffered: a write that fails must fail here, where it is seen; a
    // buffer that fails to flush as QSaveFile commits goes unnoticed.
    QSaveFile output(name);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        report(name, output.errorString());
        return false;
    }
    Conversion conversion(job);
    switch (conversion.run(input, name, output, true)) {
    case Outcome::Converted:
        break;
    case Outcome::Invalid:
        reportAt(name, conversion.documentError);
        output.cancelWriting();
        return false;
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
    // Windows renames nothing over a file that is open.
    input.close();
    if (!output.commit()) {
        report(name, output.errorString());
        return false;
    }
    return true;
}

int convertEachInPlace(const ConversionJob &job, const QStringList &inputs)
{
    int status = exitSuccess;
    for (const QString &name : inputs) {
        if (!convertInPlace(job, name))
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

bool hasContainer(const ConversionJob &job)
{
    const QStringList inputs
        = job.inputs.isEmpty() ? QStringList{ QStringLiteral("-") } : job.inputs;
    for (const QString &name : inputs) {
        if (Documents::isContainer(formatOf(job, name)))
            return true;
    }
    return false;
}

int convertFiles(const ConversionJob &job)
{
    const QStringList inputs
        = job.inputs.isEmpty() ? QStringList{ QStringLiteral("-") } : job.inputs;
    const bool writesContainer = hasContainer(job);
    if (!job.inPlace && !writesContainer)
        return job.output.isEmpty() ? convertToStandardOutput(job, inputs)
                                    : convertToFile(job, inputs, job.output);

    // A file being replaced, or a container being written, goes on to its
    // end or leaves nothing behind.
    for (const int signal : Platform::stopSignals())
        std::signal(signal, rememberSignal);
    const int status = job.inPlace ? convertEachInPlace(job, inputs)
                                   : convertContainerToOutput(job, inputs.first());
    reraiseReceivedSignal();
    return status;
}
