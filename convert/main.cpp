// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversionprogram.h"
#include "fileconversion.h"
#include "translation.h"

#include <QApplication>
#include <QCommandLineParser>

// Starts slovoplet-convert and turns its command line into one call of convertSelection(), whose
// result is the exit status. The application object comes first, then the Serbian catalogue, then
// the parser, as each needs the one before it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("slovoplet-convert"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SLOVOPLET_VERSION));
    // The catalogue has to be in place before the translate() calls below, which look their texts
    // up at once.
    installSerbianTranslation();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main",
        "Converts each FILE into a copy beside it in the Cyrillic script, named\n"
        "'name (ћирилица).ext', or with --to-latin in the Latin script, named\n"
        "'name (latinica).ext'; nothing that exists is replaced. The formats are\n"
        "those of slovoplet-cli. Made for file managers: instances started\n"
        "together show one dialog. Exit status: 0 when every file was converted,\n"
        "1 otherwise, 2 for a wrong command line."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption toLatinOption(
        { QStringLiteral("l"), QStringLiteral("to-latin") },
        QCoreApplication::translate("main", "Convert from the Cyrillic to the Latin script."));
    parser.addOption(toLatinOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "The files to convert."),
                                 QStringLiteral("FILE..."));
    parser.process(app);
    // showHelp() ends the process with exitUsage, so convertSelection() gets at least one path.
    if (parser.positionalArguments().isEmpty())
        parser.showHelp(exitUsage);

    // Without --to-latin the direction is to Cyrillic; the paths go on in the order they were
    // given.
    return convertSelection(parser.positionalArguments(),
                            parser.isSet(toLatinOption) ? Documents::Direction::CyrillicToLatin
                                                        : Documents::Direction::LatinToCyrillic);
}
