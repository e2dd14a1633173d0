// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line converter driven as a user's shell drives it: arguments,
// standard input, files and pipes in; standard output, standard error, files
// and the exit status out.
#include "measuredrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QThread>

#include <csignal>

#include <fcntl.h>

#include <unistd.h>

// Each test starts the built program as a child process and compares its bytes and exit status
// with literals. Qt Test runs init() before each test function and again before each data row, so
// a test may overwrite or convert the sample files without affecting the next. The expected status
// follows one scheme: 0 when everything was converted, 1 when an input or output failed, 2 when
// the command line was refused. Tests with plain arguments go through run(); those that need a
// redirection, a shell or timing drive a QProcess themselves.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name and runs them in the order declared. A slot ending in
    // _data isn't a test: it fills the table from which the slot of the same name without the
    // suffix fetches one row per run, so the two must agree on column names and types.
    void initTestCase();
    void init();
    void runs_data();
    void runs();
    void showsHelp();
    void writesOutputFile();
    void convertsBlocksInOrder_data();
    void convertsBlocksInOrder();
    void reportsWhereLongCatalogueFails();
    void refusesOutputFileThatIsAnInput();
    void refusesAppendingToAnInput();
    void reportsFullStandardOutput();
    void reportsFileSizeLimit_data();
    void reportsFileSizeLimit();
    void endsQuietlyOnClosedPipe_data();
    void endsQuietlyOnClosedPipe();
    void convertsPipeDataAsItArrives();
    void opensNameThatIsNoUtf8_data();
    void opensNameThatIsNoUtf8();
    void convertsInPlaceKeepingPermissions();
    void keepsOriginalWhenFolderIsUnwritable();
    void keepsOriginalWhenDiskIsFull();
    void keepsOriginalOfInvalidDocument();
    void keepsOriginalWhenInterrupted();
    void convertsDeepPagesInBoundedMemory_data();
    void convertsDeepPagesInBoundedMemory();
    void convertsEncodings_data();
    void convertsEncodings();
    void reportsEncodingErrors_data();
    void reportsEncodingErrors();

private:
    // What one finished run left behind, both streams as raw bytes so that broken UTF-8 and byte
    // order marks can be compared exactly.
    struct Result
    {
        QByteArray output;
        QByteArray error;
        // The program's own status, or -1 when a signal ended it or it did not finish in time. A
        // real exit status lies between 0 and 255, so -1 can't be mistaken for one.
        int exitCode;
    };

    // Builds the absolute path without checking that anything exists there, so it also serves for
    // output files still to be written.
    QString path(const QString &name) const { return dir->filePath(name); }
    void writeFile(const QString &name, const QByteArray &contents) const;
    QByteArray readFile(const QString &name) const;
    QStringList leftoverFiles(const QStringList &expected) const;
    void startCli(QProcess &process, const QStringList &arguments, bool asUser = false) const;
    Result run(const QStringList &arguments, const QByteArray &input = {},
               bool asUser = false) const;

    // Replaced by init() for each run of a test. Assigning the new folder destroys the old object,
    // and that deletes the old folder with its contents.
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// The path of the program under test, a string literal that the build passes in as a macro.
const QString cli = QStringLiteral(SLOVOPLET_CLI);
// The sanitizers' allocators hold freed memory back, which would drown
// what a peak of memory measures.
#ifdef SLOVOPLET_SANITIZED
constexpr bool measuresMemory = false;
#else
// Where this is false, the deep pages are still converted and their output compared; only the
// limit on memory is left out.
constexpr bool measuresMemory = true;
#endif
// The sample pair most tests share: the second is the first converted. Lj and nj each become one
// letter, so the lengths differ: 19 bytes of Latin in UTF-8 become 29 of Cyrillic. The tests with
// size limits and closed pipes depend on these sizes.
const QByteArray latin("Ljubav i nježnost\n");
const QByteArray cyrillic("Љубав и њежност\n");

// The line the program prints about one file. A caller that expects a position puts it into the
// name, as in "bad.po:2", which gives "slovoplet-cli: bad.po:2: reason". The name is encoded as
// the file system sees it, since the program's output is compared byte for byte.
QByteArray message(const QString &name, const char *reason)
{
    return "slovoplet-cli: " + QFile::encodeName(name) + ": " + reason + '\n';
}

// What a running process has written so far, from Linux's /proc.
qint64 writtenBytes(qint64 pid)
{
    // The wchar line counts the bytes handed to write calls, whatever they were written to. The
    // result is -1 if the file can't be opened or has no such line, for instance because the
    // process is gone, so a caller can tell that from a process that has written nothing yet.
    QFile io(QStringLiteral("/proc/%1/io").arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        // The prefix is seven characters long with its space, so "wchar: 4096" leaves "4096".
        if (line.startsWith("wchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}

// The two lines printed when the command line itself is refused; the tests expect them together
// with exit status 2.
QByteArray usage(const char *problem)
{
    return QByteArray("slovoplet-cli: ") + problem
        + "\nTry 'slovoplet-cli --help' for more information.\n";
}

} // namespace

// The system's messages, which the rows compare, in the one language every
// machine has, whatever the locale of the one the suite runs on.
void TestCli::initTestCase()
{
    // Child processes inherit the environment, so this has to be set before the first of them
    // starts. LC_ALL takes precedence over LANG and the other LC_ variables.
    qputenv("LC_ALL", "C.UTF-8");
}

// Lays out the sample files anew. Only latin.txt and second.txt lie directly in the folder, and
// tests that look for leftovers must name both as expected; the other samples sit in subfolders,
// which leftoverFiles() doesn't enter.
void TestCli::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Readable by the unprivileged user that some tests run the program as.
    QFile::setPermissions(dir->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                              | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    writeFile(QStringLiteral("latin.txt"), latin);
    // There is no line break at the end, so a test that converts this file also shows that none is
    // added. Dž becomes the single letter Џ.
    writeFile(QStringLiteral("second.txt"), "Džep");
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("docs")));
    writeFile(QStringLiteral("docs/good.po"), "msgid \"Open %s\"\nmsgstr \"Otvori %s\"\n");
    writeFile(QStringLiteral("docs/bad.po"), "msgid \"a\"\nmsgstr \"b\n");
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("sources")));
    writeFile(QStringLiteral("sources/README.md"),
              "# Uvod\n\n`git clone` i [veza](https://example.org/lj)\n");
    writeFile(QStringLiteral("sources/teza.tex"),
              "\\usepackage[T1]{fontenc}\n\\usepackage[serbian]{babel}\n"
              "\\section{Uvod}\\label{uvod}\n");
    writeFile(QStringLiteral("sources/bad.ltx"), "Ljubav\n\\emph{nj\n");
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("lists")));
    // Holds a comment on a line of its own, a single word, and a phrase of two words with a
    // comment behind it, so that one list covers each of these forms.
    writeFile(QStringLiteral("lists/words.txt"), "# brands\nFacebook\nOffice 365 # the suite\n");
    writeFile(QStringLiteral("lists/more-words.txt"), "Chrome\n");
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
}

