// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMetaMethod>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

// Drives the converter's main window through its two text boxes and two buttons and checks what
// the boxes hold afterwards. QtTest calls init before each test function, and again for each data
// row, so every run starts from a fresh window, which cleanup deletes. Tests put text into the
// input box, trigger a slot by a mouse click, by click() or through the meta-object, and compare
// the output box with the expected Cyrillic. Functions ending in _data supply the rows that their
// namesakes fetch by column name.
class TestActions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void convertShows_data();
    void convertShows();
    void convertLeavesInputAndFocusAlone();
    void convertConvertsPastedRichTextAsPlain();
    void convertReplacesOutput_data();
    void convertReplacesOutput();
    void clearEmptiesBothBoxes_data();
    void clearEmptiesBothBoxes();
    void clickRunsSlotOnce_data();
    void clickRunsSlotOnce();
    void metaObjectInvokesSlots();

private:
    void convert();
    void clear();

    // Deleted in cleanup. The four pointers below belong to the window and dangle from then until
    // the next init finds them anew.
    MainWindow *window = nullptr;
    QTextEdit *input = nullptr;
    QTextEdit *output = nullptr;
    QPushButton *convertButton = nullptr;
    QPushButton *clearButton = nullptr;
};

void TestActions::init()
{
    window = new MainWindow;
    input = window->findChild<QTextEdit *>(QStringLiteral("inputTextEdit"));
    output = window->findChild<QTextEdit *>(QStringLiteral("outputTextEdit"));
    convertButton = window->findChild<QPushButton *>(QStringLiteral("convertButton"));
    clearButton = window->findChild<QPushButton *>(QStringLiteral("clearButton"));
    // findChild returns null when no child has that object name and type, so a renamed widget
    // stops the test here instead of crashing it later.
    QVERIFY(input && output && convertButton && clearButton);
    window->show();
    // The mouse clicks, typed keys and focus checks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestActions::cleanup()
{
    delete window;
    window = nullptr;
}

void TestActions::convert()
{
    QTest::mouseClick(convertButton, Qt::LeftButton);
}

void TestActions::clear()
{
    QTest::mouseClick(clearButton, Qt::LeftButton);
}

void TestActions::convertShows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // With nothing to convert the output shows three dots; white space alone counts as nothing, as
    // the next row shows.
    QTest::newRow("empty") << QString() << QStringLiteral("...");
    QTest::newRow("white space only") << QStringLiteral(" \t\n \n") << QStringLiteral("...");
    QTest::newRow("word") << QStringLiteral("Ljubljana") << QStringLiteral("Љубљана");
    // Only the outer white space goes. The space, tab and line breaks inside stay, and Nj becomes
    // the single letter Њ.
    QTest::newRow("white space around and inside")
        << QStringLiteral("\n  Nj ego\tš\n\nkonj  \n") << QStringLiteral("Њ его\tш\n\nкоњ");
    QTest::newRow("markup-like text stays text")
        << QStringLiteral("<b>lj</b> &amp;") << QStringLiteral("<б>љ</б> &амп;");
    // x and y have no Cyrillic letter here and stay, while z becomes з; digits and existing
    // Cyrillic pass through.
    QTest::newRow("unmapped text")
        << QStringLiteral("xyz 42 ћирилица") << QStringLiteral("xyз 42 ћирилица");
}

void TestActions::convertShows()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    input->setPlainText(typed);

    convert();

    QCOMPARE(output->toPlainText(), shown);
    QCOMPARE(input->toPlainText(), typed);
}

void TestActions::convertLeavesInputAndFocusAlone()
{
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("  dobar dan  "));
    QTextCursor cursor = input->textCursor();
    // Selects positions 4 to 8, "bar " in the typed text, so that a lost or moved selection shows
    // up below.
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    input->setTextCursor(cursor);
    const QString html = input->toHtml();

    // The slot is called directly because a mouse click could move the focus to the button, and
    // the focus is checked below.
    QMetaObject::invokeMethod(window, "onConvertClicked");

    QCOMPARE(output->toPlainText(), QStringLiteral("добар дан"));
    QCOMPARE(input->toHtml(), html);
    QCOMPARE(input->textCursor().anchor(), 4);
    QCOMPARE(input->textCursor().position(), 8);
    QCOMPARE(QApplication::focusWidget(), input);
}

