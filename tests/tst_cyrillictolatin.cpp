// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockfeeding.h"
#include "cyrillictolatin.h"
#include "latintocyrillic.h"
#include "referencecyrillic.h"
#include "utf8cyrillictolatin.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using Transliteration::cyrillicToLatin;
using Transliteration::latinToCyrillic;
using Transliteration::Utf8CyrillicToLatin;

// Checks the conversion of Serbian Cyrillic to Latin in both its forms: the function on UTF-16
// text and the converter that takes UTF-8 in blocks. Tables of fixed cases come first and are also
// run through a plain reference implementation, which then judges the split and random inputs for
// which no result is written down. The last two tests join this direction with the opposite one
// and expect the starting text back. The random tests use fixed seeds, so a failing round can be
// repeated, and they report the round with its input.
class TestCyrillicToLatin : public QObject
{
    Q_OBJECT

private slots:
    void convertsText_data();
    void convertsText();
    void convertsEveryEntry();
    void convertsBytes_data();
    void convertsBytes();
    void convertsAlikeAtEverySplit_data();
    void convertsAlikeAtEverySplit();
    void matchesReferenceOnRandomText();
    void matchesReferenceOnRandomBytes();
    void roundTripsLatin();
    void roundTripsCyrillic();
};

namespace {

// Feeds everything as one block, the result that cut inputs are measured against.
QByteArray convertWhole(const QByteArray &bytes)
{
    return BlockFeeding::convertWhole<Utf8CyrillicToLatin>(bytes);
}

// The ends are the byte offsets at which the input is cut, in ascending order; what follows the
// last one forms the final block.
QByteArray convertInBlocks(const QByteArray &bytes, const QVector<int> &ends)
{
    return BlockFeeding::convertInBlocks<Utf8CyrillicToLatin>(bytes, ends);
}

// Hexadecimal code units keep control characters and lookalike letters of the two scripts apart in
// a failure message: Љ gives "409" and 😀 gives "d83d de00".
QString describe(const QString &text)
{
    QStringList hex;
    for (const QChar unit : text)
        hex << QString::number(unit.unicode(), 16);
    return hex.join(QLatin1Char(' '));
}

// A random text of the given pieces, each one character or a letter pair.
QString randomText(const QStringList &pieces, QRandomGenerator &random, int maxLength)
{
    QString text;
    // The length counts pieces, not code units, and runs from 0 to maxLength - 1, so empty texts
    // are tried as well.
    for (int length = random.bounded(maxLength); length > 0; --length)
        text += pieces.at(random.bounded(pieces.size()));
    return text;
}

QStringList characters(const QString &text)
{
    QStringList pieces;
    // A high surrogate is taken together with the unit after it, and the extra increment skips
    // that unit: "a😀" gives two pieces, not three.
    for (int i = 0; i < text.size(); ++i)
        pieces << (text.at(i).isHighSurrogate() ? text.mid(i++, 2) : text.mid(i, 1));
    return pieces;
}

} // namespace