// Replaces the whole file. It is opened without text mode, so line endings and bytes that are no
// UTF-8 reach the disk unchanged. A subfolder in the name must already exist.
void TestCli::writeFile(const QString &name, const QByteArray &contents) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// A file that can't be opened yields a marker instead of nothing, so a missing file never passes
// for an empty one in a comparison.
QByteArray TestCli::readFile(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Lists what lies directly in the folder beyond the expected names, hidden files included, since a
// temporary file may start with a dot. An expected file that is missing goes unnoticed here:
// removing an absent name does nothing. Tests therefore check the contents separately.
QStringList TestCli::leftoverFiles(const QStringList &expected) const
{
    QStringList files = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : expected)
        files.removeOne(name);
    return files;
}

// Root may write anywhere; the tests of permissions run the program as nobody.
void TestCli::startCli(QProcess &process, const QStringList &arguments, bool asUser) const
{
    // Only root can change to another user, and only root needs to, because permissions don't hold
    // it back. For any other user the program is started directly. The supplementary groups are
    // dropped as well, or access through one of root's groups would remain.
    if (asUser && ::geteuid() == 0)
        process.start(QStringLiteral("setpriv"),
                      QStringList{ QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), cli }
                          + arguments);
    else
        process.start(cli, arguments);
}

// Starts the program, feeds it the input and waits up to 30 seconds. A run that doesn't finish
// gives "(no end)" as its error text and -1 as its status, so the comparison in the calling test
// fails with a readable reason.
TestCli::Result TestCli::run(const QStringList &arguments, const QByteArray &input,
                             bool asUser) const
{
    QProcess process;
    startCli(process, arguments, asUser);
    process.write(input);
    // Closing standard input lets the program see the end of its input. Without it, a run that
    // reads standard input would wait until the timeout. The channel closes only once the data
    // queued by write() has gone out.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return { {}, "(no end)", -1 };
    // After a signal exitCode() holds no status of the program's own, so such an end is reported
    // as -1.
    return { process.readAllStandardOutput(), process.readAllStandardError(),
             process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1 };
}

