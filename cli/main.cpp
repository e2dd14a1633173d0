// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileconversion.h"
#include "filenamecodec.h"
#include "platform.h"
#include "wordlist.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Turns the command line into one ConversionJob and passes it to convertFiles, whose result is the
// exit status. Options are declared, parsed and checked first, and a mistake in them leaves
// through usageError with exitUsage before anything is converted. Help and version go through
// writeOutput instead and end the program early. The order at the start matters: the file name
// codec has to be in place before QCoreApplication decodes the arguments, and the kept words have
// to be set before the conversion starts.
int usageError(const QString &message)
{
    Platform::writeError(QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                             .arg(QCoreApplication::applicationName(), message));
    return exitUsage;
}

int writeOutput(const QString &text)
{
    // Encodes with the locale's codec, which is FileNameCodec on a UTF-8 system. The lengths below
    // are those of the bytes, not of the text: a Cyrillic letter is one QChar but two bytes in
    // UTF-8.
    const QByteArray bytes = text.toLocal8Bit();
    // fwrite may only fill the buffer, so a full disk can show itself first at fflush; both have
    // to succeed for exitSuccess.
    const bool isWritten = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout)
            == std::size_t(bytes.size())
        && std::fflush(stdout) == 0;
    return isWritten ? exitSuccess : exitFailure;
}

