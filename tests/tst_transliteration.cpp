// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latintocyrillic.h"
#include "referencetransliteration.h"

#include <QRandomGenerator>
#include <QTest>

using Transliteration::latinToCyrillic;

// Checks latinToCyrillic() against expected texts written out in the rows, against the entries of
// the reference's letter map, against texts that must stay as they are, and against the
// reference's own conversion on random texts. Qt Test runs the private slots in the order of their
// declaration. A slot whose name ends in _data fills a table, and the slot of the same name
// without the ending then runs once for each row, fetching the columns by name, so names and types
// must agree on both sides. The slots share no state.
class TestTransliteration : public QObject
{
    Q_OBJECT

private slots:
    void convertsText_data();
    void convertsText();
    void convertsEveryEntry_data();
    void convertsEveryEntry();
    void passesThroughUnmappedUnits_data();
    void passesThroughUnmappedUnits();
    void matchesStepByStepPass();
};

// Builds a text from single code units, for rows that need a NUL, a lone surrogate or a combining
// mark. The size is passed along because fromUtf16() would otherwise stop at the first zero unit.
// A constant above 0xFFFF does not compile in the braces, so an astral character has to be given
// as two surrogates.
static QString units(std::initializer_list<char16_t> codeUnits)
{
    return QString::fromUtf16(codeUnits.begin(), int(codeUnits.size()));
}

// The code units of a text, since random texts hold units that print badly.
static QString describe(const QString &text)
{
    QStringList hex;
    for (const QChar unit : text)
        hex << QString::number(unit.unicode(), 16);
    // For "lj" this gives "6c 6a".
    return hex.join(QLatin1Char(' '));
}

void TestTransliteration::convertsText_data()
{
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("cyrillic");

    QTest::newRow("pair at start and inside")
        << QStringLiteral("Ljubljana") << QStringLiteral("Љубљана");
    QTest::newRow("pair at the end") << QStringLiteral("konj") << QStringLiteral("коњ");
    QTest::newRow("D with caron pair") << QStringLiteral("Dže") << QStringLiteral("Џе");
    QTest::newRow("pair then diacritic") << QStringLiteral("Njegoš") << QStringLiteral("Његош");
    QTest::newRow("dj with stroke") << QStringLiteral("Đorđe") << QStringLiteral("Ђорђе");
    QTest::newRow("c with caron") << QStringLiteral("Čačak") << QStringLiteral("Чачак");
    QTest::newRow("sh across a word seam")
        << QStringLiteral("shvatiti") << QStringLiteral("шватити");
    // With a capital second letter the two are no pair, and each is converted alone: LJ gives ЛЈ,
    // while Lj gives Љ.
    QTest::newRow("all-capital pair") << QStringLiteral("LJUBLJANA") << QStringLiteral("ЛЈУБЛЈАНА");
    QTest::newRow("all-capital D with caron")
        << QStringLiteral("DŽEMPER") << QStringLiteral("ДЖЕМПЕР");
    QTest::newRow("small-then-capital pair") << QStringLiteral("lJ") << QStringLiteral("лЈ");
    QTest::newRow("dj is two letters") << QStringLiteral("Djordje") << QStringLiteral("Дјордје");
    // Y with a small u after it is one letter, Ю. Without such a partner, as in the next row, y
    // stays as it is.
    QTest::newRow("Yu") << QStringLiteral("Yugoslavija") << QStringLiteral("Югославија");
    QTest::newRow("lone y stays Latin") << QStringLiteral("yes") << QStringLiteral("yес");
    QTest::newRow("q stays Latin") << QStringLiteral("quiz") << QStringLiteral("qуиз");
    QTest::newRow("ch") << QStringLiteral("chokolada") << QStringLiteral("чоколада");
    QTest::newRow("c with caron like ch")
        << QStringLiteral("čokolada") << QStringLiteral("чоколада");
    QTest::newRow("pair inside a word")
        << QStringLiteral("injekcija") << QStringLiteral("ињекција");
    // The pair starts at z, not at d. Taking the letters one by one would give дзх.
    QTest::newRow("d then zh") << QStringLiteral("dzh") << QStringLiteral("дж");
    QTest::newRow("all-capital SH") << QStringLiteral("SH") << QStringLiteral("СХ");
    QTest::newRow("all-capital YA") << QStringLiteral("YA") << QStringLiteral("YА");
    QTest::newRow("punctuation and Cyrillic")
        << QStringLiteral("Ćao, свете!") << QStringLiteral("Ћао, свете!");
    QTest::newRow("Ya and ya") << QStringLiteral("Yasna yarost") << QStringLiteral("Ясна ярост");

    // A null QString compares equal to an empty one, so this row does not tell the two apart.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("а");
    QTest::newRow("one unmapped letter") << QStringLiteral("x") << QStringLiteral("x");
    QTest::newRow("first letter of a pair alone") << QStringLiteral("n") << QStringLiteral("н");
    QTest::newRow("space breaks a pair") << QStringLiteral("S h") << QStringLiteral("С х");
    QTest::newRow("line break breaks a pair") << QStringLiteral("n\nj") << QStringLiteral("н\nј");
    QTest::newRow("tab breaks a pair") << QStringLiteral("l\tj") << QStringLiteral("л\tј");
    // This looks like ž but is two units, while the ž that gives ж is the single unit U+017E. So z
    // gives з and the mark stays behind it.
    QTest::newRow("combining caron is not a letter")
        << units({ u'z', 0x030C }) << units({ u'з', 0x030C });
    QTest::newRow("D and combining caron is not a pair")
        << units({ u'D', u'z', 0x030C }) << units({ u'Д', u'з', 0x030C });
    // Matching has to resume right after a pair: the first j is used up by њ, and l starts a new
    // pair.
    QTest::newRow("pair after a pair") << QStringLiteral("njlj") << QStringLiteral("њљ");
    QTest::newRow("lone first letter after a pair")
        << QStringLiteral("njn") << QStringLiteral("њн");
    QTest::newRow("NUL inside") << units({ u'n', 0, u'j' }) << units({ u'н', 0, u'ј' });
    // The surrogate takes up one unit, so the pair must be found at index 1.
    QTest::newRow("lone high surrogate before pair")
        << units({ 0xD800, u'l', u'j' }) << units({ 0xD800, u'љ' });
    QTest::newRow("lone low surrogate at the end")
        << units({ u'a', 0xDC00 }) << units({ u'а', 0xDC00 });
    QTest::newRow("astral character") << QStringLiteral("a😀b") << QStringLiteral("а😀б");
    QTest::newRow("mixed sentence")
        << QStringLiteral("Džep, ljiljan i njiva: šećer, čaša, žaba, đak.\nKraj.")
        << QStringLiteral("Џеп, љиљан и њива: шећер, чаша, жаба, ђак.\nКрај.");
}

