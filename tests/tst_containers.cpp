// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docxconverter.h"
#include "formats.h"
#include "measuredrun.h"
#include "opendocumentconverter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <zip.h>

#include <vector>

using Documents::Direction;
using Documents::Format;

namespace {

// A zip member as it lies in the archive and as it inflates.
struct Member
{
    // Decoded as UTF-8 from the archive's entry name. The tests look members up by it and compare
    // it between the input and the converted file.
    QString name;
    // libzip's number for the compression method, such as ZIP_CM_STORE for a member kept
    // uncompressed.
    int method = 0;
    // The bytes as stored, not inflated. Comparing them tells a member copied as it was from one
    // that was inflated and deflated again, which the content alone can't show.
    QByteArray compressed;
    QByteArray content;
};

// Reads one entry whole. The size has to suit the flags: the compressed size goes with
// ZIP_FL_COMPRESSED, which hands out the raw bytes, and the full size goes with 0, which inflates
// them. A failed open or a short read gives an empty array.
QByteArray readEntry(zip_t *archive, zip_uint64_t index, zip_flags_t flags, zip_uint64_t size)
{
    // Left unfilled because zip_fread writes all of it or the array is dropped below.
    QByteArray bytes(int(size), Qt::Uninitialized);
    zip_file_t *file = zip_fopen_index(archive, index, flags);
    if (file == nullptr)
        return {};
    const zip_int64_t got = zip_fread(file, bytes.data(), size);
    zip_fclose(file);
    // The comparison is signed because zip_fread reports an error as -1.
    return got == zip_int64_t(size) ? bytes : QByteArray();
}

// Lists the members in the archive's own index order, which keepsEverythingElse relies on when it
// compares two archives position by position. An archive that can't be opened gives an empty list,
// so a caller sees no members and not an error.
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
        // The same entry a second time, now inflated, so the size is the one after inflating.
        member.content = readEntry(archive, zip_uint64_t(i), 0, status.size);
        members.append(member);
    }
    // The archive was opened to be read, so it is let go without the writing that zip_close stands
    // for.
    zip_discard(archive);
    return members;
}

// Gives the first member of that name as text. It reads the whole archive anew on each call, so it
// sees the file as it is on disk at that moment. A missing member or archive gives a null string,
// in which no expected fragment is found, so the calling test fails.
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
    // The macro has to be a string literal from the build: it is joined with the slash at compile
    // time, before the name is added.
    return QStringLiteral(SLOVOPLET_CONTAINER_FIXTURES "/") + name;
}