// Each row is one complete command. An @ in the arguments or in the expected error stands for the
// test's folder, whose name isn't known until the test runs; input and output are used as written.
void TestCli::runs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<int>("exitCode");

    const QString missing = QStringLiteral("@/missing.txt");
    QTest::newRow("standard input") << QStringList() << latin << cyrillic << QByteArray() << 0;
    QTest::newRow("dash for standard input")
        << QStringList{ QStringLiteral("-") } << latin << cyrillic << QByteArray() << 0;
    QTest::newRow("empty in, empty out")
        << QStringList() << QByteArray() << QByteArray() << QByteArray() << 0;
    // Spaces, the tab and the empty last line must come through as they are, which rules out
    // handling the text by trimmed lines.
    QTest::newRow("nothing trimmed") << QStringList() << QByteArray(" \tlj \n\n")
                                     << QByteArray(" \tљ \n\n") << QByteArray() << 0;
    // The lengths are given because the data holds a zero byte, at which a plain C string would
    // end. Ten bytes become twelve, since n and j each turn into a two-byte letter. The zero byte
    // between them also keeps them from being read as the pair nj.
    QTest::newRow("bytes that are no UTF-8 kept")
        << QStringList() << QByteArray("\xEF\xBB\xBFn\0j\xFF\xC5\r\n", 10)
        << QByteArray("\xEF\xBB\xBF"
                      "н\0ј\xFF\xC5\r\n",
                      12)
        << QByteArray() << 0;
    // The dash takes its place in the sequence: the text from standard input must appear after the
    // first file and before the second, with nothing put between the parts.
    QTest::newRow("files in order, standard input between")
        << QStringList{ QStringLiteral("@/latin.txt"), QStringLiteral("-"),
                        QStringLiteral("@/second.txt") }
        << QByteArray("Zh|") << cyrillic + "Ж|Џеп" << QByteArray() << 0;
    // A file that fails doesn't stop the run: the next one is still converted to standard output,
    // and the failure shows in the message and in exit status 1.
    QTest::newRow("missing file, the rest converted")
        << QStringList{ missing, QStringLiteral("@/second.txt") } << QByteArray()
        << QByteArray("Џеп") << message(missing, "No such file or directory") << 1;
    QTest::newRow("folder, the rest converted")
        << QStringList{ QStringLiteral("@/folder"), QStringLiteral("@/second.txt") } << QByteArray()
        << QByteArray("Џеп") << message(QStringLiteral("@/folder"), "Is a directory") << 1;
    // A regular file whose reads fail, read ahead of the conversion.
    QTest::newRow("unreadable file, the rest converted")
        << QStringList{ QStringLiteral("/proc/self/mem"), QStringLiteral("@/second.txt") }
        << QByteArray() << QByteArray("Џеп")
        << message(QStringLiteral("/proc/self/mem"), "Input/output error") << 1;
    QTest::newRow("unknown option") << QStringList{ QStringLiteral("--bogus") } << QByteArray()
                                    << QByteArray() << usage("Unknown option 'bogus'.") << 2;
    QTest::newRow("in place without a file")
        << QStringList{ QStringLiteral("-i") } << QByteArray() << QByteArray()
        << usage("--in-place needs a FILE") << 2;
    QTest::newRow("in place with an output")
        << QStringList{ QStringLiteral("-i"), QStringLiteral("-o"), QStringLiteral("@/out.txt"),
                        QStringLiteral("@/latin.txt") }
        << QByteArray() << QByteArray() << usage("--in-place and --output exclude each other") << 2;
    QTest::newRow("in place on standard input")
        << QStringList{ QStringLiteral("--in-place"), QStringLiteral("-") } << QByteArray()
        << QByteArray() << usage("standard input cannot be replaced in place") << 2;
    QTest::newRow("output without a name")
        << QStringList{ QStringLiteral("-o") } << QByteArray() << QByteArray()
        << usage("Missing value after '-o'.") << 2;
    QTest::newRow("in place on a missing file")
        << QStringList{ QStringLiteral("-i"), missing } << QByteArray() << QByteArray()
        << message(missing, "No such file or directory") << 1;
    // Every write to /dev/full fails with "no space left", so the error path can be tested without
    // filling a disk.
    QTest::newRow("write error") << QStringList{ QStringLiteral("-o"), QStringLiteral("/dev/full"),
                                                 QStringLiteral("@/latin.txt") }
                                 << QByteArray() << QByteArray()
                                 << message(QStringLiteral("/dev/full"), "No space left on device")
                                 << 1;
    QTest::newRow("format by extension")
        << QStringList{ QStringLiteral("@/docs/good.po") } << QByteArray()
        << QByteArray("msgid \"Open %s\"\nmsgstr \"Отвори %s\"\n") << QByteArray() << 0;
    QTest::newRow("invalid catalogue: nothing of it written, the rest converted")
        << QStringList{ QStringLiteral("@/docs/bad.po"), QStringLiteral("@/second.txt") }
        << QByteArray() << QByteArray("Џеп")
        << message(QStringLiteral("@/docs/bad.po:2"), "unterminated string") << 1;
    // Standard input is called "-" in messages. Column 8 is the b in the closing tag: <a>lj takes
    // columns 1 to 5 and </ takes 6 and 7.
    QTest::newRow("invalid XML on standard input")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("xml") } << QByteArray("<a>lj</b>")
        << QByteArray() << message(QStringLiteral("-:1:8"), "mismatched tag") << 1;
    QTest::newRow("format named") << QStringList{ QStringLiteral("--format=html") }
                                  << QByteArray("<p title=\"da\">lj</p>")
                                  << QByteArray("<p title=\"да\">љ</p>") << QByteArray() << 0;
    QTest::newRow("unknown format") << QStringList{ QStringLiteral("-f"), QStringLiteral("doc") }
                                    << QByteArray() << QByteArray()
                                    << usage("unknown format 'doc' (text, po, html, xml, srt, vtt, "
                                             "ass, sub, md, tex, docx, xlsx, pptx, odt, ods, odp, "
                                             "epub)")
                                    << 2;
    // Inline code and the link's address stay Latin, while the heading, the running text and the
    // link's label are converted.
    QTest::newRow("Markdown by extension")
        << QStringList{ QStringLiteral("@/sources/README.md") } << QByteArray()
        << QByteArray("# Увод\n\n`git clone` и [веза](https://example.org/lj)\n") << QByteArray()
        << 0;
    // A note on standard error doesn't make the run a failure: the document is written in full and
    // the status is 0. The label's key stays Latin, so references to it still match.
    QTest::newRow("LaTeX by extension, T2A said on standard error")
        << QStringList{ QStringLiteral("@/sources/teza.tex") } << QByteArray()
        << QByteArray("\\usepackage[T2A,T1]{fontenc}\n\\usepackage[serbianc]{babel}\n"
                      "\\section{Увод}\\label{uvod}\n")
        << message(QStringLiteral("@/sources/teza.tex:1"),
                   "fontenc loads T2A before T1, which the Cyrillic text needs")
        << 0;
    QTest::newRow("unbalanced LaTeX: nothing of it written, the rest converted")
        << QStringList{ QStringLiteral("@/sources/bad.ltx"), QStringLiteral("@/second.txt") }
        << QByteArray() << QByteArray("Џеп")
        << message(QStringLiteral("@/sources/bad.ltx:2"), "unbalanced brace: { without }") << 1;
    // LaTeX with a byte that is no UTF-8 is refused at the line of that byte, where the Markdown
    // row after this one expects the same kind of input to be decoded.
    QTest::newRow("LaTeX in Windows-1250 refused, nothing written")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("tex") }
        << QByteArray("\\section{Uvod}\n\\v{c} i \xE8\n") << QByteArray()
        << message(QStringLiteral("-:2"), "not valid UTF-8") << 1;
    // The literals are split because a hexadecimal escape takes in every hex digit that follows:
    // "\xE8a" would be read as one number, not as a byte and the letter a. The output is UTF-8,
    // although the input was not.
    QTest::newRow("Markdown in Windows-1250 decoded")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("md") }
        << QByteArray("# \xC8"
                      "a\xE8"
                      "a\n\n`\xE8` \x9A"
                      "ljiva\n")
               .repeated(20)
        << QByteArray("# Чача\n\n`č` шљива\n").repeated(20) << QByteArray() << 0;
    QTest::newRow("LaTeX environment left open on standard input")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("tex") }
        << QByteArray("lj\n\n\\begin{itemize}\n\\item nj\n") << QByteArray()
        << message(QStringLiteral("-:3"), "\\begin{itemize} without \\end{itemize}") << 1;
    QTest::newRow("text keeping what stays Latin")
        << QStringList{ QStringLiteral("-k") } << QByteArray("Windows i %s\n")
        << QByteArray("Windows и %s\n") << QByteArray() << 0;
    // The list holds "Office 365" as a phrase, so that stays Latin while "Office 2019" is
    // converted word by word. The ending after "Facebook-" is converted although the name before
    // it is kept, and the comment after the phrase in the list is not taken as part of it.
    QTest::newRow("text keeping a list's words, a phrase and an ending")
        << QStringList{ QStringLiteral("-k"), QStringLiteral("-w"),
                        QStringLiteral("@/lists/words.txt") }
        << QByteArray("Facebook-u i Office 365, ne Office 2019\n")
        << QByteArray("Facebook-у и Office 365, не Оффице 2019\n") << QByteArray() << 0;
    // The option may be repeated and the lists add up: Chrome comes from one and Facebook from the
    // other. Both spellings of the option are used.
    QTest::newRow("two word lists in a catalogue")
        << QStringList{ QStringLiteral("--keep-words=@/lists/words.txt"), QStringLiteral("-w"),
                        QStringLiteral("@/lists/more-words.txt"), QStringLiteral("-f"),
                        QStringLiteral("po") }
        << QByteArray("msgid \"a\"\nmsgstr \"Chrome i Facebook\"\n")
        << QByteArray("msgid \"a\"\nmsgstr \"Chrome и Facebook\"\n") << QByteArray() << 0;
    // An unreadable word list is treated as a wrong command line, not as a failed input: the
    // status is 2 and the valid text on standard input is not converted.
    QTest::newRow("word list that cannot be read")
        << QStringList{ QStringLiteral("-w"), QStringLiteral("@/missing.txt") } << latin
        << QByteArray()
        << usage("cannot read the word list '@/missing.txt': No such file or directory") << 2;
    // The case of the letters after Љ decides how it is written: "Љубав" gives "Lj", while "ЉУБАВ"
    // in capitals gives "LJ".
    QTest::newRow("to Latin") << QStringList{ QStringLiteral("--to-latin") } << cyrillic + "ЉУБАВ"
                              << latin + "LJUBAV" << QByteArray() << 0;
    // The catalogue's header follows the script, from "sr" to "sr@latin". The @ in this expected
    // output is meant literally.
    QTest::newRow("to Latin in a catalogue")
        << QStringList{ QStringLiteral("-l"), QStringLiteral("-f"), QStringLiteral("po") }
        << QByteArray("msgid \"\"\nmsgstr \"Language: sr\\n\"\n\nmsgid \"a\"\nmsgstr \"Њ %s\"\n")
        << QByteArray(
               "msgid \"\"\nmsgstr \"Language: sr@latin\\n\"\n\nmsgid \"a\"\nmsgstr \"Nj %s\"\n")
        << QByteArray() << 0;
    QTest::newRow("version") << QStringList{ QStringLiteral("--version") } << QByteArray()
                             << QByteArray("slovoplet-cli " SLOVOPLET_VERSION "\n") << QByteArray()
                             << 0;
}

