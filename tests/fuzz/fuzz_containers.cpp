// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the container reader: any bytes, taken for each
// container format (docx, xlsx, pptx, odt, ods, odp, epub), are converted or refused with a reason,
// never a crash, a hang or unbounded memory (the run's -rss_limit_mb); what is converted is a zip
// again with the same members, and what is refused leaves no output.
#include "formats.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

zip_int64_t memberCount(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return -1;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_discard(archive);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("input"));
    QFile file(input);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    file.close();
    const zip_int64_t members = memberCount(input);
    for (const Documents::Format format :
         { Documents::Format::Docx, Documents::Format::Xlsx, Documents::Format::Pptx,
           Documents::Format::Odt, Documents::Format::Ods, Documents::Format::Odp,
           Documents::Format::Epub }) {
        const QString output = folder.filePath(QStringLiteral("output"));
        QFile::remove(output);
        const auto converter
            = Documents::createContainerConverter(format, Documents::Direction::LatinToCyrillic);
        if (converter->convert(input, output)) {
            check(members >= 0 && memberCount(output) == members);
        } else {
            check(!converter->errorString().isEmpty());
            check(!QFile::exists(output));
        }
    }
    check(QDir(folder.path()).entryList(QDir::Files).size() <= 2);
    return 0;
}
