// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileconversion.h"

#include "blockreader.h"
#include "blockwriter.h"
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

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr int blockSize = 1 << 20;
// The threads that convert a long document in pieces: eight bring the
// formats measured to about the pace of the reads and writes.
constexpr int maxConversionThreads = 8;

int conversionThreads()
{
    return std::min(Platform::processorsToRun(), maxConversionThreads);
}

volatile std::sig_atomic_t receivedSignal = 0;

void rememberSignal(int signal)
{
    receivedSignal = signal;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Which file a descriptor or a path is, so that an input that is also the
// output is refused before it is read into itself.
using Platform::FileId;
using Platform::regularFileId;

enum class Outcome { Converted, Invalid, ReadFailed, WriteFailed, Interrupted };

// Reads what is there, up to a block: a pipe's data is converted as soon as it
// arrives, not when a whole block has come together.
qint64 readSome(int fd, QByteArray &buffer, const ConversionHooks &hooks)
{
    for (;;) {
        const qint64 got = Platform::readBytes(fd, buffer.data(), buffer.size());
        if (got >= 0 || errno != EINTR || hooks.isCancelled())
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

// file:line[:column], where a reason is, as compilers and msgfmt say it.
QString placeOf(const QString &name, const Documents::DocumentError &error)
{
    QString where = QStringLiteral("%1:%2").arg(name).arg(error.line);
    if (error.column > 0)
        where += QStringLiteral(":%1").arg(error.column);
    return where;
}

class Conversion
{
public:
    Conversion(const ConversionJob &conversionJob, const ConversionHooks &conversionHooks)
        : job(conversionJob)
        , hooks(conversionHooks)
    {
        converted.reserve(2 * blockSize + 16);
    }

    // Converts all of `input`, named `name`, into `output`, block by block.
    // A format that can find its input invalid writes it only once it is
    // all converted, unless the output is a file that is replaced whole.
    Outcome run(QFile &input, const InputFile &inputFile, QFileDevice &output,
                bool outputIsReplaced)
    {
        const Documents::Format format = inputFile.format;
        const bool isStandardInput = inputFile.name == QLatin1String("-");
        const std::unique_ptr<Documents::DocumentConverter> converter
            = Documents::createDecodingConverter(format, job.direction, job.keepsLatin,
                                                 isStandardInput, job.encodings,
                                                 conversionThreads());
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
                hooks.reportWarning(placeOf(inputFile.name, warning), warning.reason);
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

    // What is converted before a failure is written, as it is when the
    // conversion goes on; a cancel drops what is not written yet.
    Outcome convert(QFile &input, Documents::DocumentConverter &converter, QFileDevice &output)
    {
        BlockWriter writer(output);
        std::optional<BlockReader> reader;
        if (regularFileId(input.handle()))
            reader.emplace(input.handle(), blockSize);
        const qint64 size = input.size();
        qint64 read = 0;
        for (;;) {
            const qint64 got
                = reader ? reader->read(block) : readSome(input.handle(), block, hooks);
            if (hooks.isCancelled()) {
                writer.abandon();
                return Outcome::Interrupted;
            }
            if (got < 0) {
                readError = systemReason(errno);
                return Outcome::ReadFailed;
            }
            if (got == 0)
                break;
            read += got;
            hooks.reportProgress(read, size);
            converted.resize(0);
            if (!converter.feed(block.constData(), int(got), converted))
                return Outcome::Invalid;
            if (!writeConverted(output, converter, writer))
                return Outcome::WriteFailed;
        }
        converted.resize(0);
        // A format that reads the whole document first converts it here,
        // which can be long: a cancel meanwhile is heard once it returns.
        if (!converter.finish(converted))
            return Outcome::Invalid;
        if (hooks.isCancelled()) {
            writer.abandon();
            return Outcome::Interrupted;
        }
        return writeConverted(output, converter, writer) && writer.finish() ? Outcome::Converted
                                                                            : Outcome::WriteFailed;
    }

    // Once its first bytes say UTF-8, a document of a format that cannot
    // fail of itself cannot fail any more: what is held goes out, and the
    // rest straight after it.
    bool mayStillFail(const Documents::DocumentConverter &converter) const
    {
        const auto *decoding = dynamic_cast<const Documents::DecodingConverter *>(&converter);
        return formatCanFail || decoding == nullptr || decoding->mayStillFail();
    }

    // The spool goes out before the writer has any block, while the output
    // is still this thread's.
    bool writeConverted(QFileDevice &output, const Documents::DocumentConverter &converter,
                        BlockWriter &writer)
    {
        if (spooling && !mayStillFail(converter)) {
            spooling = false;
            if (!spool.writeTo(output, block))
                return false;
        }
        if (spooling)
            return spool.append(converted);
        return writer.write(converted);
    }

    const ConversionJob &job;
    const ConversionHooks &hooks;
    QByteArray block = QByteArray(blockSize, Qt::Uninitialized);
    QByteArray converted;
    Spool spool;
    bool spooling = false;
    bool formatCanFail = false;
};

// The walk of a job through its inputs, which tells its hooks what fails.
class FileConversion
{
public:
    FileConversion(const ConversionJob &conversionJob, const ConversionHooks &conversionHooks)
        : job(conversionJob)
        , hooks(conversionHooks)
    {
    }

    int convertToStandardOutput();
    int convertToFile();
    int convertContainerToOutput(const InputFile &input);
    int convertEachInPlace();
    bool convertIntoFile(const InputFile &input, const QString &outputPath);

private:
    void report(const QString &name, const QString &reason) const
    {
        hooks.reportFailure(name, reason);
    }
    void reportInputIsOutput(const QString &name) const;
    bool isRefusedAsBinary(const InputFile &input) const;
    bool openInput(QFile &file, const QString &name) const;
    bool saveStandardInput(QTemporaryFile &file) const;
    bool convertContainer(const InputFile &input, const QString &outputPath) const;
    bool copyToStandardOutput(QFile &file) const;
    int convertToOutput(QFileDevice &output, const QString &outputName,
                        std::optional<FileId> outputId);

    const ConversionJob &job;
    const ConversionHooks &hooks;
};

void FileConversion::reportInputIsOutput(const QString &name) const
{
    report(name, QCoreApplication::translate("main", "input file is output file"));
}

// A binary file is refused before it is read as text, by its first bytes
// alone. A pipe is not looked at, and -f text reads any file's bytes as
// they stand.
bool FileConversion::isRefusedAsBinary(const InputFile &input) const
{
    if (input.name == QLatin1String("-")
        || (input.formatIsNamed && input.format == Documents::Format::Text)
        || !QFileInfo(input.name).isFile())
        return false;
    const QString reason = Documents::refusalOfBinaryFile(input.name, input.format);
    if (reason.isEmpty())
        return false;
    report(input.name, reason);
    return true;
}

bool FileConversion::openInput(QFile &file, const QString &name) const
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
bool FileConversion::saveStandardInput(QTemporaryFile &file) const
{
    QFile input;
    if (!input.open(Platform::standardInput, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
        || !file.open()) {
        report(QStringLiteral("-"), file.errorString());
        return false;
    }
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = readSome(Platform::standardInput, block, hooks);
        if (got < 0) {
            report(QStringLiteral("-"), systemReason(errno));
            return false;
        }
        if (got == 0 || hooks.isCancelled())
            return !hooks.isCancelled() && file.flush();
        if (!writeAll(file, block.constData(), got)) {
            report(QStringLiteral("-"), file.errorString());
            return false;
        }
    }
}

// Converts the container `input` into the file `outputPath`, which appears
// only once it is whole; what the user should check is said as a warning,
// and the file is still converted.
bool FileConversion::convertContainer(const InputFile &input, const QString &outputPath) const
{
    const QString &name = input.name;
    QTemporaryFile standardInput;
    QString inputPath = name;
    if (name == QLatin1String("-")) {
        if (!saveStandardInput(standardInput))
            return false;
        inputPath = standardInput.fileName();
    } else {
        QFile file(name);
        if (!openInput(file, name) || isRefusedAsBinary(input))
            return false;
    }
    const std::unique_ptr<Documents::ContainerConverter> converter
        = Documents::createContainerConverter(input.format, job.direction);
    converter->setCancelCheck(hooks.isCancelled);
    if (converter->convert(inputPath, outputPath)) {
        for (const QString &warning : converter->warnings())
            hooks.reportWarning(name, warning);
        return true;
    }
    if (!hooks.isCancelled())
        report(name, converter->errorString());
    return false;
}

bool FileConversion::copyToStandardOutput(QFile &file) const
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
int FileConversion::convertContainerToOutput(const InputFile &input)
{
    const QString &name = input.name;
    if (!job.output.isEmpty()) {
        const std::optional<FileId> outputId = regularFileId(job.output);
        if (name != QLatin1String("-") && outputId && regularFileId(name) == outputId) {
            reportInputIsOutput(name);
            return exitFailure;
        }
        return convertContainer(input, job.output) ? exitSuccess : exitFailure;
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
    if (!convertContainer(input, converted.fileName()))
        return exitFailure;
    if (!converted.open(QIODevice::ReadOnly)) {
        report(converted.fileName(), converted.errorString());
        return exitFailure;
    }
    return copyToStandardOutput(converted) ? exitSuccess : exitFailure;
}

// Every input after another into one output (standard output or -o FILE).
int FileConversion::convertToOutput(QFileDevice &output, const QString &outputName,
                                    std::optional<FileId> outputId)
{
    Conversion conversion(job, hooks);
    int status = exitSuccess;
    for (const InputFile &inputFile : job.inputs) {
        const QString &name = inputFile.name;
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
        if (isRefusedAsBinary(inputFile)) {
            status = exitFailure;
            continue;
        }
        switch (conversion.run(input, inputFile, output, false)) {
        case Outcome::Converted:
            break;
        case Outcome::Invalid:
            report(placeOf(name, conversion.documentError), conversion.documentError.reason);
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

int FileConversion::convertToStandardOutput()
{
    QFile output;
    if (!output.open(Platform::standardOutput, QIODevice::WriteOnly | QIODevice::Unbuffered,
                     QFileDevice::DontCloseHandle)) {
        report(QCoreApplication::translate("main", "standard output"), output.errorString());
        return exitFailure;
    }
    return convertToOutput(output, QCoreApplication::translate("main", "write error"),
                           regularFileId(Platform::standardOutput));
}

int FileConversion::convertToFile()
{
    const QString &outputName = job.output;
    // Checked before the output is truncated, which would empty that input.
    const std::optional<FileId> outputId = regularFileId(outputName);
    for (const InputFile &input : job.inputs) {
        if (input.name != QLatin1String("-") && outputId && regularFileId(input.name) == outputId) {
            reportInputIsOutput(input.name);
            return exitFailure;
        }
    }
    QFile output(outputName);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        report(outputName, output.errorString());
        return exitFailure;
    }
    return convertToOutput(output, outputName, std::nullopt);
}

// The converted text goes into a temporary file beside the output, which is
// renamed over it only once all of it is written and synced; on any failure,
// or a cancel, the output stays as it was and the temporary file goes.
bool FileConversion::convertIntoFile(const InputFile &inputFile, const QString &outputPath)
{
    const QString &name = inputFile.name;
    QFile input(name);
    if (!openInput(input, name))
        return false;
    if (!regularFileId(input.handle())) {
        report(name, QCoreApplication::translate("main", "not a regular file"));
        return false;
    }
    if (job.refusesUnknownFormats && !inputFile.hasKnownFormat) {
        // A picture or an archive is named for what it is.
        if (!isRefusedAsBinary(inputFile))
            report(name,
                   QCoreApplication::translate("main", "not a document of a format known here"));
        return false;
    }
    if (inputFile.isContainer)
        return convertContainer(inputFile, outputPath);
    if (isRefusedAsBinary(inputFile))
        return false;
    // Unbuffered: a write that fails must fail here, where it is seen; a
    // buffer that fails to flush as QSaveFile commits goes unnoticed.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        report(outputPath, output.errorString());
        return false;
    }
    Conversion conversion(job, hooks);
    switch (conversion.run(input, inputFile, output, true)) {
    case Outcome::Converted:
        break;
    case Outcome::Invalid:
        report(placeOf(name, conversion.documentError), conversion.documentError.reason);
        output.cancelWriting();
        return false;
    case Outcome::ReadFailed:
        report(name, conversion.readError);
        output.cancelWriting();
        return false;
    case Outcome::WriteFailed:
    case Outcome::Interrupted:
        if (!hooks.isCancelled())
            report(outputPath, output.errorString());
        output.cancelWriting();
        return false;
    }
    // Windows renames nothing over a file that is open.
    input.close();
    if (!output.commit()) {
        report(outputPath, output.errorString());
        return false;
    }
    return true;
}

int FileConversion::convertEachInPlace()
{
    int status = exitSuccess;
    for (const InputFile &input : job.inputs) {
        if (!convertIntoFile(input, input.name))
            status = exitFailure;
        if (hooks.isCancelled())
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

// The command line's messages: program: name: reason, on standard error.
void reportOnStandardError(const QString &name, const QString &reason)
{
    Platform::writeError(
        QStringLiteral("%1: %2: %3\n").arg(QCoreApplication::applicationName(), name, reason));
}

} // namespace

InputFile resolveInput(const QString &name, std::optional<Documents::Format> format)
{
    InputFile input;
    input.name = name;
    input.format = format.value_or(name == QLatin1String("-") ? Documents::Format::Text
                                                              : Documents::formatOfFile(name));
    input.isContainer = Documents::isContainer(input.format);
    input.formatIsNamed = format.has_value();
    input.hasKnownFormat = format.has_value() || Documents::hasKnownExtension(name);
    return input;
}

bool hasContainer(const ConversionJob &job)
{
    return std::any_of(job.inputs.cbegin(), job.inputs.cend(),
                       [](const InputFile &input) { return input.isContainer; });
}

int convertFiles(const ConversionJob &job)
{
    ConversionHooks hooks;
    hooks.reportFailure = reportOnStandardError;
    hooks.reportWarning = reportOnStandardError;
    hooks.isCancelled = [] { return receivedSignal != 0; };
    FileConversion conversion(job, hooks);
    if (!job.inPlace && !hasContainer(job))
        return job.output.isEmpty() ? conversion.convertToStandardOutput()
                                    : conversion.convertToFile();

    // A file being replaced, or a container being written, goes on to its
    // end or leaves nothing behind.
    for (const int signal : Platform::stopSignals())
        std::signal(signal, rememberSignal);
    const int status = job.inPlace ? conversion.convertEachInPlace()
                                   : conversion.convertContainerToOutput(job.inputs.first());
    reraiseReceivedSignal();
    return status;
}

bool convertIntoFile(const ConversionJob &job, const InputFile &input, const QString &outputPath,
                     const ConversionHooks &hooks)
{
    return FileConversion(job, hooks).convertIntoFile(input, outputPath);
}