void TestCli::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, error);
    QFETCH(int, exitCode);

    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), dir->path());
    // Only the arguments and the expected error get the folder's name. The expected output is left
    // alone, or the "sr@latin" of one row would be changed as well. The name is inserted in its
    // encoded form, because the error is compared as bytes.
    error.replace('@', QFile::encodeName(dir->path()));

    const Result result = run(arguments, input);
    QCOMPARE(result.output, output);
    QCOMPARE(result.error, error);
    QCOMPARE(result.exitCode, exitCode);
}

// Looks for single pieces of the help text, so its layout and wording may change without breaking
// the test. The option that is missing becomes the failure message.
void TestCli::showsHelp()
{
    const Result result = run({ QStringLiteral("--help") });
    QCOMPARE(result.exitCode, 0);
    for (const char *option :
         { "--output <file>", "--in-place", "--version", "[FILE]...", "--format <format>",
           "--keep-latin", "--keep-words <file>", "--to-latin", "epub." })
        QVERIFY2(result.output.contains(option), option);
}

// Two inputs end up in one output file in the order of the arguments, with nothing on standard
// output.
void TestCli::writesOutputFile()
{
    const Result result
        = run({ QStringLiteral("-o"), path(QStringLiteral("out.txt")),
                path(QStringLiteral("latin.txt")), path(QStringLiteral("second.txt")) });
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(readFile(QStringLiteral("out.txt")), cyrillic + "Џеп");
}

// An empty outputName means that the converted text is expected on standard output. In the row for
// in-place conversion the output is the input file itself.
void TestCli::convertsBlocksInOrder_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<bool>("isCatalogue");

    QTest::newRow("to standard output")
        << QStringList{ QStringLiteral("@/lines.txt") } << QString() << false;
    QTest::newRow("from standard input")
        << QStringList{ QStringLiteral("-") } << QString() << false;
    QTest::newRow("to a file") << QStringList{ QStringLiteral("-o"), QStringLiteral("@/out.txt"),
                                               QStringLiteral("@/lines.txt") }
                               << QStringLiteral("out.txt") << false;
    QTest::newRow("in place") << QStringList{ QStringLiteral("-i"), QStringLiteral("@/lines.txt") }
                              << QStringLiteral("lines.txt") << false;
    QTest::newRow("a catalogue in pieces, to standard output")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("po"), QStringLiteral("@/lines.txt") }
        << QString() << true;
    QTest::newRow("a catalogue in pieces, from standard input")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("po"), QStringLiteral("-") }
        << QString() << true;
}

// A file of many blocks, each line its own, which are read ahead and
// written behind the conversion on threads of their own, and a catalogue
// converted in pieces on threads: every line comes out once, in its place.
void TestCli::convertsBlocksInOrder()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, outputName);
    QFETCH(bool, isCatalogue);
    QByteArray lines;
    QByteArray converted;
    // The number makes each line unique, so a line that is lost, doubled or moved changes the
    // result. The numbers also grow from one digit to six, so block boundaries don't keep falling
    // at the same point of a line. The plain lines come to about 8.3 MB.
    for (int line = 0; line < 600000; ++line) {
        const QByteArray number = QByteArray::number(line);
        if (isCatalogue) {
            lines += "msgid \"x\"\nmsgstr \"Red " + number + " nj\"\n\n";
            converted += "msgid \"x\"\nmsgstr \"Ред " + number + " њ\"\n\n";
        } else {
            lines += "Red " + number + " nj\n";
            converted += "Ред " + number + " њ\n";
        }
    }
    writeFile(QStringLiteral("lines.txt"), lines);
    for (QString &argument : arguments)
        argument.replace(QLatin1Char('@'), dir->path());

    // Standard input gets the text only in the rows that name it with a dash; the others find it
    // in lines.txt.
    const Result result
        = run(arguments, arguments.contains(QStringLiteral("-")) ? lines : QByteArray());
    QCOMPARE(result.error, QByteArray());
    QCOMPARE(result.exitCode, 0);
    // Where a file takes the output, standard output must stay empty; the file is then compared on
    // its own.
    QVERIFY(result.output == (outputName.isEmpty() ? converted : QByteArray()));
    if (!outputName.isEmpty())
        QVERIFY(readFile(outputName) == converted);
}

// Converted in pieces, a long catalogue fails on the line where it is no
// catalogue, and nothing of it is written.
void TestCli::reportsWhereLongCatalogueFails()
{
    const QByteArray lines = QByteArray("msgid \"x\"\nmsgstr \"nj\"\n\n").repeated(200000)
        + "msgid \"a\"\nmsgstr \"b\n";
    writeFile(QStringLiteral("long.po"), lines);
    const Result result = run({ path(QStringLiteral("long.po")) });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(result.error, message(path(QStringLiteral("long.po:600002")), "unterminated string"));
}

