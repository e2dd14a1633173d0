// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "containerconverter.h"

#include "decodingconverter.h"

#include "writeall.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zip.h>
#include <zlib.h>

#include <cerrno>
#include <vector>

namespace Documents {

namespace {

// Converts the members of a zip container that converterFor() has a converter for and leaves the
// others as they are. convert() opens the archive, has it inspected, converts its members and
// writes it, stopping at the first step that fails. Each converted member goes block by block into
// a temporary file, and the archive is given only a source that reads that file, so files and
// records must last until zip_close() has copied them. libzip reaches the input and the output
// through callbacks on one Files object, which also carries the running total of inflated bytes.
constexpr int blockSize = 1 << 20;
// A member that inflates beyond this many times its compressed size (and
// beyond 16 MB), or beyond a GiB, is taken for a zip bomb.
constexpr qint64 maximumRatio = 100;
constexpr qint64 smallestBombLimit = 16 << 20;
constexpr qint64 largestMember = qint64(1) << 30;
// For readMember(), which holds a whole member in memory, unlike the conversion.
constexpr qint64 largestReadMember = 16 << 20;
// All the converted members together may inflate to 100 times the
// container's size, or 256 MB, and never beyond 4 GiB.
constexpr qint64 smallestTotalLimit = qint64(256) << 20;
constexpr qint64 largestTotal = qint64(4) << 30;
// zlib's own default, as office programs write.
constexpr int deflateLevel = 6;

// One translation context for the free functions and the class alike.
QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

// The part of a zip source's protocol that reading a file needs.
zip_int64_t readFile(QFileDevice &file, zip_error_t &error, void *data, zip_uint64_t length,
                     zip_source_cmd_t command, time_t mtime)
{
    // Both callbacks below hand over to this the commands they do not treat themselves. Reading,
    // seeking and telling share the one position of `file`.
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // The input is open already, so opening it means going back to its start.
        return file.seek(0) ? 0 : -1;
    case ZIP_SOURCE_READ: {
        const qint64 got = file.read(static_cast<char *>(data), qint64(length));
        if (got < 0)
            zip_error_set(&error, ZIP_ER_READ, EIO);
        return got;
    }
    // The file belongs to the caller and stays open here; libzip may open the source again later.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *status = static_cast<zip_stat_t *>(data);
        zip_stat_init(status);
        status->size = zip_uint64_t(file.size());
        status->mtime = mtime;
        status->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(*status);
    }
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t offset = zip_source_seek_compute_offset(
            zip_uint64_t(file.pos()), zip_uint64_t(file.size()), data, length, &error);
        // The helper has put the reason into `error` already.
        if (offset < 0)
            return -1;
        return file.seek(offset) ? 0 : -1;
    }
    case ZIP_SOURCE_TELL:
        return file.pos();
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error, data, length);
    default:
        zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// A member's conversion, deflated as it comes into a file of its own, which
// the archive copies as it stands when it is written. (libzip would deflate
// it itself, but only at its strongest level, several times slower for a
// few per cent.) Once the member is written, its file is closed and its
// deflate state and buffer let go; the file opens again, by its name, only
// while libzip copies it, so that a container of thousands of members holds
// a few files open and a few small records in memory.
class ConvertedMember
{
public:
    ConvertedMember(const QString &fileName, bool deflates, time_t mtime)
        : file(fileName)
        , isDeflated(deflates)
        , modified(mtime)
    {
        zip_error_init(&error);
    }
    ~ConvertedMember()
    {
        releaseDeflate();
        zip_error_fini(&error);
    }

    // A stored member gets no deflate state; for a deflated one, a deflateInit2() that fails makes
    // open() fail. The negative window size asks for raw deflate data without zlib's header and
    // checksum, which is what a zip member holds.
    bool open()
    {
        if (!file.open(QIODevice::WriteOnly))
            return false;
        buffer.resize(1 << 16);
        isDeflating = isDeflated
            && deflateInit2(&stream, deflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY)
                == Z_OK;
        return !isDeflated || isDeflating;
    }
    bool append(const QByteArray &bytes)
    {
        // The checksum and the size are those of the converted text before it is deflated, as the
        // zip directory records them.
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
        size += zip_uint64_t(bytes.size());
        if (!isDeflated)
            return writeAll(file, bytes);
        return deflateInto(bytes, Z_NO_FLUSH);
    }
    // Ends the member; nothing may be appended after it. The compressed size is taken after the
    // flush, when all bytes are in the file, and stat() reports it later. The deflate state goes
    // even when writing failed, and the error is looked at after close(), so that a failure to
    // close counts too.
    bool finish()
    {
        const bool isWritten = (!isDeflated || deflateInto(QByteArray(), Z_FINISH)) && file.flush();
        compressedSize = zip_uint64_t(file.size());
        releaseDeflate();
        file.close();
        return isWritten && file.error() == QFileDevice::NoError;
    }
    QString errorString() const { return file.errorString(); }

