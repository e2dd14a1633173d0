// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FILECONVERSION_H
#define FILECONVERSION_H

#include "formats.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The exit statuses that users of cat and sed expect.
constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// A file to convert, with what its format is, decided once.
struct InputFile
{
    QString name; // "-" for standard input
    Documents::Format format = Documents::Format::Text;
    // A zip container (docx, odt, epub), converted whole from file to file
    // rather than as a stream.
    bool isContainer = false;
    // Named by the user (-f) rather than by the extension.
    bool formatIsNamed = false;
    // Named by the user, or by the file's extension; a file of any other
    // extension is read as text.
    bool hasKnownFormat = false;
};

// The format `format` says, or else the one of the file's extension; standard
// input is text unless `format` says otherwise.
InputFile resolveInput(const QString &name, std::optional<Documents::Format> format);

struct ConversionJob
{
    QVector<InputFile> inputs;
    QString output; // empty for standard output
    bool inPlace = false;
    bool keepsLatin = false;
    // A file of no format known is refused rather than read as text, as a
    // picture or a program chosen in a file manager must be.
    bool refusesUnknownFormats = false;
    Documents::Direction direction = Documents::Direction::LatinToCyrillic;
    Documents::Encodings encodings;
};

// What a program converting files hears of the work.
struct ConversionHooks
{
    // A file not converted: where (the file, or file:line[:column]) and why.
    std::function<void(const QString &where, const QString &reason)> reportFailure;
    // What the user should check in a file that was converted all the same.
    std::function<void(const QString &where, const QString &warning)> reportWarning
        = [](const QString &, const QString &) {};
    // Asked between blocks: true stops the file being converted, and leaves
    // nothing of its output.
    std::function<bool()> isCancelled = [] { return false; };
    // How much of a streamed file is read, of its size.
    std::function<void(qint64 read, qint64 size)> reportProgress = [](qint64, qint64) {};
};

// Whether any of the job's inputs is a container, which needs an output of
// its own.
bool hasContainer(const ConversionJob &job);

// Converts the job's inputs one after another, as the command line does:
// reports each failure on standard error, stops at a signal, and returns
// the exit status.
int convertFiles(const ConversionJob &job);

// Converts `input` into the file `outputPath`, which it replaces only once
// the conversion is whole and which is left as it was on a failure or a
// cancel; `input` may be `outputPath` itself.
bool convertIntoFile(const ConversionJob &job, const InputFile &input, const QString &outputPath,
                     const ConversionHooks &hooks);

#endif // FILECONVERSION_H