// Opening the output for writing would empty the file before it was read, so the refusal has to
// come first. The unchanged contents at the end show that it did.
void TestCli::refusesOutputFileThatIsAnInput()
{
    const QString name = path(QStringLiteral("latin.txt"));
    const Result result = run({ QStringLiteral("--output=") + name, name });
    QCOMPARE(result.error, message(name, "input file is output file"));
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(QStringLiteral("latin.txt")), latin);
}

// `slovoplet-cli f >> f` would otherwise read its own output for ever.
void TestCli::refusesAppendingToAnInput()
{
    const QString name = path(QStringLiteral("latin.txt"));
    QProcess process;
    // Opens the file as the shell's >> does, at its end and without emptying it, so the program's
    // standard output and its first argument are the same file.
    process.setStandardOutputFile(name, QIODevice::Append);
    process.start(cli, { name, path(QStringLiteral("second.txt")) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), message(name, "input file is output file"));
    QCOMPARE(process.exitCode(), 1);
    // Only the file that is also the output is refused. The second one is still converted, and its
    // text lands behind the untouched original.
    QCOMPARE(readFile(QStringLiteral("latin.txt")), latin + "Џеп");
}

// With no output file to name, the message says "write error" in the place where a file's name
// would stand.
void TestCli::reportsFullStandardOutput()
{
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(cli, { path(QStringLiteral("latin.txt")) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(),
             QByteArray("slovoplet-cli: write error: No space left on device\n"));
    QCOMPARE(process.exitCode(), 1);
}

// The folder is written <dir> here, not @, because the commands contain the shell's "$@".
void TestCli::reportsFileSizeLimit_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("name");

    QTest::newRow("standard output")
        << QStringLiteral("exec \"$@\" > <dir>/out.txt") << QStringLiteral("write error");
    QTest::newRow("output file") << QStringLiteral("exec \"$@\" -o <dir>/out.txt")
                                 << QStringLiteral("<dir>/out.txt");
}

// A service manager's or a CI runner's file size limit, SIGXFSZ ignored: the
// write fails part way, and the message says why.
void TestCli::reportsFileSizeLimit()
{
    QFETCH(QString, command);
    QFETCH(QString, name);
    command.replace(QStringLiteral("<dir>"), dir->path());
    name.replace(QStringLiteral("<dir>"), dir->path());
    // The 1,000 copies make 19,000 bytes, which become 29,000 when converted. Bash counts the
    // limit in units of 1,024 bytes, so 16 of them allow 16,384 and the output can't fit.
    writeFile(QStringLiteral("big.txt"), latin.repeated(1000));

    QProcess process;
    // An ignored signal stays ignored across exec, so the program sees a failing write instead of
    // being killed. The second "bash" becomes $0 of the script, which leaves "$@" holding just the
    // program and its file. Because of exec the program takes the shell's place, and QProcess sees
    // its status directly.
    process.start(QStringLiteral("bash"),
                  { QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 16; ") + command,
                    QStringLiteral("bash"), cli, path(QStringLiteral("big.txt")) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), message(name, "File too large"));
    QCOMPARE(process.exitCode(), 1);
}

void TestCli::endsQuietlyOnClosedPipe_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("isSignalled");

    QTest::newRow("SIGPIPE ends it") << QStringLiteral("exec \"$@\"") << true;
    // As Python's subprocess with restore_signals=False and many daemons
    // leave it: the write fails with EPIPE.
    QTest::newRow("SIGPIPE ignored") << QStringLiteral("trap '' PIPE; exec \"$@\"") << false;
}

// The program writes into a reader that leaves after ten bytes. Either way nothing may appear on
// standard error, since a user who pipes into head expects no complaint.
void TestCli::endsQuietlyOnClosedPipe()
{
    QFETCH(QString, command);
    QFETCH(bool, isSignalled);
    // About a million copies give some 30 MB of output, far more than a pipe holds, so the program
    // is still writing when the reader has gone.
    writeFile(QStringLiteral("big.txt"), latin.repeated(1 << 20));

    QProcess converter;
    QProcess head;
    // The connection has to be made before either process starts, because each is given its end of
    // the pipe at the start.
    converter.setStandardOutputProcess(&head);
    head.start(QStringLiteral("head"), { QStringLiteral("-c"), QStringLiteral("10") });
    converter.start(QStringLiteral("bash"),
                    { QStringLiteral("-c"), command, QStringLiteral("bash"), cli,
                      path(QStringLiteral("big.txt")) });
    QVERIFY(head.waitForFinished(30000));
    QVERIFY(converter.waitForFinished(30000));
    // Ten bytes are exactly the five two-byte letters of "Љубав", so the cut doesn't fall inside a
    // letter.
    QCOMPARE(head.readAllStandardOutput(), cyrillic.left(10));
    QCOMPARE(converter.readAllStandardError(), QByteArray());
    // QProcess reports an end by a signal as a crash, which is the usual end for a filter. With
    // the signal ignored the program has to notice the failed write itself and leave with status
    // 1, still without a message.
    if (isSignalled) {
        QCOMPARE(converter.exitStatus(), QProcess::CrashExit);
    } else {
        QCOMPARE(converter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(converter.exitCode(), 1);
    }
}

// An empty option means that none is passed. The contents column is what the file must hold
// afterwards; the row for the missing file returns before using it.
void TestCli::opensNameThatIsNoUtf8_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("read") << QString() << true << cyrillic << latin;
    QTest::newRow("replaced in place") << QStringLiteral("-i") << true << QByteArray() << cyrillic;
    QTest::newRow("missing, named as it is") << QString() << false << QByteArray() << QByteArray();
}

