// Inputs far larger than a book, and a day's worth of use of one window.
#include "latintocyrillic.h"
#include "mainwindow.h"
#include "referencetransliteration.h"
#include "sampletext.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TestEndurance : public QObject
{
    Q_OBJECT

private slots:
    void convertsHundredMillionUnits();
    void windowConvertsTenMillionUnitPaste();
    void longSessionKeepsMemoryFlat();
};

// A block of mixed text that ends in a line break, so that no pair spans two
// blocks and a text of repeated blocks converts block by block.
static QString mixedBlock()
{
    const char16_t odd[]
        = { 0xD800, u'l', u'j', 0xDC00, 0x0000, 0xD83D, 0xDE00, 0x01C6, u'z', 0x030C };
    return Reference::serbianLatinText(4000) + QStringLiteral("\nЋирилица већ, qwxy 123 ")
        + QString::fromUtf16(odd, int(std::size(odd))) + QLatin1Char('\n');
}

void TestEndurance::convertsHundredMillionUnits()
{
    const QString block = mixedBlock();
    const QString convertedBlock = Reference::latinToCyrillic(block);
    const int blocks = 100'000'000 / block.size() + 1;
    const QString text = block.repeated(blocks);
    QVERIFY(text.size() >= 100'000'000);

    const QString result = Transliteration::latinToCyrillic(text);

    QCOMPARE(result.size(), blocks * convertedBlock.size());
    for (int i = 0; i < blocks; ++i) {
        if (QStringView(result).mid(qsizetype(i) * convertedBlock.size(), convertedBlock.size())
            != convertedBlock)
            QFAIL(qPrintable(QStringLiteral("block %1 of %2 differs").arg(i).arg(blocks)));
    }
}

void TestEndurance::windowConvertsTenMillionUnitPaste()
{
    MainWindow window;
    auto *input = window.findChild<QTextEdit *>(QStringLiteral("inputTextEdit"));
    auto *output = window.findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    auto *convertButton = window.findChild<QPushButton *>(QStringLiteral("convertButton"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString text = QStringLiteral("  ") + Reference::serbianLatinText(10'000'000);

    QApplication::clipboard()->setText(text);
    input->setFocus();
    input->paste();
    QCOMPARE(input->document()->characterCount() - 1, text.size());
    QTest::mouseClick(convertButton, Qt::LeftButton);

    QCOMPARE(output->toPlainText(), Transliteration::latinToCyrillic(text.trimmed()));
}

#if defined(__GLIBC__) && !defined(SLOVOPLET_SANITIZED)
static qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}
#endif

// 10,000 rounds of typing, converting and clearing must leave the heap where
// it stood after the first rounds had warmed up Qt's caches.
void TestEndurance::longSessionKeepsMemoryFlat()
{
#if !defined(__GLIBC__)
    QSKIP("needs glibc's mallinfo2 to read the heap");
#elif defined(SLOVOPLET_SANITIZED)
    QSKIP(
        "the sanitizer's allocator does not report through mallinfo2; LeakSanitizer checks leaks");
#else
    MainWindow window;
    auto *input = window.findChild<QTextEdit *>(QStringLiteral("inputTextEdit"));
    auto *output = window.findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    auto *convertButton = window.findChild<QPushButton *>(QStringLiteral("convertButton"));
    auto *clearButton = window.findChild<QPushButton *>(QStringLiteral("clearButton"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto round = [&] {
        QTest::keyClicks(input, QStringLiteral("Ljubav i nada"));
        QTest::mouseClick(convertButton, Qt::LeftButton);
        if (output->toPlainText() != QStringLiteral("Љубав и нада"))
            return false;
        QTest::mouseClick(clearButton, Qt::LeftButton);
        return input->toPlainText().isEmpty() && output->toPlainText().isEmpty();
    };

    for (int i = 0; i < 200; ++i)
        QVERIFY(round());
    const qint64 before = heapInUse();
    for (int i = 0; i < 10'000; ++i)
        QVERIFY(round());
    const qint64 after = heapInUse();

    qInfo("heap in use: %lld bytes after warm-up, %lld after 10,000 rounds", before, after);
    QVERIFY2(after - before < qint64(64) * 1024,
             qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(after - before)));
#endif
}

QTEST_MAIN(TestEndurance)
#include "tst_endurance.moc"
