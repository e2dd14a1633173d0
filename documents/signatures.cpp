// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "signatures.h"

#include <QCoreApplication>
#include <QFile>

#include <zip.h>

#include <cstring>
#include <optional>

namespace Documents {

namespace {

// Decides from a file's first sixteen bytes whether it is a binary format known here, and answers
// with a translated reason or, to let conversion go on, an empty string. refusalOfBinaryFile reads
// that head and branches: a zip is opened again by its path through libzip and judged by its
// members, while a compound file is read further through the same QFile. Other files are compared
// with a table of signatures, then with two checks for formats whose marks are not one fixed run
// of bytes. No state is kept between calls.
QString tr(const char *text)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the table below, or the reasons
    // kept there would find no translation and come out in English.
    return QCoreApplication::translate("Documents", text);
}

// A binary format told by the bytes it starts with.
struct Signature
{
    const char *bytes;
    // Given by hand, as strlen would stop at a zero byte: the VobSub mark starts with two of them,
    // and the SQLite one counts its closing zero.
    int size;
    const char *reason;
};

constexpr char zipSignature[] = "PK\x03\x04";
constexpr char compoundFileSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// No entry is the beginning of another, so their order does not matter. A size may not exceed the
// 16 bytes that refusalOfBinaryFile reads, which the SQLite entry uses up. Two literals are split
// after a hex escape because the next character, 7 or E, is a hex digit too and would be taken
// into the escape. The reasons are only marked for translation here and translated when returned.
const Signature signatures[] = {
    { "%PDF-", 5,
      QT_TRANSLATE_NOOP(
          "Documents",
          "a PDF document, which cannot be converted; convert the document it was made from") },
    { "{\\rtf", 5,
      QT_TRANSLATE_NOOP("Documents",
                        "an RTF document, which cannot be converted; save it as .docx or .odt") },
    { "\x89PNG\r\n\x1A\n", 8,
      QT_TRANSLATE_NOOP("Documents", "a PNG image, which has no text to convert") },
    { "\xFF\xD8\xFF", 3,
      QT_TRANSLATE_NOOP("Documents", "a JPEG image, which has no text to convert") },
    { "GIF87a", 6, QT_TRANSLATE_NOOP("Documents", "a GIF image, which has no text to convert") },
    { "GIF89a", 6, QT_TRANSLATE_NOOP("Documents", "a GIF image, which has no text to convert") },
    { "\x1F\x8B", 2,
      QT_TRANSLATE_NOOP(
          "Documents",
          "a gzip archive, which cannot be converted; unpack it and convert its files") },
    { "\xFD"
      "7zXZ\x00",
      6,
      QT_TRANSLATE_NOOP(
          "Documents",
          "an xz archive, which cannot be converted; unpack it and convert its files") },
    { "\x28\xB5\x2F\xFD", 4,
      QT_TRANSLATE_NOOP(
          "Documents",
          "a zstd archive, which cannot be converted; unpack it and convert its files") },
    { "7z\xBC\xAF\x27\x1C", 6,
      QT_TRANSLATE_NOOP(
          "Documents",
          "a 7z archive, which cannot be converted; unpack it and convert its files") },
    { "\x7F"
      "ELF",
      4,
      QT_TRANSLATE_NOOP("Documents", "an ELF program or library, which has no text to convert") },
    { "SQLite format 3\x00", 16,
      QT_TRANSLATE_NOOP("Documents",
                        "an SQLite database, which cannot be converted; export its text first") },
    { "\x00\x00\x01\xBA", 4,
      QT_TRANSLATE_NOOP("Documents",
                        "a VobSub subtitle (an MPEG program stream of pictures), which has no "
                        "text to convert; make an .srt of it first") },
};

bool startsWith(const QByteArray &head, const char *bytes, int size)
{
    // The size is tested first, so that a file shorter than the signature is never compared past
    // its end.
    return head.size() >= size && std::memcmp(head.constData(), bytes, std::size_t(size)) == 0;
}

// A bzip2 stream: "BZh", the block size, the first block's magic number.
bool isBzip2(const QByteArray &head)
{
    // Ten bytes are needed: three of "BZh", one digit from 1 to 9, and six of the magic number, as
    // in "BZh91AY&SY".
    return head.size() >= 10 && head.startsWith("BZh") && head.at(3) >= '1' && head.at(3) <= '9'
        && std::memcmp(head.constData() + 4, "1AY&SY", 6) == 0;
}

bool isWebp(const QByteArray &head)
{
    // Bytes 4 to 7 hold the RIFF chunk's size, which differs from file to file, so they are
    // skipped; the name at byte 8 tells WebP from other RIFF files such as WAV.
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP";
}

// What a zip holds, by the members that say it.
enum class ZipKind { Docx, Xlsx, Pptx, Odt, Ods, Odp, OtherOpenDocument, Epub, Other };

// Nothing means that the archive has no such member that opens; an empty array means that it could
// not be read or is blank. zipKind looks for the Office members only in the first case.
std::optional<QByteArray> mimeTypeMember(zip_t *archive)
{
    zip_file_t *member = zip_fopen(archive, "mimetype", 0);
    if (member == nullptr)
        return std::nullopt;
    // The longest type compared, that of a presentation, has 47 characters, so a longer text cut
    // at 80 cannot equal one of them.
    char bytes[80];
    const zip_int64_t got = zip_fread(member, bytes, sizeof bytes);
    zip_fclose(member);
    // zip_fread writes no closing zero, so the length comes from its result; trimming lets a type
    // followed by a newline still match.
    return got < 0 ? QByteArray() : QByteArray(bytes, int(got)).trimmed();
}

ZipKind zipKind(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    // An archive that libzip cannot open counts as Other, which leaves a container format to its
    // converter and refuses the file for the rest.
    if (archive == nullptr)
        return ZipKind::Other;
    const auto has = [archive](const char *name) { return zip_name_locate(archive, name, 0) >= 0; };
    ZipKind kind = ZipKind::Other;
    // A mimetype member settles the kind alone: with an unknown type in it the kind stays Other,
    // even if word/document.xml is there too.
    if (const std::optional<QByteArray> mimeType = mimeTypeMember(archive)) {
        if (*mimeType == "application/epub+zip")
            kind = ZipKind::Epub;
        else if (*mimeType == "application/vnd.oasis.opendocument.text")
            kind = ZipKind::Odt;
        else if (*mimeType == "application/vnd.oasis.opendocument.spreadsheet")
            kind = ZipKind::Ods;
        else if (*mimeType == "application/vnd.oasis.opendocument.presentation")
            kind = ZipKind::Odp;
        else if (mimeType->startsWith("application/vnd.oasis.opendocument."))
            kind = ZipKind::OtherOpenDocument;
    } else if (has("word/document.xml")) {
        kind = ZipKind::Docx;
    } else if (has("xl/workbook.xml")) {
        kind = ZipKind::Xlsx;
    } else if (has("ppt/presentation.xml")) {
        kind = ZipKind::Pptx;
    }
    // Closes the archive without writing anything back and frees it; every path after a successful
    // zip_open comes through here.
    zip_discard(archive);
    return kind;
}

QString refusalOfZip(const QString &path, Format format)
{
    // Each convertible kind passes only for its own format. A .docx read as Epub, for one, is
    // refused with the name or option that would make it convert.
    switch (zipKind(path)) {
    case ZipKind::Docx:
        return format == Format::Docx ? QString()
                                      : tr("a Word document (.docx), which converts when it is "
                                           "named .docx or given -f docx");
    case ZipKind::Odt:
        return format == Format::Odt ? QString()
                                     : tr("an OpenDocument text (.odt), which converts when it is "
                                          "named .odt or given -f odt");
    case ZipKind::Epub:
        return format == Format::Epub ? QString()
                                      : tr("an EPUB e-book (.epub), which converts when it is "
                                           "named .epub or given -f epub");
    case ZipKind::Xlsx:
        return format == Format::Xlsx ? QString()
                                      : tr("an Excel workbook (.xlsx), which converts when it is "
                                           "named .xlsx or given -f xlsx");
    case ZipKind::Pptx:
        return format == Format::Pptx ? QString()
                                      : tr("a PowerPoint presentation (.pptx), which converts when "
                                           "it is named .pptx or given -f pptx");
    case ZipKind::Ods:
        return format == Format::Ods ? QString()
                                     : tr("an OpenDocument spreadsheet (.ods), which converts when "
                                          "it is named .ods or given -f ods");
    case ZipKind::Odp:
        return format == Format::Odp ? QString()
                                     : tr("an OpenDocument presentation (.odp), which converts "
                                          "when it is named .odp or given -f odp");
    case ZipKind::OtherOpenDocument:
        // Refused whatever the format, so giving -f odt does not let a drawing through.
        return tr("an OpenDocument file other than a text, a spreadsheet or a presentation, "
                  "which cannot be converted; copy its text into an .odt");
    case ZipKind::Other:
        break;
    }
    // A container converter says best what is wrong with a broken one.
    if (isContainer(format))
        return {};
    return tr("a ZIP archive, which cannot be converted; unpack it and convert its files");
}

// An OLE compound file keeps a directory of 128-byte entries, each named in
// UTF-16 at its start, in sectors of 512 or 4096 bytes after a 512-byte
// header: the name of its main stream says what the file is.
bool hasCompoundStream(const QByteArray &file, const char *name)
{
    QByteArray entryName;
    // Spells the ASCII name in UTF-16, low byte first, and closes it with a two-byte zero: "Book"
    // becomes ten bytes. The closing zero keeps a longer name that merely starts the same from
    // matching.
    for (const char *c = name; *c != '\0'; ++c)
        entryName.append(*c).append('\0');
    entryName.append('\0').append('\0');
    // Tries every 128-byte slot after the header instead of following the directory's chain of
    // sectors; both sector sizes are multiples of 128, so entries fall on these steps. The bound
    // keeps the comparison inside the data, and a file of 512 bytes or fewer gives false.
    for (int at = 512; at + entryName.size() <= file.size(); at += 128) {
        if (std::memcmp(file.constData() + at, entryName.constData(), std::size_t(entryName.size()))
            == 0)
            return true;
    }
    return false;
}

QString refusalOfCompoundFile(QFile &file)
{
    // 64 MiB; a directory that lies beyond it is not seen, and the general reason at the end is
    // given.
    constexpr qint64 largestRead = 64 << 20;
    // Reading the head left the position at 16. Without going back, every offset would be off by
    // 16 and no entry would fall on a 128-byte step.
    file.seek(0);
    const QByteArray bytes = file.read(largestRead);
    if (hasCompoundStream(bytes, "EncryptedPackage"))
        return tr("an Office document encrypted with a password, which cannot be converted; "
                  "save it without the password");
    if (hasCompoundStream(bytes, "WordDocument"))
        return tr("a Word 97–2003 document, which cannot be converted; save it as .docx");
    // Both names are asked for, as "Book" is compared from the start of a slot and so is not found
    // within "Workbook".
    if (hasCompoundStream(bytes, "Workbook") || hasCompoundStream(bytes, "Book"))
        return tr("an Excel 97–2003 workbook, which cannot be converted; save it as .xlsx");
    if (hasCompoundStream(bytes, "PowerPoint Document"))
        return tr("a PowerPoint 97–2003 presentation, which cannot be converted; save it as "
                  ".pptx");
    return tr("an OLE compound file (an Office 97–2003 or Outlook file), which cannot be "
              "converted; save it as .docx");
}

} // namespace

QString refusalOfBinaryFile(const QString &path, Format format)
{
    QFile file(path);
    // A file that cannot be opened gets no reason here, the same answer as one that may be
    // converted.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(16);
    if (head.startsWith(zipSignature))
        return refusalOfZip(path, format);
    if (head.startsWith(QByteArray(compoundFileSignature, 8)))
        return refusalOfCompoundFile(file);
    for (const Signature &signature : signatures) {
        if (startsWith(head, signature.bytes, signature.size))
            return tr(signature.reason);
    }
    if (isBzip2(head))
        return tr("a bzip2 archive, which cannot be converted; unpack it and convert its files");
    if (isWebp(head))
        return tr("a WebP image, which has no text to convert");
    return {};
}

} // namespace Documents