// Gives the bytes of a page fixture, undecoded, as the converters take them. A missing fixture
// ends the whole program through qFatal, since an empty page could otherwise be compared as if it
// were real.
QByteArray pageFixture(const QString &name)
{
    QFile file(QStringLiteral(SLOVOPLET_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// An e-book of one page, as the EPUB standard lays it out.
bool writeEpub(const QString &path, const QByteArray &page)
{
    int error = 0;
    zip_t *archive
        = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    // The array owns the contents until the end of the function. libzip keeps just the pointers it
    // is given and reads through them in zip_close, so the contents have to outlive that call.
    const QVector<std::pair<const char *, QByteArray>> members = {
        { "mimetype", "application/epub+zip" },
        { "META-INF/container.xml",
          "<?xml version=\"1.0\"?><container version=\"1.0\" "
          "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile "
          "full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
          "</rootfiles></container>" },
        { "OEBPS/content.opf",
          "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
          "version=\"3.0\"><manifest><item id=\"p\" href=\"notice.xhtml\" "
          "media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"p\"/>"
          "</spine></package>" },
        { "OEBPS/notice.xhtml", page },
    };
    // Bound by reference, so that the pointers handed to libzip lead into the array above and not
    // into a copy that dies with each turn of the loop.
    for (const auto &[name, content] : members) {
        // The last argument, 0, tells libzip not to free the buffer, which still belongs to the
        // QByteArray.
        zip_source_t *source
            = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (source == nullptr || zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source when it succeeds, so it is freed here only on
            // failure. Freeing a null source does nothing, which lets both failures share this
            // branch.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The members are read, compressed and written at this point, not in the loop above.
    return zip_close(archive) == 0;
}

Format formatOf(const QString &name)
{
    // Gets bare fixture names as well as full paths, so the choice has to rest on the name.
    return Documents::formatOfFile(name);
}

// The markup of an XML member, text and the values of the attributes people
// read left out, with the language tags that the conversion switches already
// switched.
QStringList markupOf(const QString &xml)
{
    // Matches whole tags. The text between them falls out because only the matches are collected.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // The value goes and the attribute's name stays, so that an attribute lost in conversion still
    // shows as a difference: alt="Slika" becomes alt. The word boundary also lets a prefixed name
    // ending in title match.
    static const QRegularExpression readValue(QStringLiteral("\\b(alt|title)=\"[^\"]*\""));
    QStringList tags;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(xml); it.hasNext();) {
        QString markup = it.next().captured();
        markup.replace(readValue, QStringLiteral("\\1"));
        // Applied to the input's and the output's markup alike, so sr-Latn-RS before and
        // sr-Cyrl-RS after both read sr-Cyrl-RS and compare equal. Any other change of a language
        // tag still shows.
        markup.replace(QStringLiteral("sr-Latn"), QStringLiteral("sr-Cyrl"));
        // OpenDocument keeps the script in an attribute of its own, apart from the language. The
        // closing quote and the equals sign keep this from matching fo:script-asian, which
        // therefore has its own replacement.
        markup.replace(QStringLiteral("fo:script=\"Latn\""), QStringLiteral("fo:script=\"Cyrl\""));
        markup.replace(QStringLiteral("fo:script-asian=\"Latn\""),
                       QStringLiteral("fo:script-asian=\"Cyrl\""));
        tags << markup;
    }
    // One string a tag, in document order, so that a tag added, dropped or moved makes the lists
    // differ.
    return tags;
}

// The sanitizers' allocators hold freed memory back, which would drown
// what a peak of memory measures.
#ifdef SLOVOPLET_SANITIZED
constexpr bool measuresMemory = false;
#else
// Where this is false, the book of many chapters is still converted and its exit codes and text
// are still checked; only the limit on memory is skipped.
constexpr bool measuresMemory = true;
#endif

// An e-book of tiny chapters, each a member of its own, listed in the
// package document.
bool writeBook(const QString &path, int chapters)
{
    // Owns each member's bytes until zip_close has read them, since libzip is given pointers and
    // not copies.
    std::vector<QByteArray> contents;
    // The 3 are mimetype, META-INF/container.xml and content.opf, so 20000 chapters take 20003
    // places and the vector doesn't grow while it is filled.
    contents.reserve(std::size_t(chapters) + 3);
    QByteArray items;
    QByteArray spine;
    for (int i = 0; i < chapters; ++i) {
        // The same id names the chapter in the manifest, in the spine and, with .xhtml added, as a
        // member of the archive. The loop that adds the chapters has to number them the same way,
        // from c0.
        const QByteArray id = "c" + QByteArray::number(i);
        items += R"(<item id=")" + id + R"(" href=")" + id
            + R"(.xhtml" media-type="application/xhtml+xml"/>)";
        spine += R"(<itemref idref=")" + id + R"("/>)";
    }
    int error = 0;
    zip_t *book = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (book == nullptr)
        return false;
    // Records a failure of any add. The remaining members are still added, and the result is given
    // once the archive is closed.
    bool isWritten = true;
    // Moves the content into the vector first and makes the source from the moved copy, so the
    // pointer leads to bytes that live as long as the vector.
    const auto add = [&](const QByteArray &name, QByteArray content, bool isStored) {
        contents.push_back(std::move(content));
        zip_source_t *source = zip_source_buffer(book, contents.back().constData(),
                                                 zip_uint64_t(contents.back().size()), 0);
        const zip_int64_t index = zip_file_add(book, name.constData(), source, 0);
        if (index < 0) {
            // A source that wasn't taken over still belongs to the caller. The index is negative
            // here, so it can't be used to set a compression either.
            zip_source_free(source);
            isWritten = false;
        } else if (isStored) {
            // Without this libzip would be free to deflate the member. The method can be set only
            // once the member has an index.
            zip_set_file_compression(book, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
    };
    // Added before the others because an EPUB's mimetype has to be its first member, and stored
    // because it has to lie there uncompressed.
    add("mimetype", "application/epub+zip", true);
    add("META-INF/container.xml",
        R"(<?xml version="1.0"?><container version="1.0" )"
        R"(xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>)"
        R"(<rootfile full-path="content.opf" media-type="application/oebps-package+xml"/>)"
        R"(</rootfiles></container>)",
        false);
    // Needs the finished manifest and spine, so it comes after the loop that builds them. The
    // language is sr-Latn, the script that the conversion starts from.
    add("content.opf",
        R"(<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0" )"
        R"(unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">)"
        R"(<dc:identifier id="id">knjiga</dc:identifier><dc:title>Knjiga</dc:title>)"
        R"(<dc:language>sr-Latn</dc:language></metadata><manifest>)"
            + items + "</manifest><spine>" + spine + "</spine></package>",
        false);
    // Each chapter holds one short paragraph, so what the conversion costs comes from the number
    // of members and not from their size.
    for (int i = 0; i < chapters; ++i) {
        const QByteArray number = QByteArray::number(i);
        add("c" + number + ".xhtml",
            R"(<html xmlns="http://www.w3.org/1999/xhtml"><body><p>Glava )" + number
                + ": ljubav</p></body></html>",
            false);
    }
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    if (zip_close(book) != 0) {
        zip_discard(book);
        return false;
    }
    return isWritten;
}

} // namespace

// Runs the container converters on fixture documents and compares the archives they write. Qt Test
// pairs a slot with the slot of the same name ending in _data and runs it once for each row given
// there. The rows convert a document afresh, so they don't depend on each other's order.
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
    void warnsOfFormulasComparingText_data();
    void warnsOfFormulasComparingText();
    void replacesInPlaceKeepingPermissions();
    void refusesBrokenInput_data();
    void refusesBrokenInput();
    void leavesNothingWhenCancelled();
    void convertsBookOfManyChaptersInFlatResources();
    void convertsPageAsHtmlDoes();

private:
    // Fails softly: the reason goes to the log and the caller checks for an empty path.
    QString convert(const QString &input, Direction direction = Direction::LatinToCyrillic);

    // Shared by all the tests and removed with its files when the test object goes. Tests that
    // count files in it look for a part of the name, so a new test needs an output name that
    // doesn't contain theirs.
    QTemporaryDir output;
};