// Most rows concern the case of the second letter in LJ, NJ and DŽ. It is a capital if the next
// character is a capital letter, or if no letter follows and the one before is a capital. In the
// row at the edge of a block, Љ has index 4095, the last of the first block, so its case depends
// on a letter in the second.
void TestCyrillicToLatin::convertsText_data()
{
    QTest::addColumn<QString>("cyrillic");
    QTest::addColumn<QString>("latin");

    QTest::newRow("sentence") << QStringLiteral("Ђорђе и Љубица, ђак: шећер.")
                              << QStringLiteral("Đorđe i Ljubica, đak: šećer.");
    QTest::newRow("small digraphs")
        << QStringLiteral("љуљашка коњ џеп") << QStringLiteral("ljuljaška konj džep");
    QTest::newRow("capital word") << QStringLiteral("ЉУБЉАНА") << QStringLiteral("LJUBLJANA");
    QTest::newRow("capital word with Nj") << QStringLiteral("ЊЕГОШ") << QStringLiteral("NJEGOŠ");
    QTest::newRow("capital word with Dz") << QStringLiteral("ЏЕП") << QStringLiteral("DŽEP");
    QTest::newRow("capitalised word") << QStringLiteral("Љубав") << QStringLiteral("Ljubav");
    // With no neighbours to go by, only the first letter is a capital.
    QTest::newRow("single letter") << QStringLiteral("Џ") << QStringLiteral("Dž");
    QTest::newRow("single letter between spaces")
        << QStringLiteral("а Њ б") << QStringLiteral("a Nj b");
    // Nothing follows Љ here, so the capital А before it decides.
    QTest::newRow("end of a capital word") << QStringLiteral("КРАЉ") << QStringLiteral("KRALJ");
    QTest::newRow("capital word before punctuation")
        << QStringLiteral("КРАЉ, ПАЊ.") << QStringLiteral("KRALJ, PANJ.");
    // The letter before is small and none follows, so the pair stays "Lj" although it ends the
    // word.
    QTest::newRow("end of a capitalised word") << QStringLiteral("КраЉ") << QStringLiteral("KraLj");
    // The next letter alone decides; the small ones further on do not matter.
    QTest::newRow("capital before a small letter")
        << QStringLiteral("ЉУбав") << QStringLiteral("LJUbav");
    // Neighbours count whatever their script, so letters that are not converted must still be
    // examined for case.
    QTest::newRow("after a Latin capital") << QStringLiteral("AЉ") << QStringLiteral("ALJ");
    QTest::newRow("before a Latin capital") << QStringLiteral("ЉA") << QStringLiteral("LJA");
    // A digit ends the word like a space does.
    QTest::newRow("digit is no letter") << QStringLiteral("Љ1") << QStringLiteral("Lj1");
    QTest::newRow("Russian stays") << QStringLiteral("я ы Я Ы Ё") << QStringLiteral("я ы Я Ы Ё");
    QTest::newRow("Macedonian stays") << QStringLiteral("ѓ ќ ѕ Ѓ") << QStringLiteral("ѓ ќ ѕ Ѓ");
    QTest::newRow("Ukrainian stays") << QStringLiteral("є і ї") << QStringLiteral("є і ї");
    QTest::newRow("Latin, digits and punctuation stay")
        << QStringLiteral("Windows 10, «x»!") << QStringLiteral("Windows 10, «x»!");
    QTest::newRow("astral character stays") << QStringLiteral("Љ😀а") << QStringLiteral("Lj😀a");
    // This capital lies outside the basic plane, so its case is known only when both surrogates
    // are read together.
    QTest::newRow("astral capital after Nj")
        << QString(QStringLiteral("Њ") + QString::fromUcs4(U"\U0001D400"))
        << QString(QStringLiteral("NJ") + QString::fromUcs4(U"\U0001D400"));
    QTest::newRow("lone surrogates stay")
        << QString(QChar(0xD800) + QStringLiteral("ш") + QChar(0xDC00))
        << QString(QChar(0xD800) + QStringLiteral("š") + QChar(0xDC00));
    // The length of the string sets its end, not a zero character.
    QTest::newRow("NUL stays") << QString(QStringLiteral("а") + QChar(0) + QStringLiteral("б"))
                               << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("empty") << QString() << QString();
    // The pass works in blocks of 4096 units and starts with room for one
    // letter in eight to grow.
    QTest::newRow("capital digraph at the edge of a block") << QString(4095, QChar(u'а'))
            + QStringLiteral("ЉУ") << QString(4095, QChar(u'a')) + QStringLiteral("LJU");
    // The result has 40000 units against a starting room of about 22500, so the output has to grow
    // on the way.
    QTest::newRow("text of letters that all grow")
        << QString(20000, QChar(u'љ')) << QStringLiteral("lj").repeated(20000);
}

void TestCyrillicToLatin::convertsText()
{
    QFETCH(QString, cyrillic);
    QFETCH(QString, latin);

    QCOMPARE(cyrillicToLatin(cyrillic), latin);
    // Checking the reference against the same table is what lets the later tests rely on it.
    QCOMPARE(Reference::cyrillicToLatin(cyrillic), latin);
    QCOMPARE(convertWhole(cyrillic.toUtf8()), latin.toUtf8());
}

// Each entry alone, between spaces and inside a small word, in both passes.
void TestCyrillicToLatin::convertsEveryEntry()
{
    const QMap<uint, QString> &map = Reference::cyrillicMap();
    // Thirty letters in two cases; a lost or added entry is noticed here.
    QCOMPARE(map.size(), 60);
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const QString cyrillic = QString::fromUcs4(&entry.key(), 1);
        // In each of these surroundings a capital digraph keeps its small second letter, so the
        // table's value can be expected unchanged: аЉа gives aLja. The outer letters are Cyrillic
        // in the input and Latin in the result, though they look alike.
        const QString inputs[] = { cyrillic, QStringLiteral(" %1 ").arg(cyrillic),
                                   QStringLiteral("а%1а").arg(cyrillic) };
        const QString expected[] = { entry.value(), QStringLiteral(" %1 ").arg(entry.value()),
                                     QStringLiteral("a%1a").arg(entry.value()) };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(cyrillicToLatin(inputs[i]), expected[i]);
            QCOMPARE(convertWhole(inputs[i].toUtf8()), expected[i].toUtf8());
        }
    }
}

