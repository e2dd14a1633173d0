// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The binary files people keep beside text, as their own programs write
// them, refused by the command line with what they are, each left as it
// was while the file after it converts.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the command-line program as a child process on binary fixtures copied into a temporary
// directory, then compares its exit code, its streams and the files left behind. Each data row
// gets a fresh directory, so rows can't see each other's files. One test converts in place and
// expects a refusal; the other reads the same kind of bytes as text, once from a path and once
// from standard input, and expects equal output.
class TestRefusals : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name before every data row and doesn't count it as a test.
    void init();
    void refusesInPlace_data();
    void refusesInPlace();
    void readsBytesAsTheyStand_data();
    void readsBytesAsTheyStand();

private:
    QByteArray copyFixture(const QString &name) const;

    // Held by pointer so that init can replace it; destroying the old QTemporaryDir removes that
    // directory with its files.
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

const QString cli = QStringLiteral(SLOVOPLET_CLI);
const QString fixtures = QStringLiteral(SLOVOPLET_BINARY_FIXTURES);

// An exit code of -1 stands for a run that crashed or didn't finish, so it can't be taken for the
// 0 or 1 that the tests expect.
struct Result
{
    QByteArray output;
    QByteArray error;
    int exitCode;
};

Result run(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(cli, arguments);
    process.write(input);
    // Closing the channel after the input gives the child its end of file. Without it, a run that
    // reads standard input would wait until the time limit.
    process.closeWriteChannel();
    // This also fails when the program can't be started. The placeholder text then appears in the
    // comparison of the error output.
    if (!process.waitForFinished(30000))
        return { {}, "(no end)", -1 };
    return { process.readAllStandardOutput(), process.readAllStandardError(),
             process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1 };
}

// An unreadable file gives a marker instead of an empty array, so it can't pass for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

void TestRefusals::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

QByteArray TestRefusals::copyFixture(const QString &name) const
{
    const QString copy = dir->filePath(name);
    // The copy fails when the fixture is missing or the target exists. The empty result is what
    // callers check for before they go on.
    if (!QFile::copy(QDir(fixtures).filePath(name), copy))
        return {};
    return readFile(copy);
}

void TestRefusals::refusesInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("Word 97-2003")
        << QStringLiteral("stari.doc")
        << QByteArray("a Word 97–2003 document, which cannot be converted; save it as .docx");
    QTest::newRow("Excel 97-2003") << QStringLiteral("tabela.xls")
                                   << QByteArray("an Excel 97–2003 workbook, which cannot be "
                                                 "converted; save it as .xlsx");
    // Here, and in the other rows whose extension doesn't fit the content, the expected reason
    // names the content, so the extension alone can't produce it.
    QTest::newRow("encrypted Office file named .txt")
        << QStringLiteral("zakljucan.txt")
        << QByteArray("an Office document encrypted with a password, which cannot be converted; "
                      "save it without the password");
    QTest::newRow("PDF") << QStringLiteral("ugovor.pdf")
                         << QByteArray("a PDF document, which cannot be converted; convert the "
                                       "document it was made from");
    QTest::newRow("RTF") << QStringLiteral("ugovor.rtf")
                         << QByteArray("an RTF document, which cannot be converted; save it as "
                                       ".docx or .odt");
    QTest::newRow("PNG named .txt")
        << QStringLiteral("slika.txt") << QByteArray("a PNG image, which has no text to convert");
    QTest::newRow("docx named .txt")
        << QStringLiteral("pismo.txt")
        << QByteArray("a Word document (.docx), which converts when it is named .docx or given "
                      "-f docx");
    QTest::newRow("xlsx named .docx")
        << QStringLiteral("tabela.docx")
        << QByteArray("an Excel workbook (.xlsx), which converts when it is named .xlsx or given "
                      "-f xlsx");
    QTest::newRow("VobSub .sub") << QStringLiteral("film.sub")
                                 << QByteArray("a VobSub subtitle (an MPEG program stream of "
                                               "pictures), which has no text to convert; make an "
                                               ".srt of it first");
}

void TestRefusals::refusesInPlace()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, reason);
    const QByteArray original = copyFixture(name);
    QVERIFY(!original.isEmpty());
    // This file comes second on the command line, so its conversion shows that the refusal before
    // it didn't end the run.
    const QString good = dir->filePath(QStringLiteral("after.txt"));
    QFile file(good);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Ljubav\n");
    file.close();

    const Result result = run({ QStringLiteral("-i"), dir->filePath(name), good });
    // The whole error output is compared, so a further line, such as one about the good file,
    // fails too.
    QCOMPARE(result.error,
             "slovoplet-cli: " + QFile::encodeName(dir->filePath(name)) + ": " + reason + '\n');
    // One refused file is enough for exit code 1, even though the other was converted.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(dir->filePath(name)), original);
    QCOMPARE(readFile(good), QByteArray("Љубав\n"));
    // The two entries are the refused file and after.txt. Hidden files are counted as well, so a
    // temporary file left behind shows up.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// -f text, and standard input, take the bytes of any file as the plain
// pass converts them.
void TestRefusals::readsBytesAsTheyStand_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Word 97-2003") << QStringLiteral("stari.doc");
    QTest::newRow("PDF") << QStringLiteral("ugovor.pdf");
}

void TestRefusals::readsBytesAsTheyStand()
{
    QFETCH(QString, name);
    const QByteArray original = copyFixture(name);
    QVERIFY(!original.isEmpty());
    // Without -i the result goes to standard output, where it can be compared with the run that
    // reads standard input.
    const Result given = run({ QStringLiteral("-f"), QStringLiteral("text"), dir->filePath(name) });
    const Result piped = run({}, original);
    QCOMPARE(given.exitCode, 0);
    QCOMPARE(given.error, QByteArray());
    QCOMPARE(piped.exitCode, 0);
    QCOMPARE(piped.error, QByteArray());
    QCOMPARE(given.output.size(), piped.output.size());
    QVERIFY(given.output == piped.output);
    // Output equal to the input would mean that the bytes were only passed through, not converted.
    QVERIFY(given.output != original);
}

QTEST_GUILESS_MAIN(TestRefusals)
#include "tst_refusals.moc"
