// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latintocyrillic.h"
#include "plantedfault.h"
#include "utf8transliterator.h"
#include "vectorlevel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using Transliteration::VectorKernels;
using Transliteration::VectorLevel;

Q_DECLARE_METATYPE(VectorLevel)
Q_DECLARE_METATYPE(const VectorKernels *)

// Every vector level against the scalar pass, byte for byte and unit for
// unit: on random input made of the pieces the kernels treat apart, fed in
// random blocks down to a byte at a time, and on real text. A fault planted
// in a level's tables must make the same comparison fail.
class TestVectorPasses : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void matchesScalarOnUtf8_data();
    void matchesScalarOnUtf8();
    void matchesScalarOnUtf16_data();
    void matchesScalarOnUtf16();
    void matchesScalarOnRealText_data();
    void matchesScalarOnRealText();
    void matchesScalarOnTextKinds_data();
    void matchesScalarOnTextKinds();
    void matchesScalarAroundExtendedKeys_data();
    void matchesScalarAroundExtendedKeys();
    void findsPlantedFault_data();
    void findsPlantedFault();

private:
    static void addLevelRows();
    static void addKindRows();
};

namespace {

constexpr int inputsPerRow = 300;

// What the kernels look at: the letters that start pairs, those that end
// them, the letters of two bytes, the other ASCII letters, and, among the
// strays, lead bytes without their continuation and continuations alone.
const char *const letterPieces[] = {
    "D",        "d",        "L",        "l",        "N",        "n",        "S",        "s",
    "C",        "c",        "Z",        "z",        "Y",        "y",        "j",        "h",
    "a",        "u",        "\xc5\xbe", "\xc5\xbd", "\xc4\x8d", "\xc4\x8c", "\xc4\x87", "\xc4\x86",
    "\xc4\x91", "\xc4\x90", "\xc5\xa1", "\xc5\xa0", "b",        "k",        "q",        "w",
    "x",        " ",        ".",        "\n",       "\xd0\xb0", "\xc3\xa9",
};
const char *const strayPieces[] = {
    "\xc4", "\xc5", "\xc2", "\xc3", "\xe0",     "\xf0",     "\x80",     "\xbe",
    "\x8c", "\xa1", "\xbf", "\0",   "\xc4\xbf", "\xc5\x80", "\xc5\xff",
};

QByteArray randomUtf8(QRandomGenerator &random, int pieces)
{
    const int length = random.bounded(3000);
    QByteArray bytes;
    while (bytes.size() < length) {
        if (pieces == 0) {
            bytes.append(char(random.bounded(256)));
            continue;
        }
        const bool stray = pieces == 2 && random.bounded(4) == 0;
        const char *piece = stray ? strayPieces[random.bounded(int(std::size(strayPieces)))]
                                  : letterPieces[random.bounded(int(std::size(letterPieces)))];
        bytes.append(piece, qMax<int>(1, int(qstrlen(piece))));
    }
    return bytes;
}

// Units below U+0180 and around the keys, Cyrillic, lone surrogates and NUL.
QString randomUtf16(QRandomGenerator &random, int pieces)
{
    static const char16_t units[] = {
        u'D',   u'd',   u'L',   u'l',   u'N',   u'n',   u'S',   u's',   u'C',
        u'c',   u'Z',   u'z',   u'Y',   u'y',   u'j',   u'h',   u'a',   u'u',
        u'b',   u'q',   u' ',   u'ž',   u'Ž',   u'č',   u'Č',   u'ć',   u'Ć',
        u'đ',   u'Đ',   u'š',   u'Š',   0x017F, 0x0100, 0x013F, 0x0140, 0x00E9,
        0x0430, 0x0000, 0xD800, 0xDC00, 0xFFFF, 0x0141, 0x01FE, 0x0240, 0x4142,
    };
    const int length = random.bounded(3000);
    QString text(length, Qt::Uninitialized);
    for (QChar &unit : text) {
        unit = pieces == 0 ? QChar(char16_t(random.bounded(0x10000)))
                           : QChar(units[random.bounded(int(std::size(units)))]);
    }
    return text;
}

QByteArray convertInBlocks(const QByteArray &bytes, QRandomGenerator &random)
{
    Transliteration::Utf8Transliterator pass;
    QByteArray out;
    const int largest = random.bounded(2) == 0 ? 1 : 1 + random.bounded(300);
    for (int start = 0; start < bytes.size();) {
        const int size = qMin(1 + random.bounded(largest), bytes.size() - start);
        pass.feed(bytes.constData() + start, size, out);
        start += size;
    }
    pass.finish(out);
    return out;
}

QByteArray convertWhole(const QByteArray &bytes)
{
    Transliteration::Utf8Transliterator pass;
    QByteArray out;
    pass.feed(bytes, out);
    pass.finish(out);
    return out;
}

// The scalar pass's result, the kernels in use put back after it.
template<typename Convert>
auto convertScalar(Convert convert)
{
    const VectorLevel level = Transliteration::vectorLevel();
    const VectorKernels &kernels = Transliteration::vectorKernels();
    Transliteration::setVectorLevel(VectorLevel::Scalar);
    auto converted = convert();
    Transliteration::setVectorLevel(level);
    Transliteration::useVectorKernels(kernels);
    return converted;
}

QByteArray scalarUtf8(const QByteArray &bytes)
{
    return convertScalar([&] { return convertWhole(bytes); });
}

QString scalarUtf16(const QString &text)
{
    return convertScalar([&] { return Transliteration::latinToCyrillic(text); });
}

// The kinds of text that the benchmarks set the levels on, as
// bench/text-kinds.py draws them, a few thousand bytes each: ASCII with no
// letter of the table, ASCII dense in the letters that start pairs, text
// dense in the letters of two bytes; and a Latin text in Cyrillic, and line
// by line in both scripts.
enum class Kind { Ascii, PairLetters, Diacritics, Cyrillic, MixedScripts };
const char *const kindNames[]
    = { "ASCII without letters", "pair letters", "diacritics", "Cyrillic", "mixed scripts" };

QByteArray drawnText(const QStringList &pieces, QRandomGenerator &random)
{
    const int length = 1000 + random.bounded(4000);
    QString text;
    while (text.size() < length)
        text += pieces[random.bounded(pieces.size())];
    return text.toUtf8();
}

QByteArray latinFixture()
{
    QFile file(QStringLiteral(SLOVOPLET_FIXTURES "/messages.sr@latin.po"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray kindText(Kind kind, QRandomGenerator &random)
{
    const auto pieces = [](const char16_t *letters) {
        QStringList list;
        for (const char16_t *c = letters; *c != 0; ++c)
            list.append(QString(QChar(*c)));
        return list;
    };
    switch (kind) {
    case Kind::Ascii:
        return drawnText(pieces(u"0123456789  .,;:-+=()[]/#%*\n"), random);
    case Kind::PairLetters:
        return drawnText(pieces(u"lndlndjjLNDaeiou\u017e  \n"), random);
    case Kind::Diacritics:
        return drawnText(pieces(u"\u010d\u0107\u0111\u0161\u017e\u010c\u0106\u0110\u0160\u017d"
                                u"aeiouDd\u017e \n"),
                         random);
    case Kind::Cyrillic:
    case Kind::MixedScripts:
        break;
    }
    const QByteArray latin = latinFixture();
    QByteArray cyrillic = scalarUtf8(latin);
    if (kind == Kind::Cyrillic)
        return cyrillic;
    const QList<QByteArray> latinLines = latin.split('\n');
    const QList<QByteArray> cyrillicLines = cyrillic.split('\n');
    QByteArray mixed;
    for (int line = 0; line < latinLines.size() && line < cyrillicLines.size(); ++line)
        mixed += (line % 2 == 0 ? latinLines[line] : cyrillicLines[line]) + '\n';
    return mixed;
}

// Whether the kernels in use give what the scalar pass gives on texts of
// the kind, both passes.
bool matchesScalarOnKind(Kind kind, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < 20; ++i) {
        const QByteArray bytes = kindText(kind, random);
        const QString text = QString::fromUtf8(bytes);
        const QByteArray expectedBytes = scalarUtf8(bytes);
        const QString expectedText = scalarUtf16(text);
        if (convertInBlocks(bytes, random) != expectedBytes
            || Transliteration::latinToCyrillic(text) != expectedText)
            return false;
    }
    return true;
}

// Whether the kernels in use give what the scalar pass gives on every
// random input of the kinds of `pieces`, both passes.
bool matchesScalarOnRandomInput(int pieces, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int i = 0; i < inputsPerRow; ++i) {
        const QByteArray bytes = randomUtf8(random, pieces);
        const QString text = randomUtf16(random, pieces);
        const QByteArray expectedBytes = scalarUtf8(bytes);
        const QString expectedText = scalarUtf16(text);
        if (convertInBlocks(bytes, random) != expectedBytes
            || Transliteration::latinToCyrillic(text) != expectedText)
            return false;
    }
    return true;
}

} // namespace

void TestVectorPasses::cleanup()
{
    Transliteration::setVectorLevel(Transliteration::availableVectorLevels().last());
}

void TestVectorPasses::addLevelRows()
{
    QTest::addColumn<VectorLevel>("level");
    QTest::addColumn<int>("pieces");
    const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    if (levels.size() == 1)
        QSKIP("this build or processor has no vector level");
    const char *const kinds[] = { "random", "letters", "letters and strays" };
    for (VectorLevel level : levels.mid(1)) {
        for (int pieces = 0; pieces < 3; ++pieces) {
            const QByteArray name
                = Transliteration::vectorLevelName(level).toLatin1() + ", " + kinds[pieces];
            QTest::newRow(name.constData()) << level << pieces;
        }
    }
}

void TestVectorPasses::matchesScalarOnUtf8_data()
{
    addLevelRows();
}

// The differences shown, not only found.
void TestVectorPasses::matchesScalarOnUtf8()
{
    QFETCH(VectorLevel, level);
    QFETCH(int, pieces);
    QVERIFY(Transliteration::setVectorLevel(level));
    QRandomGenerator random(0x5eed + quint32(pieces));
    for (int i = 0; i < inputsPerRow; ++i) {
        const QByteArray bytes = randomUtf8(random, pieces);
        const QByteArray expected = scalarUtf8(bytes);
        QCOMPARE(convertWhole(bytes), expected);
        QCOMPARE(convertInBlocks(bytes, random), expected);
    }
}

void TestVectorPasses::matchesScalarOnUtf16_data()
{
    addLevelRows();
}

void TestVectorPasses::matchesScalarOnUtf16()
{
    QFETCH(VectorLevel, level);
    QFETCH(int, pieces);
    QVERIFY(Transliteration::setVectorLevel(level));
    QRandomGenerator random(0xface + quint32(pieces));
    for (int i = 0; i < inputsPerRow; ++i) {
        const QString text = randomUtf16(random, pieces);
        QCOMPARE(Transliteration::latinToCyrillic(text), scalarUtf16(text));
    }
}

void TestVectorPasses::matchesScalarOnRealText_data()
{
    QTest::addColumn<VectorLevel>("level");
    QTest::addColumn<QString>("fixture");
    const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    if (levels.size() == 1)
        QSKIP("this build or processor has no vector level");
    const QDir fixtures(QStringLiteral(SLOVOPLET_FIXTURES));
    const QStringList names
        = fixtures.entryList({ QStringLiteral("*Latn*"), QStringLiteral("*latin*") });
    QVERIFY(!names.isEmpty());
    for (VectorLevel level : levels.mid(1)) {
        for (const QString &name : names) {
            const QByteArray row
                = Transliteration::vectorLevelName(level).toLatin1() + ", " + name.toUtf8();
            QTest::newRow(row.constData()) << level << fixtures.filePath(name);
        }
    }
}

void TestVectorPasses::matchesScalarOnRealText()
{
    QFETCH(VectorLevel, level);
    QFETCH(QString, fixture);
    QFile file(fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = QString::fromUtf8(bytes);
    QVERIFY(Transliteration::setVectorLevel(level));
    QRandomGenerator random(7);
    QCOMPARE(convertInBlocks(bytes, random), scalarUtf8(bytes));
    QCOMPARE(Transliteration::latinToCyrillic(text), scalarUtf16(text));
}

void TestVectorPasses::addKindRows()
{
    QTest::addColumn<VectorLevel>("level");
    QTest::addColumn<int>("kind");
    const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    if (levels.size() == 1)
        QSKIP("this build or processor has no vector level");
    for (VectorLevel level : levels.mid(1)) {
        for (int kind = 0; kind < int(std::size(kindNames)); ++kind) {
            const QByteArray name
                = Transliteration::vectorLevelName(level).toLatin1() + ", " + kindNames[kind];
            QTest::newRow(name.constData()) << level << kind;
        }
    }
}

void TestVectorPasses::matchesScalarOnTextKinds_data()
{
    addKindRows();
}

void TestVectorPasses::matchesScalarOnTextKinds()
{
    QFETCH(VectorLevel, level);
    QFETCH(int, kind);
    QVERIFY(Transliteration::setVectorLevel(level));
    QRandomGenerator random(0xc0de + quint32(kind));
    for (int i = 0; i < 20; ++i) {
        const QByteArray bytes = kindText(Kind(kind), random);
        QVERIFY(!bytes.isEmpty());
        const QString text = QString::fromUtf8(bytes);
        QCOMPARE(convertInBlocks(bytes, random), scalarUtf8(bytes));
        QCOMPARE(convertWhole(bytes), scalarUtf8(bytes));
        QCOMPARE(Transliteration::latinToCyrillic(text), scalarUtf16(text));
    }
}

// The keys of Latin Extended-A are found by a hash of one byte, which other
// characters share: every character that could be taken for one of them,
// after a letter that starts a pair, from lanes of each parity and
// remainder of three.
void TestVectorPasses::matchesScalarAroundExtendedKeys_data()
{
    QTest::addColumn<VectorLevel>("level");
    QTest::addColumn<int>("shift");
    const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    if (levels.size() == 1)
        QSKIP("this build or processor has no vector level");
    for (VectorLevel level : levels.mid(1)) {
        for (int shift = 0; shift < 3; ++shift) {
            const QByteArray name = Transliteration::vectorLevelName(level).toLatin1()
                + ", shifted by " + QByteArray::number(shift);
            QTest::newRow(name.constData()) << level << shift;
        }
    }
}

// In UTF-8 every lead C4 or C5 with every two bytes after it; in UTF-16
// every unit.
void TestVectorPasses::matchesScalarAroundExtendedKeys()
{
    QFETCH(VectorLevel, level);
    QFETCH(int, shift);
    QByteArray bytes(shift, ' ');
    for (const char lead : { '\xc4', '\xc5' }) {
        for (int second = 0; second < 256; ++second) {
            for (int third = 0; third < 256; ++third) {
                const char record[] = { 'd', lead, char(second), char(third) };
                bytes.append(record, int(sizeof record));
            }
        }
    }
    QString text(shift, QLatin1Char(' '));
    for (int unit = 0; unit < 0x10000; ++unit) {
        const QChar record[] = { u'd', QChar(char16_t(unit)), u'a' };
        text.append(record, int(std::size(record)));
    }
    const QByteArray expectedBytes = scalarUtf8(bytes);
    const QString expectedText = scalarUtf16(text);
    QVERIFY(Transliteration::setVectorLevel(level));
    QCOMPARE(convertWhole(bytes), expectedBytes);
    QCOMPARE(Transliteration::latinToCyrillic(text), expectedText);
}

void TestVectorPasses::findsPlantedFault_data()
{
    QTest::addColumn<VectorLevel>("level");
    QTest::addColumn<const VectorKernels *>("faulty");
    QTest::addColumn<int>("kind");
    const QList<VectorLevel> levels = Transliteration::availableVectorLevels();
    if (levels.size() == 1)
        QSKIP("this build or processor has no vector level");
    QList<QPair<VectorLevel, const VectorKernels *>> faulty;
#ifdef SLOVOPLET_PLANTED_SSE41
    faulty.append({ VectorLevel::Sse41, &Transliteration::faultySse41Kernels });
#endif
#ifdef SLOVOPLET_PLANTED_AVX2
    faulty.append({ VectorLevel::Avx2, &Transliteration::faultyAvx2Kernels });
#endif
    // The kinds of text in which the faulty pair can appear; -1 for random letters.
    const int kinds[] = { -1, int(Kind::PairLetters), int(Kind::Diacritics) };
    // cppcheck sees none of the planted levels the build defines.
    // cppcheck-suppress knownEmptyContainer
    for (const auto &[level, kernels] : faulty) {
        if (!levels.contains(level))
            continue;
        for (int kind : kinds) {
            const QByteArray name = Transliteration::vectorLevelName(level).toLatin1() + ", "
                + (kind < 0 ? "random letters" : kindNames[kind]);
            QTest::newRow(name.constData()) << level << kernels << kind;
        }
    }
}

// The level's own kernels pass the comparison; the same level over tables
// with one wrong entry fails it.
void TestVectorPasses::findsPlantedFault()
{
    QFETCH(VectorLevel, level);
    QFETCH(const VectorKernels *, faulty);
    QFETCH(int, kind);
    const auto matchesScalar = [kind] {
        return kind < 0 ? matchesScalarOnRandomInput(1, 11) : matchesScalarOnKind(Kind(kind), 11);
    };
    QVERIFY(Transliteration::setVectorLevel(level));
    QVERIFY(matchesScalar());
    Transliteration::useVectorKernels(*faulty);
    QVERIFY(!matchesScalar());
}

QTEST_GUILESS_MAIN(TestVectorPasses)

#include "tst_vectorpasses.moc"