    static zip_int64_t handle(void *state, void *data, zip_uint64_t length,
                              zip_source_cmd_t command);

private:
    // Runs deflate until it has no more output for these bytes; with Z_FINISH, until the stream
    // has ended. For 150000 bytes of output the buffer of 65536 is written three times, with
    // 65536, 65536 and 18928 bytes, and the room left in the last pass ends the loop. When the
    // output fills the buffer exactly, one more pass may make nothing and return Z_BUF_ERROR,
    // which is no failure here.
    bool deflateInto(const QByteArray &bytes, int flush)
    {
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
        stream.avail_in = uInt(bytes.size());
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            result = deflate(&stream, flush);
            const qint64 produced = buffer.size() - qint64(stream.avail_out);
            if (result == Z_STREAM_ERROR || !writeAll(file, buffer.constData(), produced))
                return false;
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return true;
    }
    // Called by finish() and again by the destructor; the flag keeps deflateEnd() from running
    // twice on one stream.
    void releaseDeflate()
    {
        if (isDeflating)
            deflateEnd(&stream);
        isDeflating = false;
        buffer = QByteArray();
    }
    // Tells libzip that the data is compressed already, with its method, both sizes and checksum,
    // so that it copies the bytes instead of deflating them. The time is the original member's.
    zip_int64_t stat(void *data) const
    {
        auto *status = static_cast<zip_stat_t *>(data);
        zip_stat_init(status);
        status->size = size;
        status->comp_size = compressedSize;
        status->comp_method = isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
        status->encryption_method = ZIP_EM_NONE;
        status->crc = zip_uint32_t(crc);
        status->mtime = modified;
        status->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD
            | ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_CRC | ZIP_STAT_MTIME;
        return sizeof(*status);
    }

    QFile file;
    bool isDeflated;
    bool isDeflating = false;
    time_t modified;
    z_stream stream{};
    QByteArray buffer;
    uLong crc = crc32(0, nullptr, 0);
    zip_uint64_t size = 0;
    zip_uint64_t compressedSize = 0;
    zip_error_t error;
};

// Opens and closes the file around each reading by libzip, which keeps the number of open files
// small. ZIP_SOURCE_FREE ends in readFile() and frees nothing, since the member belongs to Files
// and not to libzip.
zip_int64_t ConvertedMember::handle(void *state, void *data, zip_uint64_t length,
                                    zip_source_cmd_t command)
{
    auto *member = static_cast<ConvertedMember *>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (!member->file.open(QIODevice::ReadOnly)) {
            zip_error_set(&member->error, ZIP_ER_OPEN, errno);
            return -1;
        }
        return 0;
    case ZIP_SOURCE_CLOSE:
        member->file.close();
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, -1);
    case ZIP_SOURCE_STAT:
        return member->stat(data);
    default:
        return readFile(member->file, member->error, data, length, command, member->modified);
    }
}

} // namespace

// The archive as libzip sees it: read from the input file, written into a
// QSaveFile over the output, so that the output appears whole on commit and
// not at all otherwise, with the original's permissions when it replaces it.
struct ContainerConverter::Files
{
    QFile input;
    QSaveFile output;
    QString writeError;
    // Tells writeArchive() whether zip_close() has written an output at all.
    bool isCommitted = false;
    zip_error_t error;
    // The converted members' files, removed with the folder.
    QTemporaryDir convertedFolder;
    // The archive's sources point to these objects, so they must outlive the archive. Declared
    // after the folder, they are destroyed before it, and their files are closed when it is
    // removed.
    std::vector<std::unique_ptr<ConvertedMember>> convertedMembers;
    // Counted over all converted members as they inflate, and compared with the limit that
    // convertMembers() works out from the input's size.
    qint64 inflatedTotal = 0;
    qint64 totalLimit = 0;

    Files(const QString &inputPath, const QString &outputPath)
        : input(inputPath)
        , output(outputPath)
    {
        zip_error_init(&error);
    }
    ~Files() { zip_error_fini(&error); }

    zip_int64_t write(void *data, zip_uint64_t length, zip_source_cmd_t command);
    static zip_int64_t handle(void *state, void *data, zip_uint64_t length,
                              zip_source_cmd_t command);
};

