// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef FORMATS_H
#define FORMATS_H

#include "containerconverter.h"
#include "decodingconverter.h"
#include "documentconverter.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Documents {

enum class Format {
    Text,
    Po,
    Html,
    Xml,
    Srt,
    Vtt,
    Ass,
    Sub,
    Markdown,
    Latex,
    Docx,
    Xlsx,
    Pptx,
    Odt,
    Ods,
    Odp,
    Epub
};

// The names users give: text, po, html, xml, srt, vtt, ass, sub, md, tex,
// docx, xlsx, pptx, odt, ods, odp, epub.
QStringList formatNames();
std::optional<Format> formatNamed(const QString &name);
// By extension: .po .pot, .html .htm, .xhtml .xml .svg, .srt, .vtt, .ass
// .ssa, .sub, .md .markdown, .tex .ltx, .docx, .xlsx .xlsm .xltx, .pptx .pptm
// .potx, .odt, .ods .ots, .odp .otp, .epub, .txt; text for any other.
Format formatOfFile(const QString &fileName);
// The extensions above, without their dots, and whether a file has one.
QStringList fileExtensions();
bool hasKnownExtension(const QString &fileName);
// Whether a document of the format can be found not to be one.
bool canFail(Format format);

// Whether documents of the format are zip containers, converted whole from
// file to file rather than as a stream.
bool isContainer(Format format);

// Plain text converts every letter unless `keepsLatin`; every other format
// keeps what must stay Latin. A container format has no stream converter:
// its converter reads and writes files.
std::unique_ptr<DocumentConverter> createConverter(Format format, Direction direction,
                                                   bool keepsLatin);
// How the encoding of a document of the format is found: plain text without
// `keepsLatin` is UTF-16 by its mark, or the bytes as they stand (from a
// pipe, always the bytes).
EncodingRule encodingRule(Format format, bool keepsLatin, bool isStandardInput);
// The converter of a stream format behind the decoding of its input by
// that rule and the encodings the user gives; the bytes as they stand go
// to the converter with nothing between. A long document of a format that
// can be cut is converted on `threadCount` threads.
std::unique_ptr<DocumentConverter> createDecodingConverter(Format format, Direction direction,
                                                           bool keepsLatin, bool isStandardInput,
                                                           const Encodings &encodings,
                                                           int threadCount = 1);
std::unique_ptr<ContainerConverter> createContainerConverter(Format format, Direction direction);

} // namespace Documents

#endif // FORMATS_H