// Converts into the test's folder and gives the output's path, or nothing.
QString ContainersTest::convert(const QString &input, Direction direction)
{
    // The direction's number keeps the output apart from the input and from the other direction's
    // output. Converting rules.docx and then its result, as convertsBackToLatin does, adds a
    // second number and so leaves the first file alone. Rows that share a document and direction
    // write to the same path again.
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

// Each row names a fixture, a member of it and a fragment that the converted member has to
// contain. The fragments take in the tags around the text, so a row checks where the text landed
// and not just that it is there.
void ContainersTest::convertsReadableText_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    const QString docx = QStringLiteral("rules.docx");
    const QString body = QStringLiteral("word/document.xml");
    // Latin lj is one Cyrillic letter, so when the l ends one run and the j begins the next, the
    // letter has to go to one of them. The first run takes it whole and the second goes on with
    // the rest of the word.
    QTest::newRow("docx pair cut across runs lands in the first")
        << docx << body
        << QStringLiteral("<w:t>Поздрав, љ</w:t></w:r><w:r><w:rPr><w:i/></w:rPr>"
                          "<w:t xml:space=\"preserve\">уди! </w:t>");
    // The counterpart of the row above: a tab ends the word, so l and j on its two sides stay two
    // letters. Joined, they would give љ and lose the ј of јаје.
    QTest::newRow("docx no pair across a tab")
        << docx << body
        << QStringLiteral("<w:t>Сол</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t>јаје</w:t>");
    // The instruction is read by the word processor, so a converted address would break the link;
    // the text shown for it is what people read.
    QTest::newRow("docx field code stays, its result converts")
        << docx << body
        << QStringLiteral("<w:instrText xml:space=\"preserve\"> HYPERLINK "
                          "\"http://primer.rs/strana\" </w:instrText></w:r><w:r><w:fldChar "
                          "w:fldCharType=\"separate\"/></w:r><w:r><w:t>везу</w:t>");
    QTest::newRow("docx hyperlink text") << docx << body << QStringLiteral("<w:t>О нама</w:t>");
    // Serbian Latin has no w, so the word is taken as foreign and left alone while its neighbour
    // converts. The run's language tag changes all the same.
    QTest::newRow("docx word with w stays")
        << docx << body
        << QStringLiteral("<w:lang w:val=\"sr-Cyrl-RS\"/></w:rPr><w:t>Windows ради.</w:t>");
    // References elsewhere in a document find a bookmark by its name.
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
    // Title and author stand in one fragment, so a single row shows that the first converts and
    // the second doesn't.
    QTest::newRow("docx title converts, author stays")
        << docx << QStringLiteral("docProps/core.xml")
        << QStringLiteral("<dc:title>Наслов рада</dc:title><dc:subject/><dc:creator>Jovan "
                          "Jovanović</dc:creator>");

    const QString odt = QStringLiteral("rules.odt");
    // The ods and odp rows below use this name too, since OpenDocument formats keep their body in
    // a member of the same name.
    const QString content = QStringLiteral("content.xml");
    QTest::newRow("odt heading") << odt << content << QStringLiteral(">Увод у њиву</text:h>");
    // The same rule as for docx runs, but here the second half lies in an element nested in the
    // paragraph and not in a sibling.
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

    const QString budget = QStringLiteral("rules.xlsx");
    const QString prihodi = QStringLiteral("xl/worksheets/sheet1.xml");
    QTest::newRow("xlsx inline string")
        << budget << prihodi << QStringLiteral("<c r=\"A3\" t=\"inlineStr\"><is><t>Београд</t>");
    // The literal stays although the cells it is compared with convert. That mismatch is what
    // warnsOfFormulasComparingText expects a warning about.
    QTest::newRow("xlsx formula with a Latin literal stays")
        << budget << prihodi << QStringLiteral("<f>SUMIF(A1:A3,\"Novi Sad\",B1:B3)</f>");
    // In these strings &C centres, &P is the page and &N the number of pages. The code letter
    // touches the text, as in &CStrana, so the converter has to split it off first: the C stays
    // Latin and Strana becomes Страна.
    QTest::newRow("xlsx header codes stay, the text between converts")
        << budget << prihodi
        << QStringLiteral("<oddFooter>&amp;CСтрана &amp;P од &amp;N</oddFooter>");
    QTest::newRow("xlsx validation list stays")
        << budget << prihodi << QStringLiteral("<formula1>\"Da,Ne\"</formula1>");
    QTest::newRow("xlsx comment text converts, its author stays")
        << budget << QStringLiteral("xl/comments/comment1.xml")
        << QStringLiteral("<author>Petar Petrović</author></authors><commentList><comment "
                          "ref=\"A1\" authorId=\"0\" shapeId=\"0\"><text><t>Провери износ</t>");
    QTest::newRow("xlsx chart title") << budget << QStringLiteral("xl/charts/chart1.xml")
                                      << QStringLiteral("<a:t>Приходи по градовима</a:t>");
    // The chart finds its cells by the sheet's name, and sheet names stay, so the reference has to
    // stay with them.
    QTest::newRow("xlsx chart's reference to its sheet stays")
        << budget << QStringLiteral("xl/charts/chart1.xml")
        << QStringLiteral("<f>'Prihodi'!$A$1:$A$3</f>");
    QTest::newRow("xlsx title converts, author stays")
        << budget << QStringLiteral("docProps/core.xml")
        << QStringLiteral("<dc:creator xmlns:dc=\"http://purl.org/dc/elements/1.1/\">Jovan "
                          "Jovanović</dc:creator>");

    // This workbook keeps its texts in a shared table that cells point to by number, while the one
    // above has them inline in the cells. The two need different members converted.
    const QString sheets = QStringLiteral("sheets.xlsx");
    QTest::newRow("xlsx shared string")
        << sheets << QStringLiteral("xl/sharedStrings.xml")
        << QStringLiteral("<si><t xml:space=\"preserve\">Нови Сад</t></si>");
    // The word is cut after its first Latin letter by a change of font properties, so л and ј
    // would come out of converting each run by itself.
    QTest::newRow("xlsx rich string's pair cut by bold lands in the first run")
        << sheets << QStringLiteral("xl/sharedStrings.xml")
        << QStringLiteral("<t xml:space=\"preserve\">љ</t></r><r><rPr><sz val=\"10\"/><rFont "
                          "val=\"DejaVu Sans\"/><family val=\"2\"/></rPr><t "
                          "xml:space=\"preserve\">убав</t>");
    // The 0 is a position in the shared table, not text, so the table has to keep its order and
    // the cell its number.
    QTest::newRow("xlsx shared string's index and cached values stay")
        << sheets << QStringLiteral("xl/worksheets/sheet1.xml")
        << QStringLiteral("<c r=\"A1\" s=\"0\" t=\"s\"><v>0</v></c>");
    // The formula names a sheet, which works as long as the sheet's own name stays too. The row on
    // sheet names checks the other half.
    QTest::newRow("xlsx formula of another sheet stays")
        << sheets << QStringLiteral("xl/worksheets/sheet1.xml")
        << QStringLiteral("<f aca=\"false\">Rashodi!B1*2</f><v>60</v>");
    QTest::newRow("xlsx header with the page's number")
        << sheets << QStringLiteral("xl/worksheets/sheet1.xml")
        << QStringLiteral("<oddHeader>&amp;CБуџет, страна &amp;P</oddHeader>");
    QTest::newRow("xlsx sheet names stay")
        << sheets << QStringLiteral("xl/workbook.xml") << QStringLiteral("name=\"Rashodi\"");

    const QString ods = QStringLiteral("sheets.ods");
    // One fragment runs from a converted cell over a number to a formula, so it shows text
    // converting right beside values and a quoted literal that have to stay.
    QTest::newRow("ods cell, its formula and value stay")
        << ods << content
        << QStringLiteral("<text:p>Нови Сад</text:p></table:table-cell><table:table-cell "
                          "office:value-type=\"float\" office:value=\"100\" "
                          "calcext:value-type=\"float\"><text:p>100</text:p></table:table-cell>"
                          "<table:table-cell table:formula=\"of:=SUMIF([.A1:.A3];&quot;Novi "
                          "Sad&quot;;[.B1:.B3])\"");
    QTest::newRow("ods pair cut by a span")
        << ods << content
        << QStringLiteral("<text:span text:style-name=\"T1\">љ</text:span>убав</text:p>");
    QTest::newRow("ods annotation text converts, its author stays")
        << ods << content << QStringLiteral("<dc:creator>Petar Petrović</dc:creator>");
    QTest::newRow("ods annotation") << ods << content << QStringLiteral(">Провери износ</text:p>");
    QTest::newRow("ods sheet name stays")
        << ods << content << QStringLiteral("table:name=\"Rashodi\"");
    QTest::newRow("ods header, the page's number stays")
        << ods << QStringLiteral("styles.xml")
        << QStringLiteral("<text:p>Буџет, страна <text:page-number>1</text:page-number></text:p>");
    QTest::newRow("ods language of the cells")
        << ods << QStringLiteral("styles.xml") << QStringLiteral("fo:script=\"Cyrl\"");
    // The fragment stops in the middle of the closing tag, so it fits whichever text element
    // directly holds the title.
    QTest::newRow("ods chart title")
        << QStringLiteral("chart.ods") << QStringLiteral("Object 1/content.xml")
        << QStringLiteral("Приходи по градовима</text:");
    QTest::newRow("ods chart's cell ranges stay")
        << QStringLiteral("chart.ods") << QStringLiteral("Object 1/content.xml")
        << QStringLiteral("<svg:desc>Prihodi.A1:Prihodi.A3</svg:desc>");

    const QString pptx = QStringLiteral("slides.pptx");
    const QString slide = QStringLiteral("ppt/slides/slide1.xml");
    QTest::newRow("pptx title") << pptx << slide << QStringLiteral("<a:t>Љубав према језику</a:t>");
    QTest::newRow("pptx title's language")
        << pptx << slide << QStringLiteral("lang=\"sr-Cyrl-RS\"");
    QTest::newRow("pptx bullet") << pptx << slide << QStringLiteral("<a:t>Прво: читање</a:t>");
    // The placeholder is the value of a field that the program fills in, so it stays Latin
    // although it sits in the same kind of element as ordinary text.
    QTest::newRow("pptx field's shown value stays")
        << pptx << slide << QStringLiteral("<a:t>&lt;number&gt;</a:t></a:fld>");
    QTest::newRow("pptx notes") << pptx << QStringLiteral("ppt/notesSlides/notesSlide1.xml")
                                << QStringLiteral("<a:t>Поздравити слушаоце</a:t>");
    QTest::newRow("pptx second slide") << pptx << QStringLiteral("ppt/slides/slide2.xml")
                                       << QStringLiteral("<a:t>Хвала на пажњи</a:t>");
    QTest::newRow("pptx title of the core properties")
        << pptx << QStringLiteral("docProps/core.xml") << QStringLiteral(">Предавање о језику<");

    const QString odp = QStringLiteral("slides.odp");
    QTest::newRow("odp title and bullets")
        << odp << content << QStringLiteral("<text:p>Љубав према језику</text:p>");
    QTest::newRow("odp page's number stays")
        << odp << content
        << QStringLiteral("<text:p>Страна <text:page-number>&lt;number&gt;</text:page-number>");
    QTest::newRow("odp notes") << odp << content
                               << QStringLiteral("<text:p>Поздравити слушаоце</text:p>");
    QTest::newRow("odp page names stay") << odp << content << QStringLiteral("draw:name=\"Kraj\"");
    QTest::newRow("odp language tag") << odp << QStringLiteral("styles.xml")
                                      << QStringLiteral("style:rfc-language-tag=\"sr-Cyrl-RS\"");

    const QString epub = QStringLiteral("rules.epub");
    // The space in the member's name is written %20 in links to it, as the row on the navigation
    // document shows.
    const QString chapter = QStringLiteral("OEBPS/glava 1.xhtml");
    QTest::newRow("epub page languages agree")
        << epub << chapter << QStringLiteral("lang=\"sr-Cyrl\" xml:lang=\"sr-Cyrl\">");
    QTest::newRow("epub chapter text, link target stays")
        << epub << chapter
        << QStringLiteral("<p>Био једном један џак, пун љубави. Види <a "
                          "href=\"https://primer.rs/knjiga\">сајт</a>.</p>");
    QTest::newRow("epub style sheet in a page stays")
        << epub << chapter << QStringLiteral("<style>p { text-indent: 1em; }</style>");
    // All the letters of The Times also exist in Serbian Latin, so nothing but the language
    // attribute keeps the phrase from converting. The words on both sides of it do convert.
    QTest::newRow("epub foreign phrase stays")
        << epub << QStringLiteral("OEBPS/glava2.xhtml")
        << QStringLiteral("<p>Његова жена чита <i lang=\"en\" xml:lang=\"en\">The Times</i> свако "
                          "јутро.</p>");
    // The link's text converts and its target doesn't, because the chapter's file keeps its name.
    QTest::newRow("epub navigation document")
        << epub << QStringLiteral("OEBPS/nav.xhtml")
        << QStringLiteral("<li><a href=\"glava%201.xhtml\">Прва глава</a></li>");
    QTest::newRow("epub ncx titles convert, author stays")
        << epub << QStringLiteral("OEBPS/toc.ncx")
        << QStringLiteral("<docTitle><text>Роман о љубави</text></docTitle>\n  "
                          "<docAuthor><text>Ivo Andrić</text></docAuthor>");
    // The language is an element's text here and not an attribute. It has to change as a tag, from
    // sr-Latn to sr-Cyrl, and not letter by letter.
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
    // A missing member comes back as an empty text, so a mistyped member name in a row shows up as
    // a failure with nothing printed.
    const QString text = memberText(converted, member);
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void ContainersTest::keepsEverythingElse_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("docx") << QStringLiteral("rules.docx");
    QTest::newRow("odt") << QStringLiteral("rules.odt");
    QTest::newRow("epub") << QStringLiteral("rules.epub");
    QTest::newRow("xlsx by openpyxl") << QStringLiteral("rules.xlsx");
    QTest::newRow("xlsx by LibreOffice") << QStringLiteral("sheets.xlsx");
    QTest::newRow("ods") << QStringLiteral("sheets.ods");
    QTest::newRow("ods with a chart") << QStringLiteral("chart.ods");
    QTest::newRow("pptx") << QStringLiteral("slides.pptx");
    QTest::newRow("odp") << QStringLiteral("slides.odp");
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
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after[i].name, before[i].name);
        QCOMPARE(after[i].method, before[i].method);
        // An unchanged content has to come with unchanged compressed bytes too. Deflating it again
        // could give other bytes for the same content, so this holds the converter to copying such
        // members raw.
        if (after[i].content == before[i].content) {
            QCOMPARE(after[i].compressed, before[i].compressed);
            continue;
        }
        ++changed;
        // The compressed bytes are bound to differ here, so the comparison falls back to the tags,
        // with the text and the switched language tags evened out.
        QCOMPARE(markupOf(QString::fromUtf8(after[i].content)),
                 markupOf(QString::fromUtf8(before[i].content)));
    }
    // Without this, a converter that copied the whole archive untouched would pass.
    QVERIFY(changed > 0);
    // OpenDocument and EPUB files are recognised by a first member named mimetype that lies
    // uncompressed. The loop only shows that output and input agree; this pins the values
    // themselves.
    if (formatOf(document) == Format::Odt || formatOf(document) == Format::Ods
        || formatOf(document) == Format::Odp || formatOf(document) == Format::Epub) {
        QCOMPARE(after.first().name, QStringLiteral("mimetype"));
        QCOMPARE(after.first().method, int(ZIP_CM_STORE));
    }
}