// These inputs are not all valid UTF-8. Bytes that form no letter must come out unchanged, and
// they count as the end of a word when the case of a digraph is chosen.
void TestCyrillicToLatin::convertsBytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // The capital У after the stray byte belongs to another word, so the digraph is not written
    // "LJ".
    QTest::newRow("invalid byte kept and ends a word")
        << QByteArray("Љ\xFFУ") << QByteArray("Lj\xFFU");
    // Both bytes can begin a Cyrillic letter, but a space or the end follows instead of the second
    // byte.
    QTest::newRow("lone lead of a Cyrillic letter")
        << QByteArray("\xD0 \xD1") << QByteArray("\xD0 \xD1");
    // The last byte is held back in case its letter continues, and must still be written when the
    // input ends.
    QTest::newRow("truncated letter at the end") << QByteArray("ЉА\xD0") << QByteArray("LJA\xD0");
    // The bytes D0 89 are Љ. No letter follows it, so the capital before it makes the pair "LJ".
    QTest::newRow("digraph before a truncated sequence")
        << QByteArray("А\xD0\x89\xE2\x80") << QByteArray("ALJ\xE2\x80");
    QTest::newRow("encoded surrogate is no letter")
        << QByteArray("\xD0\x89\xED\xA0\x80") << QByteArray("Lj\xED\xA0\x80");
    // Decoded carelessly, C1 81 would give 0x41, a capital A, and turn the pair into "LJ".
    QTest::newRow("overlong capital is no letter")
        << QByteArray("\xD0\x89\xC1\x81") << QByteArray("Lj\xC1\x81");
    // The expected bytes are split in two because the "d" after \xBF would be read as a hex digit.
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBFџ")
                                          << QByteArray("\xEF\xBB\xBF"
                                                        "dž");
    QTest::newRow("CR LF kept") << QByteArray("а\r\nб") << QByteArray("a\r\nb");
    // Ѣ is D1 A2 and ш is D1 88: the first byte is the same, so the second must decide whether a
    // letter is converted.
    QTest::newRow("letters of U+0460 and above stay") << QByteArray("Ѣѣ") << QByteArray("Ѣѣ");
}

void TestCyrillicToLatin::convertsBytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(convertWhole(input), expected);
    QCOMPARE(Reference::cyrillicToLatinUtf8(input), expected);
}

void TestCyrillicToLatin::convertsAlikeAtEverySplit_data()
{
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("capital digraphs in every context") << QByteArray("ЉУ Љу АЉ. Џ ЊA");
    // The case of the digraph is open until all four bytes of the capital have arrived, so a cut
    // inside them makes the converter carry both over.
    QTest::newRow("digraph before an astral capital") << QByteArray("Џ\xF0\x9D\x90\x80");
    // Here the bytes after each digraph never complete a character, and the input ends while one
    // is still awaited.
    QTest::newRow("digraph before invalid bytes") << QByteArray("Њ\xE2\x80Љ\xF0\x9D");
    QTest::newRow("mixed scripts") << QByteArray("Шta ЏEP ЉЉЉ");
}

// Every way of cutting the input into three blocks gives the whole's result.
void TestCyrillicToLatin::convertsAlikeAtEverySplit()
{
    QFETCH(QByteArray, input);

    const QByteArray whole = convertWhole(input);
    // The whole is checked first, so that the splits are not compared with a wrong result.
    QCOMPARE(whole, Reference::cyrillicToLatinUtf8(input));
    // An empty string means that no split differed; otherwise it describes the first one that did.
    const QString split = BlockFeeding::firstDifferingSplit<Utf8CyrillicToLatin>(input, whole);
    QVERIFY2(split.isEmpty(), qPrintable(split));
}

void TestCyrillicToLatin::matchesReferenceOnRandomText()
{
    // The pool is small and rich in digraphs, capitals and word breaks, so the contexts that
    // decide case come up often.
    const QStringList pieces = characters(QStringLiteral("ЉЊЏљњџАУБаубЖжШшЈјLjAaž1 .\n\tяЯѓ😀𝐀")
                                          + QChar(0xD800) + QChar(0xDC00));
    QRandomGenerator random(20261231);
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(pieces, random, 24);
        const QString expected = Reference::cyrillicToLatin(text);
        if (cyrillicToLatin(text) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(describe(text))));
        // The single cut may fall anywhere from 0 to the full size, also in the middle of a
        // letter.
        const QByteArray bytes = text.toUtf8();
        if (QString::fromUtf8(bytes) == text
            && convertInBlocks(bytes, { random.bounded(bytes.size() + 1) }) != expected.toUtf8())
            QFAIL(qPrintable(QStringLiteral("round %1, bytes: %2").arg(round).arg(describe(text))));
    }
}