void TestActions::convertConvertsPastedRichTextAsPlain()
{
    auto *mime = new QMimeData;
    mime->setHtml(
        QStringLiteral("<p><b>Lj</b>ubav <i>i</i> <span style='color:red'>sreća</span></p>"));
    mime->setText(QStringLiteral("Ljubav i sreća"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    input->paste();
    // Proves that the bold text arrived as rich text; without this the test could pass on a plain
    // paste.
    QVERIFY(input->toHtml().contains(QStringLiteral("font-weight")));

    convert();

    QTextEdit plain;
    plain.setPlainText(QStringLiteral("Љубав и срећа"));
    // Comparing the HTML with that of a fresh box given the same plain text exposes any formatting
    // carried over, which toPlainText would hide.
    QCOMPARE(output->toHtml(), plain.toHtml());
}

void TestActions::convertReplacesOutput_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typedIntoOutput");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shown");

    QTest::newRow("same input twice")
        << QStringLiteral("nj") << QString() << QStringLiteral("nj") << QStringLiteral("њ");
    QTest::newRow("empty after a conversion")
        << QStringLiteral("nj") << QString() << QString() << QStringLiteral("...");
    // The first conversion has empty input and leaves the dots; neither they nor the typed "moje"
    // may survive the second.
    QTest::newRow("text typed into the output")
        << QString() << QStringLiteral("moje") << QStringLiteral("tvoje")
        << QStringLiteral("твоје");
}

void TestActions::convertReplacesOutput()
{
    QFETCH(QString, before);
    QFETCH(QString, typedIntoOutput);
    QFETCH(QString, after);
    QFETCH(QString, shown);

    input->setPlainText(before);
    convert();
    QTest::keyClicks(output, typedIntoOutput);
    input->setPlainText(after);
    convert();

    QCOMPARE(output->toPlainText(), shown);
}

void TestActions::clearEmptiesBothBoxes_data()
{
    QTest::addColumn<QString>("inputText");
    QTest::addColumn<QString>("outputText");

    QTest::newRow("after a conversion") << QStringLiteral("Šuma") << QStringLiteral("Шума");
    QTest::newRow("text typed into the output") << QString() << QStringLiteral("moje");
    QTest::newRow("both already empty") << QString() << QString();
}

void TestActions::clearEmptiesBothBoxes()
{
    QFETCH(QString, inputText);
    QFETCH(QString, outputText);
    input->setPlainText(inputText);
    output->setPlainText(outputText);
    output->setFocus();
    QSignalSpy inputChanged(input, &QTextEdit::textChanged);
    QSignalSpy outputChanged(output, &QTextEdit::textChanged);
    bool inputFirst = false;
    // Notes, each time the output changes, whether the input has already changed, which gives the
    // order in which the boxes are emptied.
    connect(output, &QTextEdit::textChanged, this, [&] { inputFirst = inputChanged.count() > 0; });

    clearButton->click(); // unlike a mouse press, this gives the button no focus

    QVERIFY(input->toPlainText().isEmpty());
    QVERIFY(output->toPlainText().isEmpty());
    // The order matters only if the output signalled a change at all.
    QVERIFY(inputFirst || outputChanged.isEmpty());
    QCOMPARE(QApplication::focusWidget(), output);
}

void TestActions::clickRunsSlotOnce_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("slotName");

    QTest::newRow("convert") << QStringLiteral("convertButton")
                             << QStringLiteral("onConvertClicked");
    QTest::newRow("clear") << QStringLiteral("clearButton") << QStringLiteral("onClearClicked");
}

// A slot run twice per click would change the output box twice as often as
// one direct call does.
void TestActions::clickRunsSlotOnce()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, slotName);
    auto *button = window->findChild<QPushButton *>(buttonName);
    QSignalSpy outputChanged(output, &QTextEdit::textChanged);

    output->setPlainText(QStringLiteral("old"));
    // Drops the signals caused by setting "old", so that only the slot's own changes are counted.
    outputChanged.clear();
    QMetaObject::invokeMethod(window, qPrintable(slotName));
    const int changesPerRun = outputChanged.count();
    // With a count of zero the final comparison could hold even if the click did nothing.
    QVERIFY(changesPerRun > 0);

    output->setPlainText(QStringLiteral("old"));
    outputChanged.clear();
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(outputChanged.count(), changesPerRun);
}

void TestActions::metaObjectInvokesSlots()
{
    const QMetaObject *meta = window->metaObject();
    input->setPlainText(QStringLiteral(" Čačak "));

    // methodOffset skips the inherited methods, so 0 and 1 are the first two that MainWindow
    // itself declares. They must remain the convert and the clear slot in that order; a signal or
    // slot placed ahead of them shifts the indexes.
    QVERIFY(meta->method(meta->methodOffset() + 0).invoke(window));
    QCOMPARE(output->toPlainText(), QStringLiteral("Чачак"));

    QVERIFY(meta->method(meta->methodOffset() + 1).invoke(window));
    QVERIFY(input->toPlainText().isEmpty());
    QVERIFY(output->toPlainText().isEmpty());
}

QTEST_MAIN(TestActions)
#include "tst_actions.moc"
