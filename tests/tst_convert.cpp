// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionrun.h"
#include "copyname.h"
#include "fileconversion.h"
#include "formats.h"
#include "summarydialog.h"
#include "translation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Documents::Direction;

// Checks that files are converted into copies beside the originals, from the choice of a copy's
// name to the windows a user sees. Each test works in a temporary folder of its own, fills it, and
// then calls the naming functions directly or starts a ConversionRun. A run works while the event
// loop spins, so the tests wait for its windows among the application's top-level widgets and for
// its finished signal, whose argument is the exit code. Expected contents and reasons come from
// calling the library directly, so these tests check how a run uses it, not the conversion itself.
Q_DECLARE_METATYPE(Documents::Direction)

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so a caller that must
// tell them apart checks for itself.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure, and the file is closed when it goes out of scope, so the
    // bytes are there for the next reader.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives null while no such window is showing, which lets the tests poll it as a condition. A
// window that exists but is hidden does not count.
template<typename Widget>
Widget *visibleWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Widget *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// What the library makes of a file, for the copy to be compared with.
QByteArray libraryConversion(const QString &path, const QString &scratchPath)
{
    ConversionJob job;
    // The job keeps its default settings, yet the result is compared with a run from Latin to
    // Cyrillic, so those defaults must give the same conversion. Failure shows in the return
    // value, so the hook drops the message.
    ConversionHooks hooks;
    hooks.reportFailure = [](const QString &, const QString &) {};
    if (!convertIntoFile(job, resolveInput(path, std::nullopt), scratchPath, hooks))
        return {};
    return readAll(scratchPath);
}

QString containerFixture(const QString &name)
{
    // The macro must be a string literal, since it is joined to the slash at compile time.
    return QStringLiteral(SLOVOPLET_CONTAINER_FIXTURES "/") + name;
}

} // namespace

// Qt Test calls the private slots by name and in order: initTestCase once, init and cleanup around
// each test and each data row, and copyPath_data to supply the rows of copyPath.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menusNameEveryExtension();
    void copyPath_data();
    void copyPath();
    void existingCopiesStay();
    void selection();
    void shortSuccessShowsNothing();
    void warningsAreShown();
    void cancelRemovesUnfinishedCopy();

private:
    QString place(const QString &name, const QByteArray &bytes);
    QStringList folderEntries() const;

    std::unique_ptr<QTemporaryDir> folder;
};

// As the program does, so that the reasons read from the dialog are those
// a user reads.
void TestConvert::initTestCase()
{
    // Must come before any test that compares dialog texts, as those are expected in Serbian.
    installSerbianTranslation();
}

void TestConvert::init()
{
    // Replacing the pointer destroys the previous test's folder together with its files.
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void TestConvert::cleanup()
{
    // A failed check returns from its test at once and may leave a dialog open, which
    // visibleWindow would then find in the next test. The list is a copy, so deleting widgets
    // while walking it does not disturb the loop.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<SummaryDialog *>(widget))
            delete widget;
    }
}

// Returns the full path of the new file, or an empty string if it could not be written.
QString TestConvert::place(const QString &name, const QByteArray &bytes)
{
    QString path = folder->filePath(name);
    if (!write(path, bytes))
        return {};
    return path;
}