// A Windows-1250 name from an old archive, "članak.txt": the byte 0xE8 is
// no UTF-8. Qt's file API takes names as QString, so the bytes go through
// the shell, as a user's would.
void TestCli::opensNameThatIsNoUtf8()
{
    QFETCH(QString, option);
    QFETCH(bool, exists);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, contents);
    // The guard below is set up before the file is created, so it also removes the file when a
    // check further down fails and returns early. In the row without a file the unlink simply
    // fails.
    const QByteArray name = QFile::encodeName(dir->path()) + "/\xe8lanak.txt";
    // QTemporaryDir removes its files by their QString names, which cannot
    // name this one.
    const auto removeName = qScopeGuard([&name] { ::unlink(name.constData()); });
    if (exists) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, latin.constData(), std::size_t(latin.size())), ssize_t(latin.size()));
        ::close(fd);
    }
    QProcess process;
    // printf turns the octal escape \350 into the byte 0xE8, so that byte never has to pass
    // through a QString. The form ${2:+"$2"} leaves the option out altogether when it is empty; a
    // plain "$2" would hand the program an empty argument.
    process.start(
        QStringLiteral("bash"),
        { QStringLiteral("-c"),
          QStringLiteral("exec \"$1\" ${2:+\"$2\"} \"$(printf '%s/\\350lanak.txt' \"$3\")\""),
          QStringLiteral("bash"), cli, option, dir->path() });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), output);
    if (!exists) {
        // The name must come back byte for byte, with 0xE8 neither replaced nor escaped.
        QCOMPARE(process.readAllStandardError(),
                 "slovoplet-cli: " + name + ": No such file or directory\n");
        QCOMPARE(process.exitCode(), 1);
        return;
    }
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // The file is opened by its raw name with the system call and then handed to QFile as a
    // descriptor, which QFile closes again because of AutoCloseHandle.
    QFile file;
    const int fd = ::open(name.constData(), O_RDONLY);
    QVERIFY(fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(file.readAll(), contents);
}

// Standard input stays open while the first line is awaited, so the test passes only if the
// program writes what it has instead of waiting for the end of its input or for a full block.
void TestCli::convertsPipeDataAsItArrives()
{
    QProcess process;
    process.start(cli, QStringList());
    process.write("Lj\n");
    QByteArray output;
    // The macro evaluates its expression again and again, and each time it appends what has
    // arrived since. This way the check also holds if the two-byte letter and the line break come
    // in separate reads.
    QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()) == "Љ\n", 10000);
    // This text has no line break, so it must come out at the end of the input. The first line was
    // already read above, which leaves only this letter for the last comparison.
    process.write("Nj");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), QByteArray("Њ"));
}

// Owner may read and write, group may read: a combination a newly created file would hardly get by
// default, so it shows that the permissions were carried over to the converted file.
void TestCli::convertsInPlaceKeepingPermissions()
{
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path(QStringLiteral("latin.txt")), permissions));
    const Result result = run({ QStringLiteral("-i"), path(QStringLiteral("latin.txt")),
                                path(QStringLiteral("second.txt")) });
    QCOMPARE(result.error, QByteArray());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(QStringLiteral("latin.txt")), cyrillic);
    QCOMPARE(readFile(QStringLiteral("second.txt")), QByteArray("Џеп"));
    // QFile also reports the rights of the current user, in a group of bits of its own. The mask
    // 0x7077 drops those and keeps owner, group and others, the parts that were set above.
    QCOMPARE(QFile::permissions(path(QStringLiteral("latin.txt"))) & 0x7077, permissions);
    QCOMPARE(leftoverFiles({ QStringLiteral("latin.txt"), QStringLiteral("second.txt") }),
             QStringList());
}

void TestCli::keepsOriginalWhenFolderIsUnwritable()
{
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions entered = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The file itself may be written by anyone, so the failure can come only from the folder, in
    // which no new file can be created while it lacks write permission.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("latin.txt")),
                                  readable | QFile::WriteOwner | QFile::WriteOther));
    QVERIFY(QFile::setPermissions(dir->path(), readable | entered));
    const Result result
        = run({ QStringLiteral("-i"), path(QStringLiteral("latin.txt")) }, {}, true);
    // Write permission comes back before any result is checked. A failed check returns at once,
    // and the temporary folder could then not be emptied when it is deleted.
    QVERIFY(QFile::setPermissions(dir->path(), readable | entered | QFile::WriteOwner));
    // The reason is left open: message() with an empty reason, less its line break, gives just the
    // start of the line up to the file's name.
    QVERIFY2(result.error.startsWith(message(path(QStringLiteral("latin.txt")), "").chopped(1)),
             result.error.constData());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(readFile(QStringLiteral("latin.txt")), latin);
    QCOMPARE(leftoverFiles({ QStringLiteral("latin.txt"), QStringLiteral("second.txt") }),
             QStringList());
}

// A file size limit stands in for a full disk: writes fail part way through.
void TestCli::keepsOriginalOfInvalidDocument()
{
    // The invalid catalogue must keep its bytes while the valid one named after it is still
    // replaced, so each file succeeds or fails on its own.
    const QByteArray original = readFile(QStringLiteral("docs/bad.po"));
    const Result result = run({ QStringLiteral("-i"), path(QStringLiteral("docs/bad.po")),
                                path(QStringLiteral("docs/good.po")) });
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(result.error, message(path(QStringLiteral("docs/bad.po:2")), "unterminated string"));
    QCOMPARE(readFile(QStringLiteral("docs/bad.po")), original);
    QCOMPARE(readFile(QStringLiteral("docs/good.po")),
             QByteArray("msgid \"Open %s\"\nmsgstr \"Отвори %s\"\n"));
    // The subfolder is listed directly because leftoverFiles() looks only at the top one. Any
    // temporary file left beside the catalogues would show up as an additional name.
    QCOMPARE(QDir(path(QStringLiteral("docs"))).entryList(QDir::Files | QDir::Hidden),
             QStringList({ QStringLiteral("bad.po"), QStringLiteral("good.po") }));
}

