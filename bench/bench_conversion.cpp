// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion and the Convert click beside what they cannot beat: copying
// the text, and what the two text boxes cost by themselves; and beside the
// pass of the previous release. At the end the figures are set side by side
// as ratios of the same run, since absolute times on a shared machine say
// little.
//
// A conversion and the copy it is compared with run in the same memory
// regime, both warm (large buffers come back from the heap that the previous
// iteration freed) and both fresh (every large buffer is a new mapping whose
// pages the kernel has to fault in and clear).
//
// The sample text repeats one paragraph, which a branch predictor learns;
// with SLOVOPLET_REAL_TEXT naming a file of real text (bench/real-text.sh
// makes one), the conversions run on it too, and with SLOVOPLET_TEXT_KINDS
// naming a folder of other kinds of text (bench/text-kinds.sh), on each of
// them. The paragraph's words drawn at random, the same letters without the
// repetition, show what the predictor's learning is worth to the scalar
// pass. Each vector level runs beside the scalar pass, on every text and in
// both passes, UTF-16 and UTF-8.
#include "cyrillictolatin.h"
#include "latintocyrillic.h"
#include "mainwindow.h"
#include "previouspass.h"
#include "referencetransliteration.h"
#include "sampletext.h"
#include "utf8transliterator.h"
#include "vectorlevel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t thousand = 1'000;
constexpr std::int64_t million = 1'000'000;

enum class Memory { Warm, Fresh };

// glibc serves blocks above M_MMAP_THRESHOLD from new mappings and gives the
// heap's free top back above M_TRIM_THRESHOLD. 32 MiB is the highest
// threshold it takes, so the warm regime holds up to 10 million units.
void useMemory(Memory memory)
{
    constexpr int kibibyte = 1024;
    const int threshold = memory == Memory::Warm ? 32 * kibibyte * kibibyte : 128 * kibibyte;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, memory == Memory::Warm ? 512 * kibibyte * kibibyte : threshold);
}

const char *memoryName(Memory memory)
{
    return memory == Memory::Warm ? "warm" : "fresh";
}

// A text that the levels are set on: the sample's repeated paragraph or its
// words drawn at random, the real text of SLOVOPLET_REAL_TEXT, or one of the
// kinds of text in the folder SLOVOPLET_TEXT_KINDS (bench/text-kinds.sh makes
// them), by the name that its benchmarks carry.
struct TextKind
{
    std::string name;
    QString file;
    bool wordsDrawn = false;
};

// "pair-letters.txt" as "PairLettersText".
std::string kindName(const QString &fileName)
{
    std::string name;
    bool capital = true;
    for (QChar c : QFileInfo(fileName).completeBaseName()) {
        if (c == QLatin1Char('-')) {
            capital = true;
            continue;
        }
        name += char(capital ? c.toUpper().toLatin1() : c.toLatin1());
        capital = false;
    }
    return name + "Text";
}

const std::vector<TextKind> &textKinds()
{
    static const std::vector<TextKind> kinds = [] {
        std::vector<TextKind> found{ { "Text", QString() }, { "DrawnWordsText", QString(), true } };
        if (!qEnvironmentVariableIsEmpty("SLOVOPLET_REAL_TEXT"))
            found.push_back({ "RealText", qEnvironmentVariable("SLOVOPLET_REAL_TEXT") });
        const QDir folder(qEnvironmentVariable("SLOVOPLET_TEXT_KINDS"));
        if (!qEnvironmentVariableIsEmpty("SLOVOPLET_TEXT_KINDS")) {
            for (const QString &file : folder.entryList({ QStringLiteral("*.txt") }, QDir::Files))
                found.push_back({ kindName(file), folder.filePath(file) });
        }
        return found;
    }();
    return kinds;
}

