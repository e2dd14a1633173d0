// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FILECONVERSION_H
#define FILECONVERSION_H

#include "formats.h"

#include <QString>
#include <QStringList>

#include <optional>

// The exit statuses that users of cat and sed expect.
constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

struct ConversionJob
{
    QStringList inputs; // none, or "-", for standard input
    QString output; // empty for standard output
    bool inPlace = false;
    std::optional<Documents::Format> format; // none: by each file's extension
    bool keepsLatin = false;
    Documents::Direction direction = Documents::Direction::LatinToCyrillic;
    Documents::Encodings encodings;
};

// Whether any of the job's inputs is a container (docx, odt, epub), which
// needs an output of its own.
bool hasContainer(const ConversionJob &job);

// Converts the job's inputs one after another; reports each failure on
// standard error and returns the exit status.
int convertFiles(const ConversionJob &job);

#endif // FILECONVERSION_H