// The lists of --keep-words as one; false, with the reason in `error`, for
// a file that cannot be read.
bool readKeptWords(const QStringList &fileNames, Documents::WordList &words, QString &error)
{
    // Stops at the first file that fails, with the lists before it already in `words`; main then
    // returns without using them. With no file names it succeeds and adds nothing.
    for (const QString &fileName : fileNames) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QCoreApplication::translate("main", "cannot read the word list '%1': %2")
                        .arg(fileName, file.errorString());
            return false;
        }
        const QByteArray text = file.readAll();
        // readAll has no failure value of its own: after a read error it returns what it got,
        // perhaps nothing. Without this check, half a list would pass for a whole one.
        if (file.error() != QFileDevice::NoError) {
            error = QCoreApplication::translate("main", "cannot read the word list '%1': %2")
                        .arg(fileName, file.errorString());
            return false;
        }
        words.addLines(text);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the arguments are decoded: every file name cat opens opens here.
    FileNameCodec::installForUtf8Locale();
    Platform::makeStandardStreamsBinary();
    // Has to exist before QCoreApplication::arguments() is called below.
    QCoreApplication app(argc, argv);
    // usageError puts this name into its messages, and --version prints it, so it is set before
    // parsing.
    QCoreApplication::setApplicationName(QStringLiteral("slovoplet-cli"));
    // QStringLiteral accepts only a string literal, so the build has to define the macro with its
    // quotes.
    QCoreApplication::setApplicationVersion(QStringLiteral(SLOVOPLET_VERSION));

    QCommandLineParser parser;
    // The formats and extensions in this text are written by hand, while the help of --format
    // takes its names from Documents::formatNames(). A format added there appears in that option
    // by itself but has to be added here as well.
    parser.setApplicationDescription(QCoreApplication::translate(
        "main",
        "Converts Serbian text from the Latin to the Cyrillic script, or back, in UTF-8.\n"
        "With no FILE, or when FILE is -, reads standard input.\n"
        "Each FILE's format comes from its extension (.po .pot, .html .htm,\n"
        ".xhtml .xml .svg .page .ts .xlf .xliff, .srt, .vtt, .ass .ssa, .sub, .md\n"
        ".markdown, .tex .ltx, .docx, .xlsx .xlsm .xltx, .pptx .pptm .potx, .odt,\n"
        ".ods .ots, .odp .otp, .epub; text for any other) unless --format says it.\n"
        "An office document or an e-book comes out whole, into --output, in place\n"
        "or onto standard output when that is not a terminal.\n"
        "In a document only what a reader reads is converted; URLs, host names,\n"
        "paths, file names, options, format directives, markup and words with q,\n"
        "w, x or y stay as they are, and so do the words of the lists\n"
        "--keep-words gives (brand names, products: Facebook, Office 365), in\n"
        "every format and in text with -k; a case ending after a hyphen converts\n"
        "(Facebook-у). Input in another encoding than UTF-8 is decoded as the\n"
        "format's readers decode it (a byte order mark, an html <meta>, the XML\n"
        "declaration, a catalogue's charset, uchardet for subtitles and for text\n"
        "with -k) and comes out in UTF-8, or as UTF-16 when it had UTF-16's mark.\n"
        "A binary file (an old Word document, a PDF, a picture...) is refused\n"
        "with what it is, unless -f text reads its bytes as they stand.\n"
        "\n"
        "Formats:\n"
        "  text             every letter; with -k, what must stay Latin stays\n"
        "  po               the msgstr strings; the header's Language switches\n"
        "  html             text and the attributes people read; scripts, styles\n"
        "                   and code stay; lang switches (sr-Latn, sr-Cyrl)\n"
        "  xml              text and CDATA; markup stays byte for byte; the root\n"
        "                   names the vocabulary: XHTML (as html), SVG, Mallard\n"
        "                   help, DocBook, Qt Linguist (TS), XLIFF, Android strings\n"
        "                   (resources), where only what people read converts;\n"
        "                   its:translate=\"no\" keeps an element in any of them\n"
        "  srt, vtt         cue text; numbers, timings and settings stay\n"
        "  ass              the text of Dialogue lines, overrides and \\N kept\n"
        "  sub              MicroDVD: the text after the frames, {y:i} codes kept\n"
        "  md               Markdown: text, link text and titles; code, link\n"
        "                   destinations, math and front matter stay\n"
        "  tex              LaTeX: the body and the arguments people read; labels,\n"
        "                   keys, files, math and verbatim stay; babel and\n"
        "                   polyglossia switch, T1 gains T2A (said on standard\n"
        "                   error)\n"
        "  docx, odt, epub  a document or an e-book converted whole: its text,\n"
        "                   notes and title, and the languages it declares;\n"
        "                   links, fields, names, pictures stay\n"
        "  xlsx, ods        a workbook converted whole: its cells' text, comments,\n"
        "                   charts, headers; formulas, values, sheet names stay,\n"
        "                   and each formula comparing Latin text is a warning\n"
        "  pptx, odp        a presentation converted whole: slides, notes,\n"
        "                   masters, comments, charts; fields and names stay\n"
        "\n"
        "Exit status: 0 when every file was converted; 1 when a file could not be\n"
        "read, was not a document of its format, or the output could not be\n"
        "written; 2 for a wrong command line. A closed pipe ends it quietly.\n"
        "\n"
        "Examples:\n"
        "  slovoplet-cli book.txt > book-cyr.txt\n"
        "  slovoplet-cli -i po/sr.po\n"
        "  slovoplet-cli -o teza-cyr.docx teza.docx\n"
        "  slovoplet-cli -o teza-cyr.tex teza.tex\n"
        "  slovoplet-cli -l -f html < index.html > index-latin.html\n"
        "  slovoplet-cli -k -w brands.txt notes.txt"));
    // addHelpOption and addVersionOption register their options themselves, which is why the two
    // are absent from the addOption calls below.
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // The last string, the name of the value, makes an option take a value; an option declared
    // without it, such as --in-place, is a plain flag.
    const QCommandLineOption outputOption(
        { QStringLiteral("o"), QStringLiteral("output") },
        QCoreApplication::translate("main", "Write to <file> instead of standard output."),
        QCoreApplication::translate("main", "file"));
    const QCommandLineOption inPlaceOption(
        { QStringLiteral("i"), QStringLiteral("in-place") },
        QCoreApplication::translate("main", "Replace each FILE with its conversion."));
    const QCommandLineOption formatOption(
        { QStringLiteral("f"), QStringLiteral("format") },
        QCoreApplication::translate("main", "Read every FILE as <format>: %1.")
            .arg(Documents::formatNames().join(QStringLiteral(", "))),
        QCoreApplication::translate("main", "format"));
    const QCommandLineOption keepLatinOption(
        { QStringLiteral("k"), QStringLiteral("keep-latin") },
        QCoreApplication::translate(
            "main", "In text, leave alone what must stay Latin (always on in the other formats)."));
    const QCommandLineOption encodingOption(
        { QStringLiteral("e"), QStringLiteral("encoding") },
        QCoreApplication::translate(
            "main", "The input's encoding (windows-1250, iso-8859-2, windows-1251, utf-16, ...)."),
        QCoreApplication::translate("main", "encoding"));
    const QCommandLineOption outputEncodingOption(
        QStringLiteral("output-encoding"),
        QCoreApplication::translate("main", "The output's encoding (UTF-8 unless given)."),
        QCoreApplication::translate("main", "encoding"));
    const QCommandLineOption keepWordsOption(
        { QStringLiteral("w"), QStringLiteral("keep-words") },
        QCoreApplication::translate(
            "main", "Words and phrases that stay Latin, one a line (# starts a comment)."),
        QCoreApplication::translate("main", "file"));
    const QCommandLineOption toLatinOption(
        { QStringLiteral("l"), QStringLiteral("to-latin") },
        QCoreApplication::translate("main", "Convert from the Cyrillic to the Latin script."));
    // An option missing from these calls is refused by parse() as unknown. The help lists the
    // options in this order.
    parser.addOption(outputOption);
    parser.addOption(inPlaceOption);
    parser.addOption(formatOption);
    parser.addOption(keepLatinOption);
    parser.addOption(encodingOption);
    parser.addOption(outputEncodingOption);
    parser.addOption(keepWordsOption);
    parser.addOption(toLatinOption);
    // This only describes FILE in the help; the parser does not check how many are given. No FILE
    // at all is dealt with after parsing.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "The files to convert."),
                                 QStringLiteral("[FILE]..."));

    // parse() only reports a mistake, where process() would print it and exit by itself. Returning
    // through usageError keeps the message's form and the exit status in this program's hands.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    // Written here rather than by the parser, which on Windows shows them in
    // a message box when there is no console window: a console program
    // writes them to standard output.
    if (parser.isSet(helpOption))
        return writeOutput(parser.helpText());
    // Tested after help, so a command line with both options prints the help alone.
    if (parser.isSet(versionOption))
        return writeOutput(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                         QCoreApplication::applicationVersion()));

    ConversionJob job;
    job.output = parser.value(outputOption);
    job.inPlace = parser.isSet(inPlaceOption);
    job.keepsLatin = parser.isSet(keepLatinOption);
    // Without --to-latin the direction keeps the default of ConversionJob.
    if (parser.isSet(toLatinOption))
        job.direction = Documents::Direction::CyrillicToLatin;
    // Stays empty without --format, and resolveInput receives it that way, so the absence of a
    // format is distinct from every named one.
    std::optional<Documents::Format> format;
    if (parser.isSet(formatOption)) {
        format = Documents::formatNamed(parser.value(formatOption));
        if (!format)
            return usageError(QCoreApplication::translate("main", "unknown format '%1' (%2)")
                                  .arg(parser.value(formatOption),
                                       Documents::formatNames().join(QStringLiteral(", "))));
    }
    // isSet comes first because value() of an option not given is an empty string, which should
    // not be reported as an unknown encoding. An empty name given on purpose is still checked.
    for (const QCommandLineOption &option : { encodingOption, outputEncodingOption }) {
        const QString name = parser.value(option);
        if (parser.isSet(option) && !Documents::isKnownEncoding(name.toLatin1()))
            return usageError(
                QCoreApplication::translate("main", "unknown encoding '%1'").arg(name));
    }
    // Converted by toLatin1 just as in the check above, so the name used is the name that was
    // tested. An option not given leaves its field empty.
    job.encodings.input = parser.value(encodingOption).toLatin1();
    job.encodings.output = parser.value(outputEncodingOption).toLatin1();
    Documents::WordList keptWords;
    QString keptWordsError;
    // values() returns an entry for each time the option is given, so -w a.txt -w b.txt reads both
    // files into one list. An unreadable list counts as a wrong command line, status exitUsage,
    // not as a failed conversion.
    if (!readKeptWords(parser.values(keepWordsOption), keptWords, keptWordsError))
        return usageError(keptWordsError);
    // The words travel outside the job, so they have to be set before convertFiles runs.
    Documents::setUserWords(keptWords);
    const QStringList names = parser.positionalArguments();
    // Asks isSet rather than whether job.output is empty, so that -i -o "" is also refused as a
    // contradiction.
    if (job.inPlace && parser.isSet(outputOption))
        return usageError(
            QCoreApplication::translate("main", "--in-place and --output exclude each other"));
    // Has to come before an empty list is replaced by "-" below: without a FILE the input is
    // standard input, which has no file to replace.
    if (job.inPlace && names.isEmpty())
        return usageError(QCoreApplication::translate("main", "--in-place needs a FILE"));
    // Looks through the whole list, so -i a.txt - is refused before a.txt is touched.
    if (job.inPlace && names.contains(QStringLiteral("-")))
        return usageError(
            QCoreApplication::translate("main", "standard input cannot be replaced in place"));
    // From here on an empty job.output means standard output. An explicit empty name, as from an
    // unset shell variable in -o "$OUT", would otherwise send the result there unnoticed.
    if (parser.isSet(outputOption) && job.output.isEmpty())
        return usageError(QCoreApplication::translate("main", "--output needs a file name"));
    // No FILE becomes the single input "-". The inputs keep the order of the command line.
    for (const QString &name : names.isEmpty() ? QStringList{ QStringLiteral("-") } : names)
        job.inputs.append(resolveInput(name, format));
    // Comes after the loop because it looks at the resolved inputs. In-place jobs skip it, since
    // there each file is its own output; otherwise the inputs share a single output, which cannot
    // hold a container together with anything else.
    if (!job.inPlace && hasContainer(job)) {
        if (job.inputs.size() > 1)
            return usageError(QCoreApplication::translate(
                "main",
                "an office document or an e-book needs an output of its own: give one FILE, "
                "or --in-place"));
        // Only a terminal is refused: with standard output redirected to a file or a pipe, the
        // document is written there without --output.
        if (job.output.isEmpty() && Platform::isTerminal(Platform::standardOutput))
            return usageError(QCoreApplication::translate(
                "main",
                "an office document or an e-book is not written to a terminal: redirect "
                "standard output, or give --output or --in-place"));
    }

    return convertFiles(job);
}