QStringList TestConvert::folderEntries() const
{
    // Hidden files are included so that a leftover temporary file shows up, and the fixed order
    // lets two listings be compared directly.
    return QDir(folder->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The file managers' menus and the installer's verbs are made from a list
// in CMake, which must be the extensions the converter knows.
void TestConvert::menusNameEveryExtension()
{
    QStringList listed = QString::fromUtf8(SLOVOPLET_CONVERTED_EXTENSIONS).split(QLatin1Char(','));
    QStringList known = Documents::fileExtensions();
    // The order of the two lists does not matter, but a missing, extra or repeated extension in
    // either one fails the comparison.
    listed.sort();
    known.sort();
    QCOMPARE(listed, known);
}

void TestConvert::copyPath_data()
{
    QTest::addColumn<QString>("original");
    // A column's type must be known to the meta-type system, hence the declaration of Direction at
    // the top.
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    const Direction cyrillic = Direction::LatinToCyrillic;
    QTest::newRow("document to Cyrillic")
        << "/d/ugovor.docx" << cyrillic << 1 << QStringLiteral(u"/d/ugovor (ћирилица).docx");
    QTest::newRow("document to Latin")
        << QStringLiteral(u"/d/уговор.docx") << Direction::CyrillicToLatin << 1
        << QStringLiteral(u"/d/уговор (latinica).docx");
    // Number 1 is left out of the name, and from 2 on it follows the bracketed word, before the
    // extension.
    QTest::newRow("second copy") << "/d/ugovor.docx" << cyrillic << 2
                                 << QStringLiteral(u"/d/ugovor (ћирилица) 2.docx");
    // Only the last dot starts the extension: "moj ugovor.v2" is kept whole and ".txt" goes after
    // the number.
    QTest::newRow("spaces and two dots") << "/d/moj ugovor.v2.txt" << cyrillic << 3
                                         << QStringLiteral(u"/d/moj ugovor.v2 (ћирилица) 3.txt");
    QTest::newRow("no extension") << "/d/README" << cyrillic << 1
                                  << QStringLiteral(u"/d/README (ћирилица)");
    // A leading dot starts no extension, so the addition goes at the end of the name.
    QTest::newRow("all extension")
        << "/d/.profile" << cyrillic << 1 << QStringLiteral(u"/d/.profile (ћирилица)");
}

void TestConvert::copyPath()
{
    QFETCH(QString, original);
    QFETCH(Direction, direction);
    QFETCH(int, number);
    QFETCH(QString, expected);

    // The leading colons are needed because the test method of the same name hides the free
    // function.
    QCOMPARE(::copyPath(original, direction, number), expected);
}

void TestConvert::existingCopiesStay()
{
    const QString original = place(QStringLiteral("a.txt"), "a");
    const QString first = place(QStringLiteral(u"a (ћирилица).txt"), "first");
    const QString second = place(QStringLiteral(u"a (ћирилица) 2.txt"), "second");
    QString error;

    // Numbers 1 and 2 are taken, so the first free name is the one with 3.
    const QString reserved = reserveCopy(original, Direction::LatinToCyrillic, error);

    QCOMPARE(reserved, folder->filePath(QStringLiteral(u"a (ћирилица) 3.txt")));
    QVERIFY(error.isEmpty());
    QCOMPARE(readAll(first), QByteArray("first"));
    QCOMPARE(readAll(second), QByteArray("second"));
    // Reserving creates the file and does not merely pick a name.
    QVERIFY(QFileInfo::exists(reserved));
}

// A selection as a file manager passes it: a text with a copy already
// beside it, a document, and five that cannot be converted, each for a
// reason of its own.
void TestConvert::selection()
{
    // The last string has no closing quote, which makes the conversion fail. The same bytes are
    // fed to the library below to learn the reason to expect.
    const QByteArray poBytes = "msgid \"a\"\nmsgstr \"b\n";
    // Bare names stand for fixtures copied in below and are completed in the loop. The first text
    // is split after \xbe because the "e" that follows would be read as another hex digit.
    const QStringList originals = {
        place(QStringLiteral("pismo.txt"),
              "Ljubav i d\xc5\xbe"
              "ep\n"),
        QStringLiteral("rules.docx"),
        place(QStringLiteral("prevod.po"), poBytes),
        place(QStringLiteral("slika.jpg"), "\xff\xd8\xff\xe0"),
        place(QStringLiteral("beleske.xyz"), "Ljubav.\n"),
        QStringLiteral("encrypted.odt"),
        folder->filePath(QStringLiteral("nema.txt")),
    };
    QVERIFY(QFile::copy(containerFixture(QStringLiteral("rules.docx")),
                        folder->filePath(QStringLiteral("rules.docx"))));
    QVERIFY(QFile::copy(containerFixture(QStringLiteral("encrypted.odt")),
                        folder->filePath(QStringLiteral("encrypted.odt"))));
    // Takes the first copy's name, so the run has to use number 2 for this text.
    place(QStringLiteral(u"pismo (ћирилица).txt"), "an earlier copy");
    QStringList paths;
    QMap<QString, QByteArray> before;
    for (const QString &name : originals) {
        const QString path = QFileInfo(name).isAbsolute() ? name : folder->filePath(name);
        paths << path;
        before[path] = readAll(path);
    }
    // A separate folder keeps the library's results out of the count of entries made at the end.
    QTemporaryDir scratch;
    const QByteArray expectedText
        = libraryConversion(paths[0], scratch.filePath(QStringLiteral("pismo.txt")));
    const QByteArray expectedDocument
        = libraryConversion(paths[1], scratch.filePath(QStringLiteral("rules.docx")));
    // Without this, a failed library conversion and an empty copy would compare as equal.
    QVERIFY(!expectedText.isEmpty() && !expectedDocument.isEmpty());
    QByteArray ignored;
    // Kept until the dialog has been read, because the expected line, column and reason are taken
    // from its error.
    const std::unique_ptr<Documents::DocumentConverter> po
        = Documents::createConverter(Documents::Format::Po, Direction::LatinToCyrillic, true);
    QVERIFY(!(po->feed(poBytes, ignored) && po->finish(ignored)));

    ConversionRun run(Direction::LatinToCyrillic);
    // The spy must be connected before any files are added, or it could miss the signal.
    QSignalSpy finished(&run, &ConversionRun::finished);
    run.add(paths);
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<SummaryDialog>(), 20000);
    auto *dialog = visibleWindow<SummaryDialog>();
    // The widgets are found by object name, so these names must stay as they are in the dialog.
    const QString heading = dialog->findChild<QLabel *>(QStringLiteral("headingLabel"))->text();
    const QStringList lines = dialog->findChild<QPlainTextEdit *>(QStringLiteral("listEdit"))
                                  ->toPlainText()
                                  .split(QLatin1Char('\n'));

    QCOMPARE(heading, QStringLiteral(u"Неке датотеке нису претворене."));
    // One heading, two copies, an empty line, a second heading and five failures make ten lines.
    // Checking this first keeps the indexing below within the list.
    QVERIFY2(lines.size() == 10, qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.mid(0, 4),
             QStringList({ QStringLiteral(u"Претворене:"),
                           QStringLiteral(u"  pismo.txt → pismo (ћирилица) 2.txt"),
                           QStringLiteral(u"  rules.docx → rules (ћирилица).docx"), QString() }));
    QCOMPARE(lines[4], QStringLiteral(u"Нису претворене:"));
    const Documents::DocumentError &poError = po->error();
    // The column appears only when it is positive, so the place reads either "file:line:column" or
    // "file:line".
    const QString poColumn
        = poError.column > 0 ? QStringLiteral(":%1").arg(poError.column) : QString();
    QCOMPARE(
        lines[5],
        QStringLiteral("  prevod.po:%1%2: %3").arg(poError.line).arg(poColumn, poError.reason));
    const QString picture
        = QCoreApplication::translate("Documents", "a JPEG image, which has no text to convert");
    const QString unknownFormat
        = QCoreApplication::translate("main", "not a document of a format known here");
    // A text without a translation comes back in English and would match the dialog just as well,
    // so a Serbian word is looked for in each.
    QVERIFY(picture.contains(QStringLiteral(u"слика")));
    QVERIFY(unknownFormat.contains(QStringLiteral(u"формату")));
    QCOMPARE(lines[6], QStringLiteral("  slika.jpg: ") + picture);
    QCOMPARE(lines[7], QStringLiteral("  beleske.xyz: ") + unknownFormat);
    // The prefix has 17 characters, so more than 18 means a reason of at least two; its wording is
    // left open. The same holds for the next line, with a prefix of 12.
    QVERIFY2(lines[8].startsWith(QLatin1String("  encrypted.odt: ")) && lines[8].size() > 18,
             qPrintable(lines[8]));
    QVERIFY2(lines[9].startsWith(QLatin1String("  nema.txt: ")) && lines[9].size() > 13,
             qPrintable(lines[9]));

    QCOMPARE(readAll(folder->filePath(QStringLiteral(u"pismo (ћирилица) 2.txt"))), expectedText);
    QCOMPARE(readAll(folder->filePath(QStringLiteral(u"rules (ћирилица).docx"))), expectedDocument);
    QCOMPARE(readAll(folder->filePath(QStringLiteral(u"pismo (ћирилица).txt"))),
             QByteArray("an earlier copy"));
    // The missing file reads as empty both times; that it was not created follows from the count
    // below.
    for (const QString &path : qAsConst(paths))
        QCOMPARE(readAll(path), before[path]);
    // Six originals, the earlier copy and two new ones: the failed files leave nothing behind.
    QCOMPARE(folderEntries().size(), 9);
    // The run reports its end only after the user closes the summary.
    QVERIFY(finished.isEmpty());
    QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
    QTRY_COMPARE(finished.size(), 1);
    // One failed file is enough for the failure code, even though two others were converted.
    QCOMPARE(finished.first().first().toInt(), exitFailure);
}

// With no failure and no warning there is nothing to read, so the run must finish without a click.
void TestConvert::shortSuccessShowsNothing()
{
    const QString path = place(QStringLiteral("kratko.txt"), "Kratko.\n");
    ConversionRun run(Direction::LatinToCyrillic);
    QSignalSpy finished(&run, &ConversionRun::finished);

    run.add({ path });

    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), exitSuccess);
    QVERIFY(!visibleWindow<SummaryDialog>());
    QVERIFY(!visibleWindow<QProgressDialog>());
    QVERIFY(QFileInfo::exists(folder->filePath(QStringLiteral(u"kratko (ћирилица).txt"))));
}

