// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef EPUBCONVERTER_H
#define EPUBCONVERTER_H

#include "containerconverter.h"

#include <QSet>

namespace Documents {

// An e-book: every XHTML content document of the package's manifest (the
// navigation document among them) as the xml format converts it, the NCX
// table of contents, and the package document's title; lang, xml:lang and
// dc:language switch script. Style sheets, fonts and images stay.
class EpubConverter : public ContainerConverter
{
public:
    explicit EpubConverter(Direction direction);

protected:
    bool inspect() override;
    std::unique_ptr<DocumentConverter> converterFor(const QString &memberName) override;

private:
    bool readManifest(const QString &packagePath);
    bool checkEncryption();

    QString packageDocument;
    QSet<QString> contentDocuments;
    QSet<QString> tablesOfContents;
};

} // namespace Documents

#endif // EPUBCONVERTER_H