// A limit of 16,384 bytes on written files plays the full disk: the converted text needs 29,000,
// so writing breaks off part way. The message must name the file the user gave, and its 19,000
// original bytes must still be there.
void TestCli::keepsOriginalWhenDiskIsFull()
{
    const QByteArray original = latin.repeated(1000);
    writeFile(QStringLiteral("big.txt"), original);
    QProcess process;
    process.start(QStringLiteral("bash"),
                  { QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 16; exec \"$@\""),
                    QStringLiteral("bash"), cli, QStringLiteral("-i"),
                    path(QStringLiteral("big.txt")) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(process.readAllStandardError(),
             message(path(QStringLiteral("big.txt")), "File too large"));
    QCOMPARE(readFile(QStringLiteral("big.txt")), original);
    QCOMPARE(leftoverFiles({ QStringLiteral("latin.txt"), QStringLiteral("second.txt"),
                             QStringLiteral("big.txt") }),
             QStringList());
}

// Whenever the signal lands, the file is either as it was or wholly converted,
// and no temporary file stays behind.
void TestCli::keepsOriginalWhenInterrupted()
{
    // The size, 128 MiB, makes the conversion last long enough to be caught in the middle. Every a
    // becomes a two-byte letter, so a complete result is 256 MiB.
    const QByteArray original = QByteArray(128 << 20, 'a');
    const QStringList kept{ QStringLiteral("latin.txt"), QStringLiteral("second.txt"),
                            QStringLiteral("big.txt") };
    writeFile(QStringLiteral("big.txt"), original);
    QProcess process;
    process.start(cli, { QStringLiteral("-i"), path(QStringLiteral("big.txt")) });
    QVERIFY(process.waitForStarted());
    // Aimed at the middle of the run: once the first converted block is
    // written (the temporary file may have no name to look for).
    QElapsedTimer waited;
    waited.start();
    // The wait goes on only while the count is exactly 0. A count that can't be read is -1 and
    // ends it too, so a process that has already gone doesn't hold the test up, and ten seconds
    // are the limit in any case.
    while (writtenBytes(process.processId()) == 0 && waited.elapsed() < 10000)
        QThread::usleep(100);
    ::kill(pid_t(process.processId()), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    const QByteArray result = readFile(QStringLiteral("big.txt"));
    QVERIFY(result == original || result == QByteArray("а").repeated(128 << 20));
    // An unchanged file is right only if the signal really ended the program. When the file was
    // converted, the signal may have come before or after the end, so nothing is asked about the
    // status.
    if (result == original)
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(leftoverFiles(kept), QStringList());
}

// The second row opens three elements per step, 24,000 in all, and its table parts follow nesting
// rules that plain div elements don't have.
void TestCli::convertsDeepPagesInBoundedMemory_data()
{
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("depth");

    QTest::newRow("100,000 nested div") << QByteArray("<div>") << 100000;
    QTest::newRow("8,000 nested table, row and cell") << QByteArray("<table><tr><td>") << 8000;
}

// Pages nested far deeper than any real one and never closed: the parser's
// repairs, each of which it could record with a copy of the open elements,
// cost no memory beyond the tree, measured above the program's at rest.
void TestCli::convertsDeepPagesInBoundedMemory()
{
    QFETCH(QByteArray, opening);
    QFETCH(int, depth);
    writeFile(QStringLiteral("rest.html"), "<p>ljubav</p>");
    writeFile(QStringLiteral("deep.html"), opening.repeated(depth) + "ljubav");

    // The small page gives the memory the program needs in any case, so the later limit applies to
    // what the deep page adds, whatever the libraries take at the start.
    const MeasuredRun rest = runMeasured(cli, { path(QStringLiteral("rest.html")) }, 256);
    const MeasuredRun deep
        = runMeasured(cli,
                      { QStringLiteral("-o"), path(QStringLiteral("deep-cyr.html")),
                        path(QStringLiteral("deep.html")) },
                      256);
    QCOMPARE(rest.exitCode, 0);
    QCOMPARE(deep.exitCode, 0);
    // Only the text changes: no closing tags are added for the elements left open.
    QCOMPARE(readFile(QStringLiteral("deep-cyr.html")), opening.repeated(depth) + "љубав");
    // The peaks are in kilobytes, and 256 shifted left by ten is 262,144 of them, or 256 MB. With
    // a copy of the open elements for each of 100,000 levels, about five billion entries would be
    // kept, far beyond that.
    const qint64 aboveRest = deep.peakKilobytes - rest.peakKilobytes;
    if (measuresMemory)
        QVERIFY2(aboveRest < qint64(256) << 10, qPrintable(QStringLiteral("%1 KB").arg(aboveRest)));
}

namespace {

// The byte order mark in UTF-8, which the subtitle rows expect in front of their converted text.
const QByteArray utf8Mark("\xEF\xBB\xBF");

// Gives the text in another encoding. IgnoreHeader keeps the encoder from writing a byte order
// mark of its own, so the rows can put one in front where they want it. The encoding must be one
// that QTextCodec knows, as the codec is used without a check for null.
QByteArray encoded(const char *encoding, const char *utf8)
{
    // makeEncoder() hands its object over to the caller, hence the owning pointer.
    const std::unique_ptr<QTextEncoder> encoder(
        QTextCodec::codecForName(encoding)->makeEncoder(QTextCodec::IgnoreHeader));
    return encoder->fromUnicode(QString::fromUtf8(utf8));
}

// The arguments with FILE for the file's path.
QStringList withPath(QStringList arguments, const QString &path)
{
    // The list was passed by value, so the fetched row stays as it is.
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    return arguments;
}

} // namespace

void TestCli::convertsEncodings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    const QStringList file{ QStringLiteral("FILE") };

    QTest::newRow("srt by its extension, in windows-1250")
        << file << QStringLiteral("film.srt")
        << encoded("windows-1250",
                   "1\n00:00:01,000 --> 00:00:02,000\nŠta radiš ovde? Čekam te "
                   "već satima. Žao mi je, Đorđe.\n")
        << utf8Mark
            + "1\n00:00:01,000 --> 00:00:02,000\nШта радиш овде? Чекам те већ сатима. Жао ми "
              "је, Ђорђе.\n";
    // The byte 0xE6 is ć in windows-1250, and one short word gives little to guess an encoding
    // from. The option settles it.
    QTest::newRow("-e overrides a wrong guess")
        << QStringList{ QStringLiteral("-e"), QStringLiteral("windows-1250"),
                        QStringLiteral("FILE") }
        << QStringLiteral("film.srt")
        << QByteArray("Ku\xE6"
                      "a\n")
        << utf8Mark + "Кућа\n";
    // The byte 0xB9 is š in ISO 8859-2 but ą in windows-1250, so the result shows which of the two
    // was used. The page's own declaration is rewritten to utf-8, to match the bytes that come
    // out.
    QTest::newRow("-e overrides the meta")
        << QStringList{ QStringLiteral("--encoding=iso-8859-2"), QStringLiteral("FILE") }
        << QStringLiteral("page.html") << QByteArray("<meta charset=windows-1250><p>\xB9ta")
        << QByteArray("<meta charset=utf-8><p>шта");
    // The name ends in .txt, so the format comes from -f alone. Of the Dialogue line only the text
    // after the ninth comma is converted; the fields before it, "a" and "b" among them, stay
    // Latin.
    QTest::newRow("-f ass in windows-1250")
        << QStringList{ QStringLiteral("-f"), QStringLiteral("ass"), QStringLiteral("FILE") }
        << QStringLiteral("film.txt")
        << encoded("windows-1250",
                   "[Events]\nDialogue: 0,a,b,S,N,0,0,0,,Šta radiš ovde? Čekam te "
                   "već satima. Žao mi je, Đorđe.\n")
        << utf8Mark
            + "[Events]\nDialogue: 0,a,b,S,N,0,0,0,,Шта радиш овде? Чекам те већ сатима. Жао ми "
              "је, Ђорђе.\n";
    QTest::newRow("output in windows-1251")
        << QStringList{ QStringLiteral("--output-encoding=windows-1251"), QStringLiteral("FILE") }
        << QStringLiteral("text.txt") << QByteArray("Ljubav i nježnost\n")
        << encoded("windows-1251", "Љубав и њежност\n");
    // The input has no mark, yet the output begins with FF FE, which tells a reader the byte
    // order.
    QTest::newRow("output in UTF-16 with its mark")
        << QStringList{ QStringLiteral("--output-encoding=utf-16le"), QStringLiteral("FILE") }
        << QStringLiteral("text.txt") << QByteArray("Ljubav\n")
        << "\xFF\xFE" + encoded("UTF-16LE", "Љубав\n");
    // Without --output-encoding a UTF-16 file stays UTF-16, with its mark and its line endings.
    // The domain name is kept Latin because of -k.
    QTest::newRow("UTF-16 LE text file with -k")
        << QStringList{ QStringLiteral("-k"), QStringLiteral("FILE") } << QStringLiteral("text.txt")
        << "\xFF\xFE" + encoded("UTF-16LE", "Ljubav na ljubav.rs\r\n")
        << "\xFF\xFE" + encoded("UTF-16LE", "Љубав на ljubav.rs\r\n");
    QTest::newRow("-e utf-16 on a file with the mark keeps UTF-16")
        << QStringList{ QStringLiteral("-e"), QStringLiteral("utf-16"), QStringLiteral("FILE") }
        << QStringLiteral("text.txt") << "\xFF\xFE" + encoded("UTF-16LE", "Ljubav\n")
        << "\xFF\xFE" + encoded("UTF-16LE", "Љубав\n");
    QTest::newRow("UTF-16 BE text file without -k")
        << file << QStringLiteral("text.txt") << "\xFE\xFF" + encoded("UTF-16BE", "Ljubav\n")
        << "\xFE\xFF" + encoded("UTF-16BE", "Љубав\n");
    // Plain text without -k is not decoded: letters in ASCII are converted, and the byte 0xE6
    // passes through unchanged although the result is then no valid UTF-8.
    QTest::newRow("windows-1250 text without -k: the bytes as they stand")
        << file << QStringLiteral("text.txt")
        << QByteArray("Ku\xE6"
                      "a\n")
        << QByteArray("Ку\xE6"
                      "а\n");
}

void TestCli::convertsEncodings()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    writeFile(name, input);

    const Result result = run(withPath(arguments, path(name)));
    QCOMPARE(result.error, QByteArray());
    QCOMPARE(result.output, expected);
    QCOMPARE(result.exitCode, 0);
}