// The fragments are those of the document after a trip to Cyrillic and back, not always those of
// the original.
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
    // The trip isn't exact for a pair cut across runs. Going to Cyrillic, the first run takes the
    // whole љ, and coming back it gives lj, so the j that began the second run now ends the first.
    QTest::newRow("xlsx") << QStringLiteral("sheets.xlsx") << QStringLiteral("xl/sharedStrings.xml")
                          << QStringLiteral("<t xml:space=\"preserve\">lj</t></r>");
    QTest::newRow("ods") << QStringLiteral("sheets.ods") << QStringLiteral("content.xml")
                         << QStringLiteral("<text:p>Novi Sad</text:p>");
    QTest::newRow("pptx") << QStringLiteral("slides.pptx")
                          << QStringLiteral("ppt/slides/slide1.xml")
                          << QStringLiteral("lang=\"sr-Latn-RS\"");
    QTest::newRow("odp") << QStringLiteral("slides.odp") << QStringLiteral("styles.xml")
                         << QStringLiteral("style:rfc-language-tag=\"sr-Latn-RS\"");
}

void ContainersTest::convertsBackToLatin()
{
    QFETCH(QString, document);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    const QString cyrillic = convert(fixture(document));
    QVERIFY(!cyrillic.isEmpty());
    // Takes the file just written as its input, so the converter has to be able to read its own
    // output.
    const QString latin = convert(cyrillic, Direction::CyrillicToLatin);
    QVERIFY(!latin.isEmpty());
    QVERIFY2(memberText(latin, member).contains(expected), qPrintable(memberText(latin, member)));
}

