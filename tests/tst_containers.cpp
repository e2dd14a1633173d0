// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docxconverter.h"
#include "formats.h"
#include "opendocumentconverter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

using Documents::Direction;
using Documents::Format;

namespace {

// A zip member as it lies in the archive and as it inflates.
struct Member
{
    QString name;
    int method = 0;
    QByteArray compressed;
    QByteArray content;
};

QByteArray readEntry(zip_t *archive, zip_uint64_t index, zip_flags_t flags, zip_uint64_t size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(archive, index, flags);
    if (file == nullptr)
        return {};
    const zip_int64_t got = zip_fread(file, bytes.data(), size);
    zip_fclose(file);
    return got == zip_int64_t(size) ? bytes : QByteArray();
}

QVector<Member> readMembers(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (archive == nullptr)
        return {};
    QVector<Member> members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t status;
        zip_stat_index(archive, zip_uint64_t(i), 0, &status);
        Member member;
        member.name = QString::fromUtf8(status.name);
        member.method = status.comp_method;
        member.compressed
            = readEntry(archive, zip_uint64_t(i), ZIP_FL_COMPRESSED, status.comp_size);
        member.content = readEntry(archive, zip_uint64_t(i), 0, status.size);
        members.append(member);
    }
    zip_discard(archive);
    return members;
}

QString memberText(const QString &path, const QString &name)
{
    for (const Member &member : readMembers(path)) {
        if (member.name == name)
            return QString::fromUtf8(member.content);
    }
    return {};
}

QString fixture(const QString &name)
{
    return QStringLiteral(SLOVOPLET_CONTAINER_FIXTURES "/") + name;
}

Format formatOf(const QString &name)
{
    return Documents::formatOfFile(name);
}

// The markup of an XML member, text left out, with the language tags that
// the conversion switches already switched.
QStringList markupOf(const QString &xml)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList tags;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(xml); it.hasNext();) {
        QString markup = it.next().captured();
        markup.replace(QStringLiteral("sr-Latn"), QStringLiteral("sr-Cyrl"));
        markup.replace(QStringLiteral("fo:script=\"Latn\""), QStringLiteral("fo:script=\"Cyrl\""));
        tags << markup;
    }
    return tags;
}

} // namespace

class ContainersTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsReadableText_data();
    void convertsReadableText();
    void keepsEverythingElse_data();
    void keepsEverythingElse();
    void convertsBackToLatin_data();
    void convertsBackToLatin();
    void replacesInPlaceKeepingPermissions();
    void refusesBrokenInput_data();
    void refusesBrokenInput();
    void leavesNothingWhenCancelled();

private:
    QString convert(const QString &input, Direction direction = Direction::LatinToCyrillic);

    QTemporaryDir output;
};

// Converts into the test's folder and gives the output's path, or nothing.
QString ContainersTest::convert(const QString &input, Direction direction)
{
    QString converted = output.filePath(QFileInfo(input).baseName() + QLatin1Char('-')
                                        + QString::number(int(direction)) + QLatin1Char('.')
                                        + QFileInfo(input).suffix());
    const auto converter = Documents::createContainerConverter(formatOf(input), direction);
    if (!converter->convert(input, converted)) {
        qWarning() << converter->errorString();
        return {};
    }
    return converted;
}