// A workbook with a formula that compares Latin text converts, and the
// dialog says what to check in it, however short the run.
void TestConvert::warningsAreShown()
{
    QVERIFY(QFile::copy(containerFixture(QStringLiteral("rules.xlsx")),
                        folder->filePath(QStringLiteral("rules.xlsx"))));
    QTemporaryDir scratch;
    const auto library
        = Documents::createContainerConverter(Documents::Format::Xlsx, Direction::LatinToCyrillic);
    QVERIFY(library->convert(containerFixture(QStringLiteral("rules.xlsx")),
                             scratch.filePath(QStringLiteral("rules.xlsx"))));
    // Exactly one warning is needed for the whole text of the dialog to be known below.
    QCOMPARE(library->warnings().size(), 1);
    ConversionRun run(Direction::LatinToCyrillic);
    QSignalSpy finished(&run, &ConversionRun::finished);

    run.add({ folder->filePath(QStringLiteral("rules.xlsx")) });

    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<SummaryDialog>(), 20000);
    auto *dialog = visibleWindow<SummaryDialog>();
    QCOMPARE(
        dialog->findChild<QLabel *>(QStringLiteral("headingLabel"))->text(),
        QStringLiteral(u"Све датотеке су претворене; проверите оно што је наведено испод њих."));
    // The warning stands under its file, indented by six spaces.
    QCOMPARE(dialog->findChild<QPlainTextEdit *>(QStringLiteral("listEdit"))->toPlainText(),
             QStringLiteral(u"Претворене:\n  rules.xlsx → rules (ћирилица).xlsx\n      ")
                 + library->warnings().first());
    dialog->accept();
    QTRY_COMPARE(finished.size(), 1);
    // Warnings open the dialog but do not change the exit code.
    QCOMPARE(finished.first().first().toInt(), exitSuccess);
}