void ContainersTest::warnsOfFormulasComparingText_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("warnings");

    // The place is given as the sheet's name and the cell, here Prihodi and C1. The text in quotes
    // is the literal as it stands in the formula, still Latin.
    const QStringList sumIf{ QStringLiteral(
        "Prihodi!C1: the formula compares Latin text \"Novi Sad\"") };
    QTest::newRow("xlsx by openpyxl") << QStringLiteral("rules.xlsx") << sumIf;
    QTest::newRow("xlsx by LibreOffice") << QStringLiteral("sheets.xlsx") << sumIf;
    // A format without formulas has to give an empty list.
    QTest::newRow("pptx has no formulas") << QStringLiteral("slides.pptx") << QStringList();
}

// Only the formula whose literal the conversion changes: a number's format
// ("0.00") and a reference to another sheet are not text it compares.
void ContainersTest::warnsOfFormulasComparingText()
{
    QFETCH(QString, document);
    QFETCH(QStringList, warnings);

    // The converter is made here and not through convert() because its warnings are read after the
    // conversion.
    const auto converter
        = Documents::createContainerConverter(formatOf(document), Direction::LatinToCyrillic);
    const QString converted = output.filePath(QStringLiteral("warned-") + document);
    QVERIFY2(converter->convert(fixture(document), converted),
             qPrintable(converter->errorString()));
    // Compares the whole list, so a warning too many fails as much as one missing.
    QCOMPARE(converter->warnings(), warnings);
    // A warning doesn't stop the conversion: the document is written all the same.
    QVERIFY(QFile::exists(converted));
}

