// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"
#include "mainwindowform.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include <vector>

// Builds the main window, or in one test its generated form alone, and compares it with fixed
// expectations: object tree, layout order, texts, applied styles, focus order, meta-object and
// destruction. Every test makes its own window, so nothing passes from one test to the next and
// their order is free. The table of object names feeds both the lookup rows and the deletion test,
// while the lookup helper ends the run when a name is absent, so tests use its result unchecked.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void hasNameSizeAndTitle();
    void findsFormObjectByName_data();
    void findsFormObjectByName();
    void laysOutFormInOrder();
    void showsTexts_data();
    void showsTexts();
    void stylesTitle();
    void placesWebAddressAtRightEdge();
    void keepsPresetObjectName();
    void leavesBoxesAtDefaults();
    void hasNoBarsOrIcon();
    void chainsFocusThroughInputButtonsOutput();
    void declaresTwoPrivateSlots();
    void deletesEveryWidgetOnce();
};

// The class names in findsFormObjectByName_data run parallel to this table: an entry added here
// needs one at the same position there, or that loop reads past the end of the shorter array.
static const char *const formObjectNames[] = {
    "centralwidget", "verticalLayout", "titleLabel",       "label",
    "inputLabel",    "inputTextEdit",  "horizontalLayout", "convertButton",
    "clearButton",   "outputLabel",    "outputTextEdit",
};

// QVERIFY can only return from a void function, so a helper that returns a pointer ends the
// process with qFatal instead. The search covers nested children, and both the type and the name
// must match.
template<typename T>
static T *child(const MainWindow &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

void TestMainWindow::hasNameSizeAndTitle()
{
    MainWindow window;

    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(680, 609));
    QCOMPARE(window.windowTitle(), QStringLiteral("Словоплет"));
    // Constructing the window must not show it; showing is left to whoever creates it.
    QVERIFY(!window.isVisible());
    QCOMPARE(window.windowState(), Qt::WindowNoState);
}

void TestMainWindow::findsFormObjectByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    // Position decides the pairing: index 6, for instance, joins "horizontalLayout" with
    // "QHBoxLayout".
    const char *const classNames[] = {
        "QWidget",     "QVBoxLayout", "QLabel",      "QLabel", "QLabel",    "QTextEdit",
        "QHBoxLayout", "QPushButton", "QPushButton", "QLabel", "QTextEdit",
    };
    for (std::size_t i = 0; i < std::size(formObjectNames); ++i)
        QTest::newRow(formObjectNames[i])
            << QString::fromLatin1(formObjectNames[i]) << QString::fromLatin1(classNames[i]);
}

void TestMainWindow::findsFormObjectByName()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    MainWindow window;
    // findChildren rather than findChild, so that a second object with the same name fails the
    // count. The count also has to come before first(), which needs a list that isn't empty.
    const QList<QObject *> found = window.findChildren<QObject *>(name);

    QCOMPARE(found.size(), 1);
    QCOMPARE(QLatin1String(found.first()->metaObject()->className()), className);
}