// Bytes drawn from those of the Cyrillic letters and from all others, cut
// into blocks of random sizes.
void TestCyrillicToLatin::matchesReferenceOnRandomBytes()
{
    // The length is given because the last byte is a zero, at which the constructor would
    // otherwise stop.
    const QByteArray alphabet("\xD0\xD1\x89\x8A\x8F\x90\xA3\xB0\x9F\x80\xBF\xE2\xF0\x9D\xED\xC1"
                              "AaZ .\0",
                              22);
    QRandomGenerator random(31122026);
    for (int round = 0; round < 20000; ++round) {
        QByteArray input(random.bounded(40), Qt::Uninitialized);
        // One byte in four is drawn from all 256 values. The rest come from the alphabet, so that
        // whole letters such as D0 89 form often enough between the broken ones.
        for (char &byte : input)
            byte = random.bounded(4) == 0 ? char(random.bounded(256))
                                          : alphabet.at(random.bounded(alphabet.size()));
        QVector<int> ends;
        // The first cut is at 0 to 5 and each later one 1 to 6 bytes on, so blocks are shorter
        // than many sequences with their context. A cut at 0 gives an empty first block.
        for (int end = random.bounded(6); end < input.size(); end += 1 + random.bounded(6))
            ends << end;

        const QByteArray expected = Reference::cyrillicToLatinUtf8(input);
        if (convertWhole(input) != expected || convertInBlocks(input, ends) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: %2")
                                 .arg(round)
                                 .arg(QString::fromLatin1(input.toHex(' ')))));
    }
}

// Latin text of the table's keys and other characters comes back as it was,
// except for the ASCII spellings and a capitalised pair in a word in
// capitals, which the Cyrillic cannot tell apart from what they give.
void TestCyrillicToLatin::roundTripsLatin()
{
    const QStringList pieces = characters(QStringLiteral("abcčćdđefghijklmnoprsštuvzž"
                                                         "ABCČĆDĐEFGHIJKLMNOPRSŠTUVZŽ"
                                                         "0 ,.!-\n«»€😀"))
        + QStringList{ QStringLiteral("Lj"), QStringLiteral("lj"), QStringLiteral("Nj"),
                       QStringLiteral("nj"), QStringLiteral("Dž"), QStringLiteral("dž"),
                       QStringLiteral("LJ"), QStringLiteral("NJ"), QStringLiteral("DŽ") };
    // "sh" becomes ш, which comes back as "š".
    const QRegularExpression asciiSpelling(QStringLiteral("[sScCzZ]h"));
    // Follows the rule for the second letter's case: "LjA" comes back as "LJA" and "ALj" as "ALJ".
    // "ALjb" is unaffected, as a small letter follows, hence the lookahead.
    const QRegularExpression pairInCapitals(
        QStringLiteral("(Lj|Nj|Dž)\\p{Lu}|\\p{Lu}(Lj|Nj|Dž)(?!\\p{L})"));
    QRandomGenerator random(1);
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(pieces, random, 16);
        if (text.contains(asciiSpelling) || text.contains(pairInCapitals))
            continue;
        ++checked;
        if (cyrillicToLatin(latinToCyrillic(text)) != text)
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
    }
    // Guards against filters that skip so much that the test proves little: more than half of the
    // rounds must have been compared.
    QVERIFY(checked > 10000);
}

// Serbian Cyrillic comes back as it was, except for Љ, Њ and Џ in a word in
// capitals, the sequences that Latin writes like its pairs, and сх, цх, зх,
// which the forward table reads as its ASCII spellings of ш, ч and ж.
void TestCyrillicToLatin::roundTripsCyrillic()
{
    const QStringList pieces = characters(QStringLiteral("абвгдђежзијклљмнњопрстћуфхцчџш"
                                                         "АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"
                                                         "0 ,.!-\n«»€😀"));
    // "лј" becomes "lj" and comes back as љ, and "сх" comes back as ш. ЛЈ, НЈ and ДЖ are not
    // excluded, so the forward conversion has to read LJ, NJ and DŽ as two letters each.
    const QRegularExpression writtenLikeAPair(QStringLiteral("[нНлЛ]ј|[дД]ж|[сСцЦзЗ]х"));
    // In these places the digraph is written with two capitals: ЉУ gives "LJU", which comes back
    // as ЛЈУ.
    const QRegularExpression digraphInCapitals(
        QStringLiteral("[ЉЊЏ]\\p{Lu}|\\p{Lu}[ЉЊЏ](?!\\p{L})"));
    QRandomGenerator random(2);
    int checked = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(pieces, random, 16);
        if (text.contains(writtenLikeAPair) || text.contains(digraphInCapitals))
            continue;
        ++checked;
        if (latinToCyrillic(cyrillicToLatin(text)) != text)
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(text)));
    }
    // The bound is lower than for Latin, at a quarter of the rounds.
    QVERIFY(checked > 5000);
}

// No widgets are used, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCyrillicToLatin)
#include "tst_cyrillictolatin.moc"