void ContainersTest::replacesInPlaceKeepingPermissions()
{
    // A copy, because the conversion overwrites its input and the fixture has to stay as it is.
    const QString path = output.filePath(QStringLiteral("in-place.odt"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("rules.odt")), path));
    // The three flags add up to 0x6040. Qt may also report bits for the current user, 0x0700,
    // which the mask in the comparison below clears. Group reading without reading for others is a
    // mix that a newly made file is unlikely to have by itself.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));

    Documents::OpenDocumentConverter converter(Documents::OpenDocumentConverter::Kind::Text,
                                               Direction::LatinToCyrillic);
    // Input and output are the same path, so the converter mustn't destroy the document before it
    // has finished reading it.
    QVERIFY2(converter.convert(path, path), qPrintable(converter.errorString()));
    QVERIFY(
        memberText(path, QStringLiteral("content.xml")).contains(QStringLiteral("Увод у њиву")));
    // The owner's, the group's and the others' bits, not those of this user.
    QCOMPARE(QFile::permissions(path) & QFile::Permissions(0x7077), permissions);
    // Exactly one file may carry the name: the document. A working file left beside it under a
    // name built from it would make two.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(QStringLiteral("in-place")).size(),
             1);
}

// The reasons are fragments of the message, looked for inside it, so the wording around them may
// change freely.
void ContainersTest::refusesBrokenInput_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("reason");

    // Qt Test turns plain string literals into QString for columns of that type.
    QTest::newRow("not a zip") << "not-a-zip.docx"
                               << "not a zip archive";
    QTest::newRow("truncated") << "truncated.docx"
                               << "truncated";
    // The fragment ends after the colon: the row asks that the message name the damaged member and
    // leaves the rest of it open.
    QTest::newRow("damaged member") << "damaged.docx"
                                    << "word/document.xml: ";
    QTest::newRow("docx without its body") << "no-document.docx"
                                           << "word/document.xml is missing";
    // This limit is on a single member, the ratio of its inflated to its compressed size.
    QTest::newRow("zip bomb") << "bomb.docx"
                              << "100 times its compressed size";
    // Each member keeps within the ratio above, so it takes a second limit on their sum. The
    // number is 256 times 1024 times 1024 bytes, or 256 MB.
    QTest::newRow("many members each below the bomb limit")
        << "many-bombs.docx"
        << "the members to convert inflate to more than 268435456 bytes in all";
    QTest::newRow("encrypted odt") << "encrypted.odt"
                                   << "the document is encrypted";
    QTest::newRow("encrypted ods") << "encrypted.ods"
                                   << "the document is encrypted";
    QTest::newRow("encrypted odp") << "encrypted.odp"
                                   << "the document is encrypted";
    // An encrypted Office Open XML document is wrapped in a compound file and isn't a zip, while
    // an encrypted OpenDocument file still is one. The two are told apart by different signs and
    // so have different messages.
    QTest::newRow("encrypted xlsx") << "encrypted.xlsx"
                                    << "an encrypted document";
    QTest::newRow("encrypted pptx") << "encrypted.pptx"
                                    << "an encrypted document";
    QTest::newRow("xlsx without its workbook") << "no-workbook.xlsx"
                                               << "xl/workbook.xml is missing";
    QTest::newRow("pptx without its presentation") << "no-presentation.pptx"
                                                   << "ppt/presentation.xml is missing";
    // Here the zip entry itself is encrypted, not the document format, so the message names the
    // member.
    QTest::newRow("password-protected zip") << "locked.docx"
                                            << "word/document.xml is encrypted";
    // The start of the system's own message, so the error of opening the file has to reach the
    // caller.
    QTest::newRow("missing file") << "no-such-file.docx"
                                  << "No such file";
}