void TestTransliteration::convertsText()
{
    QFETCH(QString, latin);
    QFETCH(QString, cyrillic);

    // The fetched text may share its data with the table row. If the conversion wrote into that
    // data, an ordinary copy would change along with it and the comparison below would still pass.
    const QString before(latin.constData(), latin.size()); // a copy that shares no data
    const QString result = latinToCyrillic(latin);

    QCOMPARE(result, cyrillic);
    QCOMPARE(latin, before);
    // A second pass must change nothing, so a Latin letter that stays may not form a pair with its
    // converted neighbour. "YA", for example, gives a Latin Y before a Cyrillic А, which is no
    // pair.
    QCOMPARE(latinToCyrillic(result), result);
}

void TestTransliteration::convertsEveryEntry_data()
{
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("cyrillic");

    // The rows follow the reference's map, so an entry added there is tested with no change here.
    // QMap keys are unique, and each key names its row.
    const QMap<QString, QString> &map = Reference::letterMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        QTest::addRow("%s", qPrintable(it.key())) << it.key() << it.value();
}

// Each entry alone, and between characters that take no part in a pair, so
// that it must be matched at any position.
void TestTransliteration::convertsEveryEntry()
{
    QFETCH(QString, latin);
    QFETCH(QString, cyrillic);

    QCOMPARE(latinToCyrillic(latin), cyrillic);
    // For "lj" the input is "1lj1" and the result must be "1љ1".
    QCOMPARE(latinToCyrillic(QStringLiteral("1") + latin + QStringLiteral("1")),
             QStringLiteral("1") + cyrillic + QStringLiteral("1"));
}

void TestTransliteration::passesThroughUnmappedUnits_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("digits and punctuation") << QStringLiteral("0123456789 .,;:!?-()\"'");
    // The small y stands before Q and the capital Y ends the text, so neither finds an a or u to
    // pair with.
    QTest::newRow("Latin letters without an entry") << QStringLiteral("qwxyQWXY");
    QTest::newRow("Cyrillic") << QStringLiteral("Љубљана, Џеп, Ђорђе");
    QTest::newRow("white space") << QStringLiteral(" \t\r\n\u00A0\u2028");
    // Each of these is one code unit that looks like two letters. The pairs are matched only in
    // their two-unit spelling.
    QTest::newRow("digraph letters U+01C4 to U+01CC") << QStringLiteral("ǄǅǆǇǈǉǊǋǌ");
    QTest::newRow("other Latin with diacritics") << QStringLiteral("áàâäãåæçéèêëíìîïñóòôöõøœúùûüÿ");
    QTest::newRow("lone surrogates") << units({ 0xDC00, 0xD800, 0xDFFF, 0xDBFF });
    QTest::newRow("NUL only") << units({ 0, 0, 0 });
    QTest::newRow("astral characters") << QStringLiteral("😀𝔸𐍈");
}

void TestTransliteration::passesThroughUnmappedUnits()
{
    QFETCH(QString, text);

    QCOMPARE(latinToCyrillic(text), text);
}

// Random texts drawn from the letters that matter for pairs, their capitals
// and near misses, against the plain pass of the reference.
void TestTransliteration::matchesStepByStepPass()
{
    // Besides letters, the list holds units that must not be mistaken for them: combining marks,
    // digraph letters, surrogates, NUL, and U+017F and U+0180, which lie just after ž, U+017E.
    const QString alphabet = QStringLiteral("dDlLnNsScCzZyYžŽjJhHaAuUeoqxwč ćđšČĆĐŠ\n\tљџЉ")
        + units({ 0x030C, 0x0301, 0x01C4, 0x01C5, 0x01C6, 0x01C7, 0x01C8, 0x01C9, 0x01CA, 0x01CB,
                  0x01CC, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x0000, 0xFFFF, 0x017F, 0x0180 });
    // The fixed seed gives the same texts on each run, so the round number in a failure message
    // leads back to the same input.
    QRandomGenerator random(20261231);

    for (int round = 0; round < 20000; ++round) {
        // The length runs from 0 to 39, so empty texts occur too.
        const int length = random.bounded(40);
        QString text(length, Qt::Uninitialized);
        for (QChar &unit : text)
            unit = alphabet.at(random.bounded(alphabet.size()));

        const QString expected = Reference::latinToCyrillic(text);
        const QString actual = latinToCyrillic(text);
        // QFAIL leaves the function, so the first differing text ends the test.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: input %2").arg(round).arg(describe(text))));
    }
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestTransliteration)
#include "tst_transliteration.moc"
