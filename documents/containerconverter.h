// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef CONTAINERCONVERTER_H
#define CONTAINERCONVERTER_H

#include "documentconverter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct zip;

namespace Documents {

// A document that is a zip of parts (docx, odt, epub), read and written by
// libzip. The members that hold readable text go through a converter of
// their own; every other member is copied with its compressed bytes
// untouched, and all keep their names, order, times and attributes. The
// result is written whole or not at all.
class ContainerConverter
{
public:
    virtual ~ContainerConverter();
    ContainerConverter(const ContainerConverter &) = delete;
    ContainerConverter &operator=(const ContainerConverter &) = delete;

    // Converts the container at `inputPath` into `outputPath`, which may be
    // the same file, replaced only once all is written. On failure
    // errorString() says why and no output is left.
    bool convert(const QString &inputPath, const QString &outputPath);
    QString errorString() const { return lastError; }
    // What the conversion leaves for the user to check, each where it
    // stands ("Prihodi!C7: ..."), though the output is written.
    QStringList warnings() const { return warningList; }
    // Asked from time to time while the output is written: true stops it.
    void setCancelCheck(std::function<bool()> check) { isCancelled = std::move(check); }

protected:
    explicit ContainerConverter(Direction conversionDirection);

    Direction direction() const { return conversionDirection; }
    // Learns from the members it reads which to convert; false, after
    // fail(), for a file that is not a container of its kind.
    virtual bool inspect() = 0;
    // The converter of a member, or nullptr for a member that is copied.
    virtual std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) = 0;

    bool hasMember(const QString &name) const;
    // A small member whole (a manifest, a package document), or nothing,
    // after fail(), if it cannot be read.
    std::optional<QByteArray> readMember(const QString &name);
    bool fail(const QString &reason);
    void warn(const QString &warning) { warningList.append(warning); }

private:
    bool openArchive(const QString &inputPath, const QString &outputPath);
    bool convertMembers();
    bool checkDeclaredTotal();
    bool failTotal();
    bool convertMember(qint64 index, const QString &name, DocumentConverter &converter);
    bool writeArchive();
    bool copyInput();
    bool failFromArchive();

    struct Files;
    Direction conversionDirection;
    std::unique_ptr<Files> files;
    zip *archive = nullptr;
    std::function<bool()> isCancelled;
    QString lastError;
    QStringList warningList;
};

} // namespace Documents

#endif // CONTAINERCONVERTER_H