void ContainersTest::convertsReadableText_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    const QString docx = QStringLiteral("rules.docx");
    const QString body = QStringLiteral("word/document.xml");
    QTest::newRow("docx pair cut across runs lands in the first")
        << docx << body
        << QStringLiteral("<w:t>Поздрав, љ</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                          "<w:t xml:space=\"preserve\">уди! </w:t>");
    QTest::newRow("docx no pair across a tab")
        << docx << body
        << QStringLiteral("<w:t>Сол</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>јаје</w:t>");
    QTest::newRow("docx field code stays, its result converts")
        << docx << body
        << QStringLiteral("<w:instrText xml:space=\"preserve\"> HYPERLINK "
                          "\"http://primer.rs/strana\" </w:instrText></w:r><w:r><w:fldChar "
                          "w:fldCharType=\"separate\"/></w:r><w:r><w:t>везу</w:t>");
    QTest::newRow("docx hyperlink text") << docx << body << QStringLiteral("<w:t>О нама</w:t>");
    QTest::newRow("docx word with w stays")
        << docx << body
        << QStringLiteral("<w:lang w:val=\"sr-Cyrl-RS\"/></w:rPr><w:t>Windows ради.</w:t>");
    QTest::newRow("docx bookmark name stays")
        << docx << body << QStringLiteral("w:name=\"pocetak_rada\"");
    QTest::newRow("docx table cells") << docx << body << QStringLiteral("<w:t>Ћелија један</w:t>");
    QTest::newRow("docx header") << docx << QStringLiteral("word/header1.xml")
                                 << QStringLiteral("<w:t>Заглавље стране</w:t>");
    QTest::newRow("docx footnote")
        << docx << QStringLiteral("word/footnotes.xml") << QStringLiteral(" Фуснота о њима.</w:t>");
    QTest::newRow("docx comment text converts, its author stays")
        << docx << QStringLiteral("word/comments.xml")
        << QStringLiteral("w:author=\"Petar Petrović\" w:initials=\"PP\"><w:p><w:r><w:t>Провери "
                          "ово</w:t>");
    QTest::newRow("docx language of the styles")
        << docx << QStringLiteral("word/styles.xml")
        << QStringLiteral("<w:lang w:val=\"sr-Cyrl-RS\"/>");
    QTest::newRow("docx title converts, author stays")
        << docx << QStringLiteral("docProps/core.xml")
        << QStringLiteral("<dc:title>Наслов рада</dc:title><dc:subject/><dc:creator>Jovan "
                          "Jovanović</dc:creator>");

    const QString odt = QStringLiteral("rules.odt");
    const QString content = QStringLiteral("content.xml");
    QTest::newRow("odt heading") << odt << content << QStringLiteral(">Увод у њиву</text:h>");
    QTest::newRow("odt pair cut by a span")
        << odt << content
        << QStringLiteral(">Поздрав, љ<text:span text:style-name=\"Jako\">уди</text:span> и ");
    QTest::newRow("odt link target stays")
        << odt << content
        << QStringLiteral("<text:a xlink:href=\"http://primer.rs/obrazac\" "
                          "xlink:type=\"simple\">образац</text:a>");
    QTest::newRow("odt note") << odt << content
                              << QStringLiteral(
                                     "<text:note-citation>1</text:note-citation><text:note-body>"
                                     "<text:p>Напомена о џепу</text:p>");
    QTest::newRow("odt no pair across a tab")
        << odt << content << QStringLiteral("<text:p>Сол<text:tab/>јаје</text:p>");
    QTest::newRow("odt script of a Serbian style")
        << odt << QStringLiteral("styles.xml")
        << QStringLiteral("fo:language=\"sr\" fo:country=\"RS\" fo:script=\"Cyrl\"");
    QTest::newRow("odt title converts, author stays")
        << odt << QStringLiteral("meta.xml")
        << QStringLiteral("<dc:title>Општински образац</dc:title><meta:initial-creator>Milica "
                          "Ilić</meta:initial-creator>");

    const QString epub = QStringLiteral("rules.epub");
    const QString chapter = QStringLiteral("OEBPS/glava 1.xhtml");
    QTest::newRow("epub page languages agree")
        << epub << chapter << QStringLiteral("lang=\"sr-Cyrl\" xml:lang=\"sr-Cyrl\">");
    QTest::newRow("epub chapter text, link target stays")
        << epub << chapter
        << QStringLiteral("<p>Био једном један џак, пун љубави. Види <a "
                          "href=\"https://primer.rs/knjiga\">сајт</a>.</p>");
    QTest::newRow("epub style sheet in a page stays")
        << epub << chapter << QStringLiteral("<style>p { text-indent: 1em; }</style>");
    QTest::newRow("epub foreign phrase stays")
        << epub << QStringLiteral("OEBPS/glava2.xhtml")
        << QStringLiteral("<p>Његова жена чита <i lang=\"en\" xml:lang=\"en\">The Times</i> свако "
                          "јутро.</p>");
    QTest::newRow("epub navigation document")
        << epub << QStringLiteral("OEBPS/nav.xhtml")
        << QStringLiteral("<li><a href=\"glava%201.xhtml\">Прва глава</a></li>");
    QTest::newRow("epub ncx titles convert, author stays")
        << epub << QStringLiteral("OEBPS/toc.ncx")
        << QStringLiteral("<docTitle><text>Роман о љубави</text></docTitle>\n  "
                          "<docAuthor><text>Ivo Andrić</text></docAuthor>");
    QTest::newRow("epub package title and language")
        << epub << QStringLiteral("OEBPS/content.opf")
        << QStringLiteral("<dc:title>Роман о љубави</dc:title>\n    <dc:creator>Ivo "
                          "Andrić</dc:creator>\n    <dc:language>sr-Cyrl</dc:language>");
}

void ContainersTest::convertsReadableText()
{
    QFETCH(QString, document);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    const QString converted = convert(fixture(document));
    QVERIFY(!converted.isEmpty());
    const QString text = memberText(converted, member);
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void ContainersTest::keepsEverythingElse_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("docx") << QStringLiteral("rules.docx");
    QTest::newRow("odt") << QStringLiteral("rules.odt");
    QTest::newRow("epub") << QStringLiteral("rules.epub");
}