// Reading goes to the input and writing to the output, so libzip sees one archive that it changes
// in place, while the input is never written to.
zip_int64_t ContainerConverter::Files::handle(void *state, void *data, zip_uint64_t length,
                                              zip_source_cmd_t command)
{
    auto *files = static_cast<Files *>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_BEGIN_WRITE,
            ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_COMMIT_WRITE,
            ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_REMOVE, -1);
    case ZIP_SOURCE_BEGIN_WRITE:
    case ZIP_SOURCE_WRITE:
    case ZIP_SOURCE_SEEK_WRITE:
    case ZIP_SOURCE_TELL_WRITE:
    case ZIP_SOURCE_COMMIT_WRITE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
        return files->write(data, length, command);
    default:
        return readFile(files->input, files->error, data, length, command, 0);
    }
}

zip_int64_t ContainerConverter::Files::write(void *data, zip_uint64_t length,
                                             zip_source_cmd_t command)
{
    // Keeps the file's own reason beside libzip's code, because writeArchive() prefers it in its
    // message.
    const auto failWith = [this](int code) {
        writeError = output.errorString();
        zip_error_set(&error, code, 0);
        return zip_int64_t(-1);
    };
    switch (command) {
    case ZIP_SOURCE_BEGIN_WRITE:
        // Unbuffered, so that every failed write is seen where it fails.
        return output.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ? 0
                                                                         : failWith(ZIP_ER_TMPOPEN);
    case ZIP_SOURCE_WRITE:
        return writeAll(output, static_cast<const char *>(data), qint64(length))
            ? zip_int64_t(length)
            : failWith(ZIP_ER_WRITE);
    case ZIP_SOURCE_SEEK_WRITE: {
        const zip_int64_t offset = zip_source_seek_compute_offset(
            zip_uint64_t(output.pos()), zip_uint64_t(output.size()), data, length, &error);
        if (offset < 0)
            return -1;
        return output.seek(offset) ? 0 : failWith(ZIP_ER_SEEK);
    }
    case ZIP_SOURCE_TELL_WRITE:
        return output.pos();
    case ZIP_SOURCE_COMMIT_WRITE:
        // All is read by now; Windows renames nothing over a file that is open.
        input.close();
        isCommitted = output.commit();
        return isCommitted ? 0 : failWith(ZIP_ER_WRITE);
    case ZIP_SOURCE_ROLLBACK_WRITE:
        // Drops what was written so far; a file that stood at the output path stays as it was.
        output.cancelWriting();
        return 0;
    default:
        // An archive is never removed: an empty one is still written.
        zip_error_set(&error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

ContainerConverter::ContainerConverter(Direction direction)
    : conversionDirection(direction)
{
}

ContainerConverter::~ContainerConverter()
{
    if (archive != nullptr)
        zip_discard(archive);
}

// May be called again on the same object, since errors, warnings and files start afresh each time.
// The steps depend on their order: inspect() needs the open archive, and writeArchive() needs the
// sources that convertMembers() has put in.
bool ContainerConverter::convert(const QString &inputPath, const QString &outputPath)
{
    lastError.clear();
    warningList.clear();
    const bool converted
        = openArchive(inputPath, outputPath) && inspect() && convertMembers() && writeArchive();
    // Still open here only after a failure. It must be discarded before the files go, because its
    // sources call back into them.
    if (archive != nullptr) {
        zip_discard(archive);
        archive = nullptr;
    }
    files.reset();
    return converted;
}

bool ContainerConverter::openArchive(const QString &inputPath, const QString &outputPath)
{
    files = std::make_unique<Files>(inputPath, outputPath);
    if (!files->input.open(QIODevice::ReadOnly))
        return fail(files->input.errorString());
    // Looked at before libzip sees the file, which could only say that it is no zip archive.
    // peek() leaves the position where it was.
    if (files->input.peek(4) == QByteArray("\xd0\xcf\x11\xe0", 4))
        return fail(tr("an encrypted document, or one in an old binary format, not a zip archive"));
    zip_source_t *source = zip_source_function_create(&Files::handle, files.get(), nullptr);
    zip_error_t error;
    zip_error_init(&error);
    // An archive that opens owns the source from then on; when opening fails, the source is still
    // ours and is freed below.
    archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        const QString reason = zip_error_code_zip(&error) == ZIP_ER_NOZIP
            ? tr("not a zip archive, or a truncated one")
            : QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(reason);
    }
    zip_error_fini(&error);
    // libzip asks this while zip_close() writes; a 1 makes it stop, and zip_close() fails. Between
    // members convertMembers() asks by itself.
    if (isCancelled)
        zip_register_cancel_callback_with_state(
            archive,
            [](zip_t *, void *self) {
                return static_cast<ContainerConverter *>(self)->isCancelled() ? 1 : 0;
            },
            nullptr, this);
    return true;
}

bool ContainerConverter::hasMember(const QString &name) const
{
    // Needs the open archive, so it can be asked from inspect() until writeArchive() closes it.
    return zip_name_locate(archive, name.toUtf8().constData(), 0) >= 0;
}

// Gives the whole member, or nothing with the reason set. A member of no bytes gives an empty
// array, which is not the same as nothing.
std::optional<QByteArray> ContainerConverter::readMember(const QString &name)
{
    const zip_int64_t index = zip_name_locate(archive, name.toUtf8().constData(), 0);
    zip_stat_t status;
    if (index < 0 || zip_stat_index(archive, zip_uint64_t(index), 0, &status) != 0) {
        fail(tr("%1 is missing").arg(name));
        return std::nullopt;
    }
    // Checked before the array is made; it also keeps the size within the range of int below.
    if (status.size > zip_uint64_t(largestReadMember)) {
        fail(tr("%1 is too large").arg(name));
        return std::nullopt;
    }
    zip_file_t *member = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (member == nullptr) {
        failFromArchive();
        return std::nullopt;
    }
    QByteArray content(int(status.size), Qt::Uninitialized);
    const zip_int64_t got = zip_fread(member, content.data(), zip_uint64_t(content.size()));
    const bool isWhole = got == content.size();
    if (!isWhole)
        fail(tr("%1: %2").arg(name, QString::fromUtf8(zip_file_strerror(member))));
    zip_fclose(member);
    return isWhole ? std::optional<QByteArray>(content) : std::nullopt;
}

// Converts the members in the archive's order and stops at the first that fails. Nothing reaches
// the output here: the new members only wait as sources for writeArchive().
bool ContainerConverter::convertMembers()
{
    if (!files->convertedFolder.isValid())
        return fail(files->convertedFolder.errorString());
    // An input of 1 MiB may inflate to 256 MiB, as 100 MiB is below the floor; one of 10 MiB to
    // 1000 MiB; one of 50 MiB to 4 GiB, as 5000 MiB is above the ceiling.
    files->totalLimit
        = qMin(largestTotal, qMax(smallestTotalLimit, files->input.size() * maximumRatio));
    if (!checkDeclaredTotal())
        return false;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(index), 0));
        // No converter means that the member is copied unchanged.
        std::unique_ptr<DocumentConverter> converter = converterFor(name);
        // Every member with text is XML, in the encoding its declaration says.
        if (converter)
            converter = std::make_unique<DecodingConverter>(std::move(converter), EncodingRule::Xml,
                                                            Encodings{});
        if (converter && !convertMember(index, name, *converter))
            return false;
        if (isCancelled && isCancelled())
            return fail(tr("interrupted"));
    }
    return true;
}

