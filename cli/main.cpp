// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fileconversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

int usageError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(message),
                 qPrintable(QCoreApplication::applicationName()));
    return exitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("slovoplet-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SLOVOPLET_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "main",
        "Converts Serbian text from the Latin to the Cyrillic script, in UTF-8.\n"
        "With no FILE, or when FILE is -, reads standard input."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption outputOption(
        { QStringLiteral("o"), QStringLiteral("output") },
        QCoreApplication::translate("main", "Write to <file> instead of standard output."),
        QCoreApplication::translate("main", "file"));
    const QCommandLineOption inPlaceOption(
        { QStringLiteral("i"), QStringLiteral("in-place") },
        QCoreApplication::translate("main", "Replace each FILE with its conversion."));
    parser.addOption(outputOption);
    parser.addOption(inPlaceOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "The files to convert."),
                                 QStringLiteral("[FILE]..."));

    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(helpOption))
        parser.showHelp(exitSuccess);
    if (parser.isSet(versionOption))
        parser.showVersion();

    ConversionJob job;
    job.inputs = parser.positionalArguments();
    job.output = parser.value(outputOption);
    job.inPlace = parser.isSet(inPlaceOption);
    if (job.inPlace && parser.isSet(outputOption))
        return usageError(
            QCoreApplication::translate("main", "--in-place and --output exclude each other"));
    if (job.inPlace && job.inputs.isEmpty())
        return usageError(QCoreApplication::translate("main", "--in-place needs a FILE"));
    if (job.inPlace && job.inputs.contains(QStringLiteral("-")))
        return usageError(
            QCoreApplication::translate("main", "standard input cannot be replaced in place"));
    if (parser.isSet(outputOption) && job.output.isEmpty())
        return usageError(QCoreApplication::translate("main", "--output needs a file name"));

    return convertFiles(job);
}
