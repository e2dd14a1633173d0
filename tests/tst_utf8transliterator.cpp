// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockfeeding.h"
#include "latintocyrillic.h"
#include "referenceutf8.h"
#include "utf8transliterator.h"
#include "vectorlevel.h"

#include <QRandomGenerator>
#include <QTest>

using Transliteration::Utf8Transliterator;

// Checks the conversion of UTF-8 bytes, which may arrive in blocks that cut a letter or a pair in
// two. Input goes through the converter whole, in blocks, or through its static convertWhole(),
// and each route must give the same bytes. The expected bytes come from the rows, from the
// reference, or from the text conversion of the decoded input. The rows of convertsBytes() test
// the reference too, which the split and random tests then rely on. One test switches the vector
// level, a setting that outlasts it and holds for the tests declared after it.
class TestUtf8Transliterator : public QObject
{
    Q_OBJECT

private slots:
    void convertsBytes_data();
    void convertsBytes();
    void convertsAlikeAtEverySplit_data();
    void convertsAlikeAtEverySplit();
    void matchesReferenceOnRandomBytes();
    void convertsRunsWholeAtEveryLevel();
    void matchesTextConversionOnRandomUtf8();
    void startsAnewAfterFinish();
};

namespace {

// Goes through the helper that drives a converter object. The static
// Utf8Transliterator::convertWhole(), which appends to an existing array, is another route and is
// tested by convertsRunsWholeAtEveryLevel().
QByteArray convertWhole(const QByteArray &bytes)
{
    return BlockFeeding::convertWhole<Utf8Transliterator>(bytes);
}

// The offsets in ends say where the input is cut, in ascending order. Callers need not list the
// end of the input, and an empty list means no cut.
QByteArray convertInBlocks(const QByteArray &bytes, const QVector<int> &ends)
{
    return BlockFeeding::convertInBlocks<Utf8Transliterator>(bytes, ends);
}

QString describe(const QByteArray &bytes)
{
    // Invalid bytes would not survive being shown as text, so they are given in hex: "l", 0xFF,
    // "j" becomes "6c ff 6a".
    return QString::fromLatin1(bytes.toHex(' '));
}

// Bytes drawn from those that take part in keys and from all others.
QByteArray randomBytes(QRandomGenerator &random, int size)
{
    // A length is given because the list holds a NUL, at which the one-argument constructor would
    // stop.
    const QByteArray alphabet("DdLlNnSsCcZzYyjhauJHAU e\n\0\xC5\xC4\xBE\xBD\x8D\x8C\x87\x86\x91\x90"
                              "\xA1\xA0\xC1\xE2\x80\xF0\x9F\xFF\xED",
                              44);
    QByteArray bytes(size, Qt::Uninitialized);
    // About one byte in four is drawn from all 256 values and the others from the list. Evenly
    // drawn bytes would seldom form a key such as ž, which needs C5 directly followed by BE.
    for (char &byte : bytes)
        byte = random.bounded(4) == 0 ? char(random.bounded(256))
                                      : alphabet.at(random.bounded(alphabet.size()));
    return bytes;
}

} // namespace