// What the directory says the members to convert inflate to, so that a
// container of many members, each below its own limit, is refused before
// any is inflated. (A member that inflates beyond what it says is stopped
// as it inflates.)
bool ContainerConverter::checkDeclaredTotal()
{
    qint64 declared = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &status) != 0)
            return failFromArchive();
        // The size is whatever the directory claims, so it is cut to 4 GiB before the cast; with
        // the check after each addition, the sum cannot overflow.
        if (converterFor(QString::fromUtf8(status.name)))
            declared += qint64(qMin(status.size, zip_uint64_t(largestTotal)));
        if (declared > files->totalLimit)
            return failTotal();
    }
    return true;
}

bool ContainerConverter::failTotal()
{
    // Worked out from the limit in force, so it need not be 100: for an input of 1 MiB the message
    // says 256 times. An input of no bytes counts as one, against a division by zero.
    const qint64 ratio = files->totalLimit / qMax<qint64>(1, files->input.size());
    return fail(tr("the members to convert inflate to more than %1 bytes in all, %2 times the "
                   "document's size")
                    .arg(QString::number(files->totalLimit), QString::number(ratio)));
}

// The member inflates block by block through the converter into a
// temporary file; only a block of it is ever in memory.
bool ContainerConverter::convertMember(qint64 index, const QString &name,
                                       DocumentConverter &converter)
{
    zip_stat_t status;
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &status) != 0)
        return failFromArchive();
    if (status.encryption_method != ZIP_EM_NONE)
        return fail(tr("%1 is encrypted").arg(name));
    // A member of 10 KiB may inflate to 16 MiB, the floor; one of 1 MiB to 100 MiB; one of 20 MiB
    // to 1 GiB, as 2000 MiB is above the ceiling.
    const qint64 limit
        = qMin(largestMember, qMax(smallestBombLimit, qint64(status.comp_size) * maximumRatio));
    // The file is named by the member's index, so names with folders in them or names that occur
    // twice cause no clash. A stored member stays stored; one compressed by another method becomes
    // deflated.
    auto converted
        = std::make_unique<ConvertedMember>(files->convertedFolder.filePath(QString::number(index)),
                                            status.comp_method != ZIP_CM_STORE, status.mtime);
    if (!converted->open())
        return fail(converted->errorString());
    zip_file_t *member = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (member == nullptr)
        return failFromArchive();
    QByteArray block(blockSize, Qt::Uninitialized);
    QByteArray out;
    qint64 inflated = 0;
    bool isConverted = true;
    // A read of 0 bytes is the end of the member: finish() then gives what the converter still
    // held, and that is appended before the loop ends. Failures leave by `break`, so that the
    // member is closed below in each case.
    for (;;) {
        const zip_int64_t got = zip_fread(member, block.data(), zip_uint64_t(block.size()));
        if (got < 0) {
            isConverted
                = fail(tr("%1: %2").arg(name, QString::fromUtf8(zip_file_strerror(member))));
            break;
        }
        inflated += got;
        files->inflatedTotal += got;
        // Both limits count the bytes that really came out, whatever the directory said, and are
        // checked before the block is converted or written.
        if (files->inflatedTotal > files->totalLimit) {
            isConverted = failTotal();
            break;
        }
        if (inflated > limit) {
            const qint64 ratio = limit / qMax<qint64>(1, qint64(status.comp_size));
            isConverted = fail(tr("%1 inflates to more than %2 bytes, %3 times its compressed size")
                                   .arg(name, QString::number(limit), QString::number(ratio)));
            break;
        }
        out.resize(0);
        const bool isRead
            = got == 0 ? converter.finish(out) : converter.feed(block.constData(), int(got), out);
        if (!isRead) {
            const DocumentError &error = converter.error();
            // The message gives the member, line, column and reason, parted by colons.
            isConverted = fail(tr("%1:%2:%3: %4")
                                   .arg(name, QString::number(error.line),
                                        QString::number(error.column), error.reason));
            break;
        }
        if (!converted->append(out)) {
            isConverted = fail(converted->errorString());
            break;
        }
        if (got == 0)
            break;
    }
    zip_fclose(member);
    if (!isConverted)
        return false;
    // Must come before the source is made: it sets the compressed size that the source reports,
    // and closes the file that libzip will open for reading.
    if (!converted->finish())
        return fail(converted->errorString());

    // The source keeps a bare pointer to the member. After a successful replacement the archive
    // owns the source; otherwise it is freed here.
    zip_source_t *source = zip_source_function(archive, &ConvertedMember::handle, converted.get());
    if (source == nullptr || zip_file_replace(archive, zip_uint64_t(index), source, 0) != 0) {
        zip_source_free(source);
        return failFromArchive();
    }
    // Moving the owner does not move the object, so the source's pointer stays valid.
    files->convertedMembers.push_back(std::move(converted));
    return true;
}