void TestMainWindow::laysOutFormInOrder()
{
    MainWindow window;
    auto *central = child<QWidget>(window, "centralwidget");
    auto *vertical = child<QVBoxLayout>(window, "verticalLayout");
    auto *horizontal = child<QHBoxLayout>(window, "horizontalLayout");

    QCOMPARE(window.centralWidget(), central);
    QCOMPARE(central->layout(), vertical);
    // A layout added to another layout becomes its child, so the parent here is the vertical
    // layout and not the central widget.
    QCOMPARE(horizontal->parent(), vertical);

    // itemAt gives null for an index out of range, so the count is settled before the items are
    // read and dereferenced.
    QCOMPARE(vertical->count(), 7);
    const std::vector<QLayoutItem *> column = {
        vertical->itemAt(0), vertical->itemAt(1), vertical->itemAt(2), vertical->itemAt(3),
        vertical->itemAt(4), vertical->itemAt(5), vertical->itemAt(6),
    };
    QCOMPARE(column[0]->widget(), child<QLabel>(window, "titleLabel"));
    QCOMPARE(column[1]->widget(), child<QLabel>(window, "label"));
    QCOMPARE(column[2]->widget(), child<QLabel>(window, "inputLabel"));
    QCOMPARE(column[3]->widget(), child<QTextEdit>(window, "inputTextEdit"));
    // The fifth item holds a layout, for which widget() would be null; it is therefore compared
    // through layout().
    QCOMPARE(column[4]->layout(), horizontal);
    QCOMPARE(column[5]->widget(), child<QLabel>(window, "outputLabel"));
    QCOMPARE(column[6]->widget(), child<QTextEdit>(window, "outputTextEdit"));

    QCOMPARE(horizontal->count(), 2);
    QCOMPARE(horizontal->itemAt(0)->widget(), child<QPushButton>(window, "convertButton"));
    QCOMPARE(horizontal->itemAt(1)->widget(), child<QPushButton>(window, "clearButton"));

    // Only item 1, the web address, has an alignment of its own. The others carry the empty
    // alignment and so fill the width of the column.
    for (int i = 0; i < vertical->count(); ++i) {
        QCOMPARE(vertical->stretch(i), 0);
        QCOMPARE(column[i]->alignment(), i == 1 ? Qt::AlignRight : Qt::Alignment());
    }
    for (QObject *object : central->children()) {
        if (object->isWidgetType())
            QCOMPARE(object->parent(), central);
    }
}

void TestMainWindow::showsTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("title label") << QStringLiteral("titleLabel") << QStringLiteral("Словоплет");
    QTest::newRow("web address") << QStringLiteral("label")
                                 << QStringLiteral(SLOVOPLET_WEB_ADDRESS);
    QTest::newRow("input caption") << QStringLiteral("inputLabel") << QStringLiteral("Латиница:");
    QTest::newRow("convert button")
        << QStringLiteral("convertButton") << QStringLiteral("Конвертуј");
    QTest::newRow("clear button") << QStringLiteral("clearButton") << QStringLiteral("Обриши");
    QTest::newRow("output caption") << QStringLiteral("outputLabel") << QStringLiteral("Ћирилица:");
}

void TestMainWindow::showsTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    MainWindow window;
    // Reading "text" as a property lets one test serve labels and buttons without a cast. An
    // object without that property would give an empty string, which matches none of the rows.
    auto *object = window.findChild<QObject *>(name);
    QVERIFY(object);

    QCOMPARE(object->property("text").toString(), text);
}

void TestMainWindow::stylesTitle()
{
    MainWindow window;
    auto *title = child<QLabel>(window, "titleLabel");
    // Qt applies a style sheet to the font when the widget is polished, which showing the window
    // brings about. Without it the font checks below could see the default font.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(title->styleSheet(),
             QStringLiteral("font-size: 18px; font-weight: bold; padding: 10px;"));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    QVERIFY(title->font().bold());
    QCOMPARE(title->font().pixelSize(), 18);
    QCOMPARE(title->contentsMargins(), QMargins(10, 10, 10, 10));
}

void TestMainWindow::placesWebAddressAtRightEdge()
{
    MainWindow window;
    auto *address = child<QLabel>(window, "label");
    auto *input = child<QTextEdit>(window, "inputTextEdit");
    window.show();
    // The layout gives the widgets their final geometry only once the window is shown, so
    // positions are compared after this wait.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both widgets have the same parent, so their right edges are in the same coordinates. The
    // width check then shows that the label sits at the edge instead of stretching across the
    // column.
    QCOMPARE(address->geometry().right(), input->geometry().right());
    QVERIFY(address->width() < input->width() / 2);
    QCOMPARE(address->textFormat(), Qt::AutoText);
    QCOMPARE(address->openExternalLinks(), false);
}

void TestMainWindow::keepsPresetObjectName()
{
    QMainWindow window;
    // The name is set before setupUi runs, because only that order can show whether setupUi
    // overwrites it. hasNameSizeAndTitle covers the name that MainWindow ends up with.
    window.setObjectName(QStringLiteral("presetName"));
    Ui::MainWindow form;

    form.setupUi(&window);

    QCOMPARE(window.objectName(), QStringLiteral("presetName"));
    QCOMPARE(window.centralWidget(), form.centralwidget);
    QCOMPARE(form.convertButton->text(), QStringLiteral("Конвертуј"));
}

