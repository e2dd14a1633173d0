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
#include "cyrillictolatin.h"
#include "latintocyrillic.h"
#include "mainwindow.h"
#include "previouspass.h"
#include "referencetransliteration.h"
#include "sampletext.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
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

const QString &sample(int length)
{
    static std::map<int, QString> texts;
    auto it = texts.find(length);
    if (it == texts.end())
        it = texts.emplace(length, Reference::serbianLatinText(length)).first;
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
void measureOnSample(benchmark::State &state, Work work, Memory memory)
{
    useMemory(memory);
    const QString &text = sample(int(state.range(0)));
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
    }

private:
    void printRatio(const char *name, const char *baseName, const char *length,
                    const char *baseLength) const
    {
        const std::string run = std::string(name) + '/' + length;
        const std::string base = std::string(baseName) + '/' + baseLength;
        const auto found = secondsPerIteration.find(run);
        const auto foundBase = secondsPerIteration.find(base);
        if (found == secondsPerIteration.end() || foundBase == secondsPerIteration.end())
            return;
        std::printf("  %-36s / %-28s %8.2f\n", run.c_str(), base.c_str(),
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