void TestUtf8Transliterator::convertsBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("sentence") << QByteArray("Džon i Ljubica, đak: šećer.\n")
                              << QByteArray("Џон и Љубица, ђак: шећер.\n");
    QTest::newRow("all-capital pair") << QByteArray("LJ DŽ") << QByteArray("ЛЈ ДЖ");
    QTest::newRow("pair at the very end") << QByteArray("konj") << QByteArray("коњ");
    QTest::newRow("first letter of a pair at the end") << QByteArray("Dan") << QByteArray("Дан");
    QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << QByteArray("а\r\nб\r\n");
    // The mark's three bytes stay, and the pair right behind them is still found.
    QTest::newRow("byte order mark kept")
        << QByteArray("\xEF\xBB\xBFlj") << QByteArray("\xEF\xBB\xBF") + QByteArray("љ");
    // The lengths keep the NUL from ending the arrays. The expected one has 5 bytes: two for н,
    // the NUL and two for ј.
    QTest::newRow("NUL kept and breaks a pair") << QByteArray("n\0j", 3) << QByteArray("н\0ј", 5);
    QTest::newRow("invalid byte kept and breaks a pair")
        << QByteArray("l\xFFj") << QByteArray("л\xFFј");
    QTest::newRow("lone continuation byte after D") << QByteArray("D\xBE") << QByteArray("Д\xBE");
    // D and C5 could begin Dž, but j is not the BE that completes it. So D is converted alone, C5
    // stays, and j is converted as a letter of its own.
    QTest::newRow("z caron lead without continuation")
        << QByteArray("D\xC5j") << QByteArray("Д\xC5ј");
    QTest::newRow("truncated z caron at the end") << QByteArray("D\xC5") << QByteArray("Д\xC5");
    // The literals are split because a is a hex digit and would otherwise be read as part of the
    // escape before it.
    QTest::newRow("truncated three-byte sequence before a letter") << QByteArray("\xE2\x80"
                                                                                 "a")
                                                                   << QByteArray("\xE2\x80"
                                                                                 "а");
    // Decoded without a check for overlong forms, these two bytes would give 0x61, the letter a.
    QTest::newRow("overlong a is not a") << QByteArray("\xC1\xA1") << QByteArray("\xC1\xA1");
    QTest::newRow("encoded surrogate kept") << QByteArray("\xED\xA0\x80s")
                                            << QByteArray("\xED\xA0\x80"
                                                          "с");
    // E0 announces a three-byte sequence, but C5 cannot continue one. Only E0 is passed over, so
    // that C5 BE is still read as ž.
    QTest::newRow("invalid lead then z caron")
        << QByteArray("\xE0\xC5\xBE") << QByteArray("\xE0") + QByteArray("ж");
    QTest::newRow("astral character kept") << QByteArray("a😀b") << QByteArray("а😀б");
    QTest::newRow("Cyrillic kept") << QByteArray("Љубав") << QByteArray("Љубав");
}

void TestUtf8Transliterator::convertsBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(convertWhole(input), expected);
    // The reference is held to the same written-out bytes, since other tests take its output as
    // the expected value.
    QCOMPARE(Reference::latinToCyrillicUtf8(input), expected);
}

void TestUtf8Transliterator::convertsAlikeAtEverySplit_data()
{
    QTest::addColumn<QByteArray>("input");

    // Dž takes three bytes, 44 C5 BE, so a cut can fall after the D or inside the ž.
    QTest::newRow("pairs of one and two bytes") << QByteArray("DžLjdžnjDž");
    QTest::newRow("letters with diacritics") << QByteArray("žŽčćđšČĆĐŠ");
    // D is a hex digit too, so each literal ends after its escapes.
    QTest::newRow("truncated sequences") << QByteArray("D\xC5"
                                                       "D\xC5"
                                                       "\xE2\x80"
                                                       "D");
    QTest::newRow("pair letters before stray bytes") << QByteArray("l\xFFn\xC5y\xBEY");
    QTest::newRow("Ya and Yu") << QByteArray("YaYuyayu");
    QTest::newRow("astral and Cyrillic") << QByteArray("D😀Љj");
}