void TestMainWindow::leavesBoxesAtDefaults()
{
    MainWindow window;

    // The object name doubles as the failure message, which tells the two boxes apart.
    for (const char *name : { "inputTextEdit", "outputTextEdit" }) {
        auto *box = child<QTextEdit>(window, name);
        QVERIFY2(!box->isReadOnly(), name);
        QVERIFY2(box->acceptRichText(), name);
        QVERIFY2(box->placeholderText().isEmpty(), name);
        QVERIFY2(box->toPlainText().isEmpty(), name);
    }
}

void TestMainWindow::hasNoBarsOrIcon()
{
    MainWindow window;

    // The bars are searched for by type because menuBar() and statusBar() of QMainWindow create
    // the bar they are asked for, and the check would then find its own creation.
    QVERIFY(!window.findChild<QMenuBar *>());
    QVERIFY(!window.findChild<QToolBar *>());
    QVERIFY(!window.findChild<QStatusBar *>());
    QVERIFY(window.windowIcon().isNull());
}

// The order that Tab follows: the widgets that take focus, after the input box.
void TestMainWindow::chainsFocusThroughInputButtonsOutput()
{
    MainWindow window;
    QWidget *input = child<QTextEdit>(window, "inputTextEdit");

    QList<QWidget *> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the input box. It also
    // passes through widgets that Tab skips, such as labels, hence the test of the policy's Tab
    // bit.
    for (QWidget *next = input->nextInFocusChain(); next != input;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
    }

    const QList<QWidget *> expected = {
        child<QPushButton>(window, "convertButton"),
        child<QPushButton>(window, "clearButton"),
        child<QTextEdit>(window, "outputTextEdit"),
    };
    QCOMPARE(chain, expected);
}

void TestMainWindow::declaresTwoPrivateSlots()
{
    MainWindow window;
    const QMetaObject *meta = window.metaObject();

    QCOMPARE(meta, &MainWindow::staticMetaObject);
    QCOMPARE(meta->className(), "MainWindow");
    QCOMPARE(meta->superClass(), &QMainWindow::staticMetaObject);
    // methodCount includes inherited methods and methodOffset is the number of those, so the
    // difference is what the class declares itself. For properties, enumerators and class infos, a
    // count equal to the offset means none of its own.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    QCOMPARE(meta->constructorCount(), 0);

    const QByteArray slotNames[] = { "onConvertClicked", "onClearClicked" };
    for (int i = 0; i < 2; ++i) {
        // Own methods start at methodOffset, in the order of their declaration, so swapping the
        // two slots in the header fails here.
        const QMetaMethod slot = meta->method(meta->methodOffset() + i);
        QCOMPARE(slot.name(), slotNames[i]);
        QCOMPARE(slot.methodType(), QMetaMethod::Slot);
        QCOMPARE(slot.access(), QMetaMethod::Private);
        QCOMPARE(slot.parameterCount(), 0);
        QCOMPARE(slot.returnType(), int(QMetaType::Void));
    }

    QCOMPARE(window.qt_metacast("MainWindow"), static_cast<void *>(&window));
    // The inner cast yields the address of the base part, which is what qt_metacast returns for a
    // base class name.
    QCOMPARE(window.qt_metacast("QMainWindow"),
             static_cast<void *>(static_cast<QMainWindow *>(&window)));
    QCOMPARE(window.qt_metacast("NoSuchClass"), nullptr);
}

void TestMainWindow::deletesEveryWidgetOnce()
{
    auto *window = new MainWindow;
    // A QPointer turns null when its object is destroyed, so it can be asked about the widgets
    // after the window that owned them is gone.
    std::vector<QPointer<QObject>> objects;
    for (const char *name : formObjectNames)
        objects.emplace_back(window->findChild<QObject *>(QLatin1String(name)));

    delete window;

    for (std::size_t i = 0; i < objects.size(); ++i)
        QVERIFY2(objects[i].isNull(), formObjectNames[i]);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
