// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// A shown main window and the widgets that the tests drive.
struct ShownWindow
{
    ShownWindow() { window.show(); }

    MainWindow window;
    QTextEdit *input = window.findChild<QTextEdit *>(QStringLiteral("inputTextEdit"));
    QTextEdit *output = window.findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    QPushButton *convertButton = window.findChild<QPushButton *>(QStringLiteral("convertButton"));
    QPushButton *clearButton = window.findChild<QPushButton *>(QStringLiteral("clearButton"));
};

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
    ShownWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QString text = QStringLiteral("  ") + Reference::serbianLatinText(10'000'000);

    QApplication::clipboard()->setText(text);
    shown.input->setFocus();
    shown.input->paste();
    QCOMPARE(shown.input->document()->characterCount() - 1, text.size());
    QTest::mouseClick(shown.convertButton, Qt::LeftButton);

    QCOMPARE(shown.output->toPlainText(), Transliteration::latinToCyrillic(text.trimmed()));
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
    ShownWindow shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));

    const auto round = [&shown] {
        QTest::keyClicks(shown.input, QStringLiteral("Ljubav i nada"));
        QTest::mouseClick(shown.convertButton, Qt::LeftButton);
        if (shown.output->toPlainText() != QStringLiteral("Љубав и нада"))
            return false;
        QTest::mouseClick(shown.clearButton, Qt::LeftButton);
        return shown.input->toPlainText().isEmpty() && shown.output->toPlainText().isEmpty();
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