// Every way of cutting the input into three blocks gives the whole's result.
void TestUtf8Transliterator::convertsAlikeAtEverySplit()
{
    QFETCH(QByteArray, input);

    const QByteArray whole = convertWhole(input);
    // The whole result is checked first, because the splits are compared only with it. If it were
    // wrong in the same way as they are, they would still agree.
    QCOMPARE(whole, Reference::latinToCyrillicUtf8(input));
    const QString split = BlockFeeding::firstDifferingSplit<Utf8Transliterator>(input, whole);
    // An empty string means that no split differed; otherwise the text becomes the failure
    // message.
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

// Random bytes cut into blocks of random sizes, one byte long among them.
void TestUtf8Transliterator::matchesReferenceOnRandomBytes()
{
    QRandomGenerator random(20261231);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray input = randomBytes(random, random.bounded(48));
        QVector<int> ends;
        // The first cut lies at 0 to 5, where 0 makes an empty first block, and each further one 1
        // to 6 bytes on. With 10 bytes and steps of 3, 3 and 6 the cuts are 3 and 6, as 12 is past
        // the end.
        for (int end = random.bounded(6); end < input.size(); end += 1 + random.bounded(6))
            ends << end;

        const QByteArray expected = Reference::latinToCyrillicUtf8(input);
        if (convertWhole(input) != expected || convertInBlocks(input, ends) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: input %2").arg(round).arg(describe(input))));
    }
}

// A document's run converted at once, at each level, after what the output
// already holds: a short run, and the last bytes of a longer one, go
// through the vector kernel from a copy with room after them.
void TestUtf8Transliterator::convertsRunsWholeAtEveryLevel()
{
    QRandomGenerator random(1012026);
    // The output must be appended behind these bytes and leave them alone. They are Latin letters
    // that have Cyrillic counterparts, so converting them by mistake would show.
    const QByteArray before("ab");
    for (const Transliteration::VectorLevel level : Transliteration::availableVectorLevels()) {
        QVERIFY(Transliteration::setVectorLevel(level));
        for (int round = 0; round < 5000; ++round) {
            // Sizes from 0 to 99 bytes cover both the short and the longer runs.
            const QByteArray input = randomBytes(random, random.bounded(100));
            QByteArray out = before;
            Utf8Transliterator::convertWhole(input.constData(), input.size(), out);
            if (out != before + Reference::latinToCyrillicUtf8(input))
                QFAIL(qPrintable(QStringLiteral("%1, round %2: input %3")
                                     .arg(Transliteration::vectorLevelName(level))
                                     .arg(round)
                                     .arg(describe(input))));
        }
    }
    Transliteration::setVectorLevel(Transliteration::availableVectorLevels().last());
}

// Well-formed text gives exactly the UTF-8 of what the window's conversion
// gives for the decoded text.
void TestUtf8Transliterator::matchesTextConversionOnRandomUtf8()
{
    const QString alphabet = QStringLiteral("dDlLnNsScCzZyYžŽjJhHaAuUeoqxčćđšČĆĐŠ \n\tљџЉ😀€ǅ");
    QRandomGenerator random(31122026);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (int length = random.bounded(32); length > 0; --length) {
            const int at = random.bounded(alphabet.size());
            // Either half of the emoji brings in the whole pair: at 43, clearing the lowest bit
            // gives 42. A lone half would make the text ill-formed, and toUtf8() would not keep
            // it.
            text += alphabet.at(at).isSurrogate() ? alphabet.mid(at & ~1, 2) : alphabet.mid(at, 1);
        }
        const QByteArray input = text.toUtf8();
        const QByteArray expected = Transliteration::latinToCyrillic(text).toUtf8();
        // The cut may fall at 0, at the end or inside a character. Adding 1 also keeps the bound
        // above zero for empty input.
        if (convertInBlocks(input, { random.bounded(input.size() + 1) }) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: input %2").arg(round).arg(describe(input))));
    }
}

// A key cut off by finish() is not joined with the next stream.
void TestUtf8Transliterator::startsAnewAfterFinish()
{
    Utf8Transliterator transliterator;
    QByteArray out;
    // L may be the start of Lj, so it cannot be settled until more bytes or finish() come. Without
    // the finish() in between, the j would make it Љ.
    transliterator.feed(QByteArray("L"), out);
    transliterator.finish(out);
    transliterator.feed(QByteArray("j"), out);
    transliterator.finish(out);
    QCOMPARE(out, QByteArray("Лј"));
}

QTEST_GUILESS_MAIN(TestUtf8Transliterator)
#include "tst_utf8transliterator.moc"
