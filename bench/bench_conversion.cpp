// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion and the Convert click beside what they cannot beat: copying
// the text, and what the two text boxes cost by themselves. At the end the
// figures are set side by side as ratios of the same run, since absolute
// times on a shared machine say little.
#include "latintocyrillic.h"
#include "mainwindow.h"
#include "referencetransliteration.h"
#include "sampletext.h"

#include <QApplication>
#include <QPushButton>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr std::int64_t thousand = 1'000;
constexpr std::int64_t million = 1'000'000;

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

// Runs `work` on the sample text of the benchmark's length, keeping each
// result alive until the next.
template<typename Work>
void measureOnSample(benchmark::State &state, Work work)
{
    const QString &text = sample(int(state.range(0)));
    for (auto _ : state) {
        QString result = work(text);
        benchmark::DoNotOptimize(result.data());
    }
    countBytes(state);
}

void copyText(benchmark::State &state)
{
    measureOnSample(state,
                    [](const QString &text) { return QString(text.constData(), text.size()); });
}

void convertText(benchmark::State &state)
{
    measureOnSample(state, Transliteration::latinToCyrillic);
}

void convertTextStepByStep(benchmark::State &state)
{
    measureOnSample(state, Reference::latinToCyrillic);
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
    FilledWindow filled(int(state.range(0)));
    for (auto _ : state)
        filled.convertButton->click();
    countBytes(state);
}

// The part of a click that belongs to the text boxes: reading the input box
// and filling the output box with the converted text.
void useTextBoxes(benchmark::State &state)
{
    FilledWindow filled(int(state.range(0)));
    const QString converted
        = Transliteration::latinToCyrillic(sample(int(state.range(0))).trimmed());
    for (auto _ : state) {
        benchmark::DoNotOptimize(filled.input->toPlainText().data());
        filled.output->setText(converted);
    }
    countBytes(state);
}

BENCHMARK(copyText)->Arg(thousand)->Arg(million)->Arg(10 * million)->Arg(50 * million);
BENCHMARK(convertText)->Arg(thousand)->Arg(million)->Arg(10 * million)->Arg(50 * million);
BENCHMARK(convertTextStepByStep)->Arg(thousand)->Arg(million)->Unit(benchmark::kMillisecond);
BENCHMARK(clickConvert)->Arg(million)->Arg(10 * million)->Unit(benchmark::kMillisecond);
BENCHMARK(useTextBoxes)->Arg(million)->Arg(10 * million)->Unit(benchmark::kMillisecond);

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
            if ((single || median) && !run.error_occurred && run.iterations > 0)
                secondsPerIteration[run.run_name.str()]
                    = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios of this run (real time):\n");
        for (const char *length : { "1000", "1000000", "10000000", "50000000" })
            printRatio("convertText", "copyText", length, length);
        for (const char *length : { "1000", "1000000" })
            printRatio("convertTextStepByStep", "convertText", length, length);
        printRatio("convertText", "convertText", "50000000", "10000000");
        printRatio("copyText", "copyText", "50000000", "10000000");
        printPassGrowth();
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
        std::printf("  %-32s / %-26s %8.2f\n", run.c_str(), base.c_str(),
                    found->second / foundBase->second);
    }

    // How the conversion's own work, its time less that of the copy, grows from
    // 10 to 50 million units: the allocation of the result costs both the same,
    // and above a size the allocator hands out fresh pages for every result.
    void printPassGrowth() const
    {
        const auto time = [this](const char *run) {
            const auto found = secondsPerIteration.find(run);
            return found == secondsPerIteration.end() ? 0.0 : found->second;
        };
        const double large = time("convertText/50000000") - time("copyText/50000000");
        const double small = time("convertText/10000000") - time("copyText/10000000");
        if (large > 0 && small > 0)
            std::printf("  %-61s %8.2f\n", "(convert - copy)/50000000 / (convert - copy)/10000000",
                        large / small);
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

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