// The file's first `length` units, read over again if it is shorter.
QString fileText(const QString &fileName, int length)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(fileName));
        std::exit(1);
    }
    const QString whole = QString::fromUtf8(file.readAll());
    QString text;
    while (text.size() < length)
        text += whole.left(length - text.size());
    return text;
}

// The words of the sample's paragraph drawn at random, with their
// punctuation and line breaks, `length` units of them. The sample is cut
// after a few paragraphs, so its last word is left out.
QString drawnWords(int length)
{
    QStringList words
        = Reference::serbianLatinText(1000).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeLast();
    QRandomGenerator random(0x3a11);
    QString text;
    text.reserve(length + 64);
    while (text.size() < length)
        text += words.at(int(random.bounded(quint32(words.size())))) + QLatin1Char(' ');
    text.truncate(length);
    return text;
}

const QString &sample(int length, const TextKind &kind = textKinds().front())
{
    static std::map<std::pair<int, std::string>, QString> texts;
    auto it = texts.find({ length, kind.name });
    if (it == texts.end()) {
        QString text = kind.wordsDrawn ? drawnWords(length)
            : kind.file.isEmpty()      ? Reference::serbianLatinText(length)
                                       : fileText(kind.file, length);
        it = texts.emplace(std::make_pair(length, kind.name), std::move(text)).first;
    }
    return it->second;
}

void countBytes(benchmark::State &state)
{
    state.SetBytesProcessed(state.iterations() * state.range(0) * qint64(sizeof(QChar)));
}

// Runs `work` on the sample text of the benchmark's length in the given
// memory regime, keeping each result alive until the next. In the warm
// regime two untimed runs first leave a freed buffer of the result's size in
// the heap.
template<typename Work>
void measureOnSample(benchmark::State &state, Work work, Memory memory,
                     const TextKind &kind = textKinds().front())
{
    useMemory(memory);
    const QString &text = sample(int(state.range(0)), kind);
    if (memory == Memory::Warm) {
        for (int warmUp = 0; warmUp < 2; ++warmUp)
            benchmark::DoNotOptimize(work(text).data());
    }
    for (auto _ : state) {
        QString result = work(text);
        benchmark::DoNotOptimize(result.data());
    }
    countBytes(state);
}

QString copyText(const QString &text)
{
    return QString(text.constData(), text.size());
}

using Conversion = QString (*)(const QString &);

// The sample in Cyrillic, for the conversion back to Latin: the same text.
QString convertBack(const QString &latin)
{
    static std::map<const QChar *, QString> cyrillic;
    auto it = cyrillic.find(latin.constData());
    if (it == cyrillic.end())
        it = cyrillic.emplace(latin.constData(), Transliteration::latinToCyrillic(latin)).first;
    return Transliteration::cyrillicToLatin(it->second);
}

void registerOnSample(const char *name, Conversion work, Memory memory,
                      const std::vector<std::int64_t> &lengths)
{
    const std::string fullName = std::string(memoryName(memory)) + '/' + name;
    auto *benchmark
        = benchmark::RegisterBenchmark(fullName.c_str(), [work, memory](benchmark::State &state) {
              measureOnSample(state, work, memory);
          });
    for (std::int64_t length : lengths)
        benchmark->Arg(length);
    if (work == Reference::latinToCyrillic)
        benchmark->Unit(benchmark::kMillisecond);
}

