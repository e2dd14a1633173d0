// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the icon group that the Windows executable carries, as extracted
// from a real PE file into the .ico named by SLOVOPLET_ICON_FILE.
#include <QFile>
#include <QTest>
#include <QtEndian>

// Reads the .ico once into a shared buffer and checks its bytes by hand, with no image decoder.
// The load has to succeed first, since Qt Test runs no test function after a failed initTestCase.
// The data rows then fix the order, size and format of the images: each row follows its directory
// entry to the image's own header, and the two must agree.
class TestWindowsIcon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsSixIcons();
    void storesImage_data();
    void storesImage();

private:
    // Neither reader checks bounds; the caller keeps the offset inside the buffer.
    quint16 word(int offset) const { return qFromLittleEndian<quint16>(ico.constData() + offset); }
    quint32 dword(int offset) const { return qFromLittleEndian<quint32>(ico.constData() + offset); }

    QByteArray ico;
};

void TestWindowsIcon::initTestCase()
{
    QFile file(qEnvironmentVariable("SLOVOPLET_ICON_FILE"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    ico = file.readAll();
    // The 6-byte header and six entries of 16 bytes, 102 in all, so the directory can be read
    // without further checks.
    QVERIFY(ico.size() >= 6 + 6 * 16);
}

void TestWindowsIcon::holdsSixIcons()
{
    QCOMPARE(word(0), quint16(0)); // reserved
    QCOMPARE(word(2), quint16(1)); // an icon, not a cursor
    QCOMPARE(word(4), quint16(6));
}

void TestWindowsIcon::storesImage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("png");

    QTest::newRow("256 first, as PNG") << 0 << 256 << true;
    QTest::newRow("128 as bitmap") << 1 << 128 << false;
    QTest::newRow("64 as bitmap") << 2 << 64 << false;
    QTest::newRow("48 as bitmap") << 3 << 48 << false;
    QTest::newRow("32 as bitmap") << 4 << 32 << false;
    QTest::newRow("16 last, as bitmap") << 5 << 16 << false;
}

void TestWindowsIcon::storesImage()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(bool, png);

    // Index 5 gives 86, and its last field, at 98, ends exactly at byte 102.
    const int entry = 6 + 16 * index;
    // Through quint8, because a signed char would turn 128 into -128.
    QCOMPARE(int(quint8(ico[entry])), size % 256); // 0 stands for 256
    QCOMPARE(int(quint8(ico[entry + 1])), size % 256);
    QCOMPARE(word(entry + 6), quint16(32));
    const quint32 length = dword(entry + 8);
    const quint32 offset = dword(entry + 12);
    QVERIFY(offset + length <= quint32(ico.size()));
    const int image = int(offset);

    if (png) {
        QCOMPARE(ico.mid(image, 8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        // The signature takes 8 bytes and the chunk length 4, so the type stands at 12, with width
        // and height after it, big-endian unlike the directory.
        QCOMPARE(ico.mid(image + 12, 4), QByteArray("IHDR"));
        QCOMPARE(qFromBigEndian<quint32>(ico.constData() + image + 16), quint32(size));
        QCOMPARE(qFromBigEndian<quint32>(ico.constData() + image + 20), quint32(size));
        QCOMPARE(int(ico[image + 24]), 8); // bits per channel
        QCOMPARE(int(ico[image + 25]), 6); // RGB with alpha
    } else {
        QCOMPARE(dword(image), quint32(40)); // BITMAPINFOHEADER
        QCOMPARE(dword(image + 4), quint32(size));
        QCOMPARE(dword(image + 8), quint32(2 * size)); // colour and mask
        QCOMPARE(word(image + 12), quint16(1));
        QCOMPARE(word(image + 14), quint16(32));
    }
}

QTEST_GUILESS_MAIN(TestWindowsIcon)
#include "tst_windowsicon.moc"