// Members keep their names, order and compression; a member with no text
// keeps its compressed bytes, and one with text keeps every tag.
void ContainersTest::keepsEverythingElse()
{
    QFETCH(QString, document);

    const QString converted = convert(fixture(document));
    QVERIFY(!converted.isEmpty());
    const QVector<Member> before = readMembers(fixture(document));
    const QVector<Member> after = readMembers(converted);
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].name, before[i].name);
        QCOMPARE(after[i].method, before[i].method);
        if (after[i].content == before[i].content) {
            QCOMPARE(after[i].compressed, before[i].compressed);
            continue;
        }
        ++changed;
        QCOMPARE(markupOf(QString::fromUtf8(after[i].content)),
                 markupOf(QString::fromUtf8(before[i].content)));
    }
    QVERIFY(changed > 0);
    if (document != QLatin1String("rules.docx")) {
        QCOMPARE(after.first().name, QStringLiteral("mimetype"));
        QCOMPARE(after.first().method, int(ZIP_CM_STORE));
    }
}

void ContainersTest::convertsBackToLatin_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    QTest::newRow("docx") << QStringLiteral("rules.docx") << QStringLiteral("word/document.xml")
                          << QStringLiteral(
                                 "<w:lang w:val=\"sr-Latn-RS\"/></w:rPr><w:t>Windows radi.</w:t>");
    QTest::newRow("odt") << QStringLiteral("rules.odt") << QStringLiteral("styles.xml")
                         << QStringLiteral("fo:script=\"Latn\"");
    QTest::newRow("epub") << QStringLiteral("rules.epub") << QStringLiteral("OEBPS/content.opf")
                          << QStringLiteral("<dc:title>Roman o ljubavi</dc:title>");
}

void ContainersTest::convertsBackToLatin()
{
    QFETCH(QString, document);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    const QString cyrillic = convert(fixture(document));
    QVERIFY(!cyrillic.isEmpty());
    const QString latin = convert(cyrillic, Direction::CyrillicToLatin);
    QVERIFY(!latin.isEmpty());
    QVERIFY2(memberText(latin, member).contains(expected), qPrintable(memberText(latin, member)));
}

void ContainersTest::replacesInPlaceKeepingPermissions()
{
    const QString path = output.filePath(QStringLiteral("in-place.odt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("rules.odt")), path));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    Documents::OpenDocumentConverter converter(Documents::OpenDocumentConverter::Kind::Text,
                                                Direction::LatinToCyrillic);
    QVERIFY2(converter.convert(path, path), qPrintable(converter.errorString()));
    QVERIFY(
        memberText(path, QStringLiteral("content.xml")).contains(QStringLiteral("Увод у њиву")));
    // The owner's, the group's and the others' bits, not those of this user.
    QCOMPARE(QFile::permissions(path) & QFile::Permissions(0x7077), permissions);
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(QStringLiteral("in-place")).size(),
             1);
}

void ContainersTest::refusesBrokenInput_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not a zip") << "not-a-zip.docx"
                               << "not a zip archive";
    QTest::newRow("truncated") << "truncated.docx"
                               << "truncated";
    QTest::newRow("damaged member") << "damaged.docx"
                                    << "word/document.xml: ";
    QTest::newRow("docx without its body") << "no-document.docx"
                                           << "word/document.xml is missing";
    QTest::newRow("zip bomb") << "bomb.docx"
                              << "100 times its compressed size";
    QTest::newRow("encrypted odt") << "encrypted.odt"
                                   << "the document is encrypted";
    QTest::newRow("password-protected zip") << "locked.docx"
                                            << "word/document.xml is encrypted";
    QTest::newRow("missing file") << "no-such-file.docx"
                                  << "No such file";
}

void ContainersTest::refusesBrokenInput()
{
    QFETCH(QString, document);
    QFETCH(QString, reason);

    const QString converted = output.filePath(document);
    const auto converter
        = Documents::createContainerConverter(formatOf(document), Direction::LatinToCyrillic);
    QVERIFY(!converter->convert(fixture(document), converted));
    QVERIFY2(converter->errorString().contains(reason), qPrintable(converter->errorString()));
    QVERIFY(!QFile::exists(converted));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(document).size(), 0);
}

void ContainersTest::leavesNothingWhenCancelled()
{
    const QString converted = output.filePath(QStringLiteral("cancelled.docx"));
    Documents::DocxConverter converter(Direction::LatinToCyrillic);
    converter.setCancelCheck([] { return true; });
    QVERIFY(!converter.convert(fixture(QStringLiteral("rules.docx")), converted));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(QStringLiteral("cancelled")).size(),
             0);
}

QTEST_GUILESS_MAIN(ContainersTest)

#include "tst_containers.moc"