void ContainersTest::refusesBrokenInput()
{
    QFETCH(QString, document);
    QFETCH(QString, reason);

    // Named like the document itself, so that the search for leftovers below can use the
    // document's name.
    const QString converted = output.filePath(document);
    const auto converter
        = Documents::createContainerConverter(formatOf(document), Direction::LatinToCyrillic);
    QVERIFY(!converter->convert(fixture(document), converted));
    QVERIFY2(converter->errorString().contains(reason), qPrintable(converter->errorString()));
    QVERIFY(!QFile::exists(converted));
    // Goes further than the check above: it also finds a working file whose name merely contains
    // the output's.
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(document).size(), 0);
}

void ContainersTest::leavesNothingWhenCancelled()
{
    const QString converted = output.filePath(QStringLiteral("cancelled.docx"));
    Documents::DocxConverter converter(Direction::LatinToCyrillic);
    // Says yes the first time it is asked, so the conversion has to give up at its first check.
    converter.setCancelCheck([] { return true; });
    // Cancelling counts as a failure, so convert() returns false as it does for broken input.
    QVERIFY(!converter.convert(fixture(QStringLiteral("rules.docx")), converted));
    QCOMPARE(QDir(output.path()).entryList(QDir::Files).filter(QStringLiteral("cancelled")).size(),
             0);
}

