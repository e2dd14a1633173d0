// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "epubconverter.h"

#include "documentvocabularies.h"
#include "xmlconverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QUrl>
#include <QVector>

#include <expat.h>

#include <cstring>

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;
using Attributes = QHash<QByteArray, QByteArray>;

// Looks the text up in the translation context "Documents"; a text with no translation comes back
// as it is.
QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

// The NCX converts by default and docAuthor is the exception. The vocabulary is built once, at the
// first call, and lives until the program ends, so the reference stays good for each converter
// made with it.
const XmlVocabulary &tableOfContents()
{
    static const XmlVocabulary vocabulary(
        Text::Convert, false, { { "docAuthor", Text::Keep, true } }, { { nullptr, "xml:lang" } });
    return vocabulary;
}

// The reverse of tableOfContents(): text is kept unless its element is listed, so identifiers,
// dates and names of people in the package stay as written. An element added here starts to
// convert, or to switch its language tag.
const XmlVocabulary &packageMetadata()
{
    static const XmlVocabulary vocabulary(Text::Keep, false,
                                          {
                                              { "dc:title", Text::Convert, true },
                                              { "dc:subject", Text::Convert, true },
                                              { "dc:description", Text::Convert, true },
                                              { "dc:language", Text::LanguageTag, true },
                                          },
                                          { { nullptr, "xml:lang" } });
    return vocabulary;
}

// The attributes of every element with the local name given, whatever its
// prefix, in a small XML member; nothing if it is not well-formed.
QVector<Attributes> elementsNamed(const QByteArray &xml, const char *localName)
{
    struct Search
    {
        const char *localName;
        QVector<Attributes> found;
    } search{ localName, {} };
    // Naming the encoding makes Expat read the bytes as UTF-8 whatever the XML declaration says.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &search);
    // Expat takes a plain function pointer, so the lambda captures nothing and reaches the search
    // through the user data set above.
    XML_SetStartElementHandler(
        parser, [](void *data, const XML_Char *name, const XML_Char **attributes) {
            auto *state = static_cast<Search *>(data);
            // This parser does not resolve namespaces, so a name arrives with its prefix:
            // "opf:item" is compared from after the colon as "item", and a plain "item" whole.
            const char *colon = std::strrchr(name, ':');
            if (std::strcmp(colon != nullptr ? colon + 1 : name, state->localName) != 0)
                return;
            Attributes element;
            // Expat gives names and values in turn and ends them with nullptr, hence the step of
            // two.
            for (int i = 0; attributes[i] != nullptr; i += 2)
                element.insert(QByteArray(attributes[i]), QByteArray(attributes[i + 1]));
            state->found.append(element);
        });
    // The last argument marks the end of the input, so a member cut short fails too. Elements
    // found before an error are dropped with the rest.
    const bool isWellFormed = XML_Parse(parser, xml.constData(), xml.size(), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return isWellFormed ? search.found : QVector<Attributes>();
}

// A member named by a reference from a member in `folder`: relative, and
// percent-encoded as URLs are.
QString resolveMember(const QString &folder, const QByteArray &reference)
{
    // With folder "OEBPS", the reference "text/../ch%201.xhtml" becomes "OEBPS/ch 1.xhtml". An
    // empty folder adds no slash, since a leading one would keep the path from equaling a member's
    // name.
    const QString path = QUrl::fromPercentEncoding(reference);
    return QDir::cleanPath(folder.isEmpty() ? path : folder + QLatin1Char('/') + path);
}

} // namespace

EpubConverter::EpubConverter(Direction direction)
    : ContainerConverter(direction)
{
}

// Goes from container.xml to the package document and on to its manifest, which fills the sets
// that converterFor() reads. Only the first rootfile is followed.
bool EpubConverter::inspect()
{
    const QString containerPath = QStringLiteral("META-INF/container.xml");
    if (!hasMember(containerPath))
        return fail(tr("not an EPUB: META-INF/container.xml is missing"));
    const std::optional<QByteArray> container = readMember(containerPath);
    if (!container)
        return false;
    const QVector<Attributes> rootFiles = elementsNamed(*container, "rootfile");
    if (rootFiles.isEmpty() || rootFiles.first().value("full-path").isEmpty())
        return fail(tr("not an EPUB: META-INF/container.xml names no package document"));
    // The path is used as written, from the container's root. readManifest() must come first:
    // checkEncryption() asks converterFor(), which knows no members until the manifest is read.
    return readManifest(QString::fromUtf8(rootFiles.first().value("full-path")))
        && checkEncryption();
}

bool EpubConverter::readManifest(const QString &packagePath)
{
    const std::optional<QByteArray> package = readMember(packagePath);
    if (!package)
        return false;
    packageDocument = packagePath;
    const int slash = packagePath.lastIndexOf(QLatin1Char('/'));
    // An href is relative to the package's own folder: "OEBPS/content.opf" gives "OEBPS", and
    // "content.opf" at the root gives an empty folder.
    const QString folder = slash < 0 ? QString() : packagePath.left(slash);
    for (const Attributes &item : elementsNamed(*package, "item")) {
        const QString member = resolveMember(folder, item.value("href"));
        const QByteArray type = item.value("media-type");
        // Items of other types enter neither set, so converterFor() gives nullptr for them.
        if (type == "application/xhtml+xml")
            contentDocuments.insert(member);
        else if (type == "application/x-dtbncx+xml")
            tablesOfContents.insert(member);
    }
    return true;
}

// Where a publisher encrypted a member that holds text, it cannot be
// converted; obfuscated fonts are only copied.
bool EpubConverter::checkEncryption()
{
    const QString encryptionPath = QStringLiteral("META-INF/encryption.xml");
    if (!hasMember(encryptionPath))
        return true;
    const std::optional<QByteArray> encryption = readMember(encryptionPath);
    if (!encryption)
        return false;
    for (const Attributes &reference : elementsNamed(*encryption, "CipherReference")) {
        // Unlike a manifest's href, this URI counts from the container's root, hence the empty
        // folder.
        const QString member = resolveMember(QString(), reference.value("URI"));
        // The converter is made only to see whether there is one, and dropped at once. Asking
        // converterFor() keeps this check in step with what is converted.
        if (converterFor(member))
            return fail(tr("%1 is encrypted").arg(member));
    }
    return true;
}

// Names are compared exactly, so they must have the form that resolveMember() gives.
std::unique_ptr<DocumentConverter> EpubConverter::converterFor(const QString &memberName)
{
    if (contentDocuments.contains(memberName))
        return std::make_unique<XmlConverter>(direction(), xhtmlVocabulary());
    if (tablesOfContents.contains(memberName))
        return std::make_unique<XmlConverter>(direction(), tableOfContents());
    if (memberName == packageDocument)
        return std::make_unique<XmlConverter>(direction(), packageMetadata());
    return nullptr;
}

} // namespace Documents