// A successful zip_close() frees the archive, so the pointer is cleared, or convert() would
// discard it again. After a failure the archive is still there, for its error text and for
// convert() to discard.
bool ContainerConverter::writeArchive()
{
    if (zip_close(archive) == 0) {
        archive = nullptr;
        return files->isCommitted || copyInput();
    }
    if (!files->writeError.isEmpty())
        return fail(files->writeError);
    return failFromArchive();
}

// libzip writes nothing for an archive with nothing to change.
bool ContainerConverter::copyInput()
{
    QByteArray block(blockSize, Qt::Uninitialized);
    // libzip has left the input at some other position, so the copy starts by going back.
    if (!files->input.seek(0) || !files->output.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(files->output.errorString());
    while (!files->input.atEnd()) {
        const qint64 got = files->input.read(block.data(), block.size());
        if (got < 0)
            return fail(files->input.errorString());
        if (!writeAll(files->output, block.constData(), got))
            return fail(files->output.errorString());
    }
    files->input.close();
    // Only the commit puts the copy at the output path; a failure before it leaves that path
    // untouched.
    return files->output.commit() || fail(files->output.errorString());
}

bool ContainerConverter::failFromArchive()
{
    // Needs an archive that is open, since the text is read from it.
    return fail(QString::fromUtf8(zip_strerror(archive)));
}

// Keeps the first reason, the one nearest the cause, and returns false so that a caller can fail
// in the same statement.
bool ContainerConverter::fail(const QString &reason)
{
    if (lastError.isEmpty())
        lastError = reason;
    return false;
}

} // namespace Documents