// The reason column starts with the position, as in ":2: ...", because it is put directly behind
// the file's path.
void TestCli::reportsEncodingErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<int>("exitCode");
    const QStringList file{ QStringLiteral("FILE") };

    // windows-1250 assigns no character to 0x98, so the page contradicts the encoding it declares
    // itself. It is refused at the line of that byte instead of getting a replacement character.
    QTest::newRow("a byte with no character in windows-1250")
        << file << QStringLiteral("page.html")
        << QByteArray("<meta charset=\"windows-1250\">\n<p>a\x98"
                      "b</p>\n")
        << QByteArray(":2: not valid windows-1250") << 1;
    QTest::newRow("the same, in place: the original stays")
        << QStringList{ QStringLiteral("-i"), QStringLiteral("FILE") }
        << QStringLiteral("page.html")
        << QByteArray("<meta charset=\"windows-1250\">\n<p>a\x98"
                      "b</p>\n")
        << QByteArray(":2: not valid windows-1250") << 1;
    QTest::newRow("a letter windows-1251 cannot hold")
        << QStringList{ QStringLiteral("-l"), QStringLiteral("--output-encoding=windows-1251"),
                        QStringLiteral("FILE") }
        << QStringLiteral("text.txt") << QByteArray("Љубав\nи жена\n")
        << QByteArray(":2:3: U+017E ž cannot be written in windows-1251") << 1;
    QTest::newRow("vtt that is not UTF-8")
        << file << QStringLiteral("film.vtt")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n\x9A\x61\n")
        << QByteArray(":4: not valid UTF-8") << 1;
    QTest::newRow("a PO catalogue in an encoding nobody knows")
        << file << QStringLiteral("sr.po")
        << QByteArray("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=bogus-9\\n\"\n")
        << QByteArray(":3: unknown encoding bogus-9; give the encoding with -e") << 1;
    // The reason is empty because the test recognises this row by its status 2 and expects the
    // usage message in place of one about the file.
    QTest::newRow("unknown -e") << QStringList{ QStringLiteral("-e"), QStringLiteral("bogus-9"),
                                                QStringLiteral("FILE") }
                                << QStringLiteral("text.txt") << QByteArray("da\n") << QByteArray()
                                << 2;
}

// Nothing is written, and the file stays as it was.
void TestCli::reportsEncodingErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, reason);
    QFETCH(int, exitCode);
    writeFile(name, input);

    const Result result = run(withPath(arguments, path(name)));
    // Status 2 means that the encoding named on the command line was refused before any file
    // mattered, so no path appears. In the other rows the path and the row's reason are joined
    // with no separator between them.
    const QByteArray expected = exitCode == 2
        ? usage("unknown encoding 'bogus-9'")
        : "slovoplet-cli: " + QFile::encodeName(path(name)) + reason + '\n';
    QCOMPARE(result.error, expected);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(result.exitCode, exitCode);
    // This holds for the in-place row as well: the bytes are the original ones, and no
    // half-written temporary file lies beside them.
    QCOMPARE(readFile(name), input);
    QCOMPARE(leftoverFiles({ name, QStringLiteral("latin.txt"), QStringLiteral("second.txt") }),
             QStringList());
}

// Runs the tests with a QCoreApplication, which needs no display. The moc output is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