// A document long enough to take a second or more (XML streams through its
// parser at a tenth of the speed of text), cancelled as soon as the progress
// shows: neither it nor the file after it leaves a copy.
void TestConvert::cancelRemovesUnfinishedCopy()
{
    const QByteArray line = "<p title=\"Zdravo\">Ljubav, <b>d\xc5\xbe"
                            "ep</b> i \xc4\x8dvor.</p>\n";
    // The line is 52 bytes long, so it is repeated 1290555 times, just under 64 MiB, inside a
    // single root element that keeps the XML well formed.
    const QString large = place(QStringLiteral("velika.xml"),
                                "<r>\n" + line.repeated(64 * 1024 * 1024 / line.size()) + "</r>\n");
    const QString small = place(QStringLiteral("mala.txt"), "Mala.\n");
    QVERIFY(!large.isEmpty() && !small.isEmpty());
    // Taken before the run starts, to be compared with the folder after the cancellation.
    const QStringList originals = folderEntries();
    ConversionRun run(Direction::LatinToCyrillic);
    QSignalSpy finished(&run, &ConversionRun::finished);
    run.add({ large, small });

    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<QProgressDialog>(), 10000);
    auto *progress = visibleWindow<QProgressDialog>();
    // The file being converted is counted among those that remain.
    QCOMPARE(progress->labelText(), QStringLiteral(u"Претвара се: velika.xml\nОстало датотека: 2"));
    QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<SummaryDialog>(), 20000);

    const QString list = visibleWindow<SummaryDialog>()
                             ->findChild<QPlainTextEdit *>(QStringLiteral("listEdit"))
                             ->toPlainText();
    // With nothing converted, the first heading is left out too, and the file still waiting is
    // listed as cancelled like the one in progress.
    QCOMPARE(list,
             QStringLiteral(u"Нису претворене:\n  velika.xml: отказано\n  mala.txt: отказано"));
    QCOMPARE(folderEntries(), originals);
    // The run has to keep the progress dialog alive, though hidden, until the summary is up, since
    // it is reached here through the earlier pointer.
    QVERIFY(!progress->isVisible());
    // Dismissing the summary must end the run just as accepting it does.
    visibleWindow<SummaryDialog>()->reject();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), exitFailure);
}

// Creates the QApplication that the widgets need. The moc output is included after it because the
// class is defined in this source file.
QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