// Each converted chapter lets its file, its deflate state and its buffers
// go once it is written: 20,000 of them convert with 256 files open at most,
// in memory that stays within 64 MB of the program's at rest.
void ContainersTest::convertsBookOfManyChaptersInFlatResources()
{
    // A book of one chapter gives the baseline: what the program needs just to start and convert
    // something.
    const QString rest = output.filePath(QStringLiteral("one-chapter.epub"));
    const QString book = output.filePath(QStringLiteral("many-chapters.epub"));
    const QString converted = output.filePath(QStringLiteral("many-chapters-cyr.epub"));
    QVERIFY(writeBook(rest, 1));
    QVERIFY(writeBook(book, 20000));

    // The command line program runs as a process of its own, so the memory that this test used to
    // build the books isn't part of the peak. Both runs get the same limit of 256 open files, so
    // they differ only in the book.
    const MeasuredRun atRest = runMeasured(
        QStringLiteral(SLOVOPLET_CLI),
        { QStringLiteral("-o"), output.filePath(QStringLiteral("one-chapter-cyr.epub")), rest },
        256);
    const MeasuredRun many = runMeasured(QStringLiteral(SLOVOPLET_CLI),
                                         { QStringLiteral("-o"), converted, book }, 256);
    // A chapter's file left open would use up the limit long before the 20000th, and the run would
    // then end with an error here.
    QCOMPARE(atRest.exitCode, 0);
    QCOMPARE(many.exitCode, 0);
    // The last chapter, as numbering starts from 0. The whole member is compared, so nothing but
    // the text may have changed, and the digits stay.
    QCOMPARE(memberText(converted, QStringLiteral("c19999.xhtml")),
             QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Глава 19999: "
                            "љубав</p></body></html>"));
    // The difference of the two peaks, so the program's own code and libraries cancel out. It can
    // be negative, hence the signed type.
    const qint64 aboveRest = many.peakKilobytes - atRest.peakKilobytes;
    // The shift binds before the comparison: 64 times 1024 is 65536 kilobytes, or 64 MB.
    if (measuresMemory)
        QVERIFY2(aboveRest <= qint64(64) << 10, qPrintable(QStringLiteral("%1 KB").arg(aboveRest)));
}

// An e-book's page converts as the same page does in an html file and in an
// xhtml file: one table of rules serves them all.
void ContainersTest::convertsPageAsHtmlDoes()
{
    // The same bytes go into the book and into both plain converters below, so any difference in
    // the results comes from the conversion.
    const QByteArray page = pageFixture(QStringLiteral("notice.sr-Latn.xhtml"));
    const QString book = output.filePath(QStringLiteral("notice.epub"));
    QVERIFY(writeEpub(book, page));
    const QString converted = convert(book);
    QVERIFY(!converted.isEmpty());
    const QString expected = QString::fromUtf8(pageFixture(QStringLiteral("notice.sr-Cyrl.xhtml")));
    // Compares the whole page and not a fragment, so the markup has to come out as in the fixture
    // too.
    QCOMPARE(memberText(converted, QStringLiteral("OEBPS/notice.xhtml")), expected);
    for (const Format format : { Format::Html, Format::Xml }) {
        const auto converter = Documents::createConverter(format, Direction::LatinToCyrillic, true);
        QByteArray out;
        // Both calls write to the same array, so the comparison covers the output of feed and
        // finish together. If feed fails, finish isn't called.
        QVERIFY(converter->feed(page, out) && converter->finish(out));
        QCOMPARE(QString::fromUtf8(out), expected);
    }
}

// Starts a core application without a graphical interface, so the tests run on a machine with no
// display.
QTEST_GUILESS_MAIN(ContainersTest)

#include "tst_containers.moc"