// The UTF-8 pass as the command line drives it: 1 MiB blocks into an
// output buffer that keeps its capacity from block to block.
void measureUtf8(benchmark::State &state, const TextKind &kind)
{
    useMemory(Memory::Warm);
    const QByteArray bytes = sample(int(state.range(0)), kind).toUtf8();
    constexpr int block = 1 << 20;
    QByteArray out;
    for (auto _ : state) {
        Transliteration::Utf8Transliterator pass;
        for (int at = 0; at < bytes.size(); at += block) {
            out.resize(0);
            pass.feed(bytes.constData() + at, qMin(block, bytes.size() - at), out);
            benchmark::DoNotOptimize(out.data());
        }
        pass.finish(out);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void copyUtf8(benchmark::State &state, const TextKind &kind)
{
    useMemory(Memory::Warm);
    const QByteArray bytes = sample(int(state.range(0)), kind).toUtf8();
    QByteArray out(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Each level's conversion, both passes, at 10 million units of each text,
// and the copies they are set beside.
void registerLevels(const TextKind &kind)
{
    const std::string &text = kind.name;
    benchmark::RegisterBenchmark(("warm/copy" + text).c_str(), [&kind](benchmark::State &state) {
        measureOnSample(state, copyText, Memory::Warm, kind);
    })->Arg(10 * million);
    benchmark::RegisterBenchmark(("warm/copyUtf8" + text).c_str(),
                                 [&kind](benchmark::State &state) { copyUtf8(state, kind); })
        ->Arg(10 * million);
    const std::string convert = "warm/convert" + text;
    const std::string convertUtf8 = "warm/convertUtf8" + text;
    for (Transliteration::VectorLevel level : Transliteration::availableVectorLevels()) {
        const std::string suffix = '.' + Transliteration::vectorLevelName(level).toStdString();
        benchmark::RegisterBenchmark((convert + suffix).c_str(),
                                     [&kind, level](benchmark::State &state) {
                                         Transliteration::setVectorLevel(level);
                                         measureOnSample(state, Transliteration::latinToCyrillic,
                                                         Memory::Warm, kind);
                                     })
            ->Arg(10 * million);
        benchmark::RegisterBenchmark((convertUtf8 + suffix).c_str(),
                                     [&kind, level](benchmark::State &state) {
                                         Transliteration::setVectorLevel(level);
                                         measureUtf8(state, kind);
                                     })
            ->Arg(10 * million);
    }
}

// A shown window with the sample text in its input box.
struct FilledWindow
{
    explicit FilledWindow(int length)
    {
        input->setPlainText(sample(length));
        window.show();
        QApplication::processEvents();
    }

    MainWindow window;
    QTextEdit *input = window.findChild<QTextEdit *>(QStringLiteral("inputTextEdit"));
    QTextEdit *output = window.findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    QPushButton *convertButton = window.findChild<QPushButton *>(QStringLiteral("convertButton"));
};

void clickConvert(benchmark::State &state)
{
    useMemory(Memory::Warm);
    FilledWindow filled(int(state.range(0)));
    for (auto _ : state)
        filled.convertButton->click();
    countBytes(state);
}

// The part of a click that belongs to the text boxes: reading the input box
// and filling the output box with the converted text.
void useTextBoxes(benchmark::State &state)
{
    useMemory(Memory::Warm);
    FilledWindow filled(int(state.range(0)));
    const QString converted
        = Transliteration::latinToCyrillic(sample(int(state.range(0))).trimmed());
    for (auto _ : state) {
        benchmark::DoNotOptimize(filled.input->toPlainText().data());
        filled.output->setText(converted);
    }
    countBytes(state);
}

void registerConversions()
{
    for (Memory memory : { Memory::Warm, Memory::Fresh }) {
        const std::vector<std::int64_t> lengths = memory == Memory::Warm
            ? std::vector<std::int64_t>{ thousand, million, 10 * million }
            : std::vector<std::int64_t>{ million, 10 * million, 50 * million };
        registerOnSample("copyText", copyText, memory, lengths);
        registerOnSample("convertText", Transliteration::latinToCyrillic, memory, lengths);
        registerOnSample("convertTextBack", convertBack, memory, lengths);
    }
    registerOnSample("previousPass", Previous::latinToCyrillic, Memory::Warm,
                     { thousand, million, 10 * million });
    registerOnSample("convertTextStepByStep", Reference::latinToCyrillic, Memory::Warm,
                     { thousand, million });
    for (const TextKind &kind : textKinds())
        registerLevels(kind);
}

BENCHMARK(clickConvert)->Arg(million)->Arg(10 * million)->Unit(benchmark::kMillisecond);
BENCHMARK(useTextBoxes)->Arg(million)->Arg(10 * million)->Unit(benchmark::kMillisecond);

// Google Benchmark 1.8 replaced a run's error_occurred with skipped.
template<typename Run>
auto wasSkipped(const Run &run, int) -> decltype(bool(run.skipped))
{
    return bool(run.skipped);
}

template<typename Run>
bool wasSkipped(const Run &run, long)
{
    return run.error_occurred;
}

// The console report, then the ratios of the figures that belong together.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With --benchmark_repetitions the median stands for the benchmark;
        // it is reported after the single repetitions and replaces them.
        for (const Run &run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !wasSkipped(run, 0) && run.iterations > 0)
                secondsPerIteration[run.run_name.str()]
                    = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios of this run (real time):\n");
        for (const char *length : { "1000", "1000000", "10000000" })
            printRatio("warm/convertText", "warm/copyText", length, length);
        for (const char *length : { "1000000", "10000000", "50000000" })
            printRatio("fresh/convertText", "fresh/copyText", length, length);
        for (const char *length : { "1000", "1000000", "10000000" })
            printRatio("warm/convertTextBack", "warm/convertText", length, length);
        for (const char *length : { "1000000", "10000000", "50000000" })
            printRatio("fresh/convertTextBack", "fresh/convertText", length, length);
        for (const char *length : { "1000", "1000000", "10000000" })
            printRatio("warm/previousPass", "warm/convertText", length, length);
        for (const char *length : { "1000", "1000000" })
            printRatio("warm/convertTextStepByStep", "warm/convertText", length, length);
        printRatio("fresh/convertText", "fresh/convertText", "50000000", "10000000");
        printRatio("fresh/copyText", "fresh/copyText", "50000000", "10000000");
        for (const char *length : { "1000000", "10000000" })
            printRatio("clickConvert", "useTextBoxes", length, length);
        printLevelRatios();
    }

private:
    // Each level beside the copy and beside the scalar pass.
    void printLevelRatios() const
    {
        const std::string length = std::to_string(10 * million);
        for (const TextKind &kind : textKinds()) {
            for (const char *pass : { "", "Utf8" }) {
                const std::string convert = std::string("warm/convert") + pass + kind.name;
                const std::string copy = std::string("warm/copy") + pass + kind.name;
                for (Transliteration::VectorLevel level :
                     Transliteration::availableVectorLevels()) {
                    const std::string name
                        = convert + '.' + Transliteration::vectorLevelName(level).toStdString();
                    printRatio(name.c_str(), copy.c_str(), length.c_str(), length.c_str());
                    if (level != Transliteration::VectorLevel::Scalar)
                        printRatio((convert + ".scalar").c_str(), name.c_str(), length.c_str(),
                                   length.c_str());
                }
            }
        }
    }

    void printRatio(const char *name, const char *baseName, const char *length,
                    const char *baseLength) const
    {
        const std::string run = std::string(name) + '/' + length;
        const std::string base = std::string(baseName) + '/' + baseLength;
        const auto found = secondsPerIteration.find(run);
        const auto foundBase = secondsPerIteration.find(base);
        if (found == secondsPerIteration.end() || foundBase == secondsPerIteration.end())
            return;
        std::printf("  %-44s / %-32s %8.2f\n", run.c_str(), base.c_str(),
                    found->second / foundBase->second);
    }

    std::map<std::string, double> secondsPerIteration;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);

    // The comparison with the previous pass means something only while both
    // give the same text.
    const QString &text = sample(int(million));
    if (Previous::latinToCyrillic(text) != Transliteration::latinToCyrillic(text)) {
        std::fprintf(stderr, "the previous pass and today's give different results\n");
        return 1;
    }
    registerConversions();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
