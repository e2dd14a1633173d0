// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats.h"
#include "htmlconverter.h"
#include "parallelconverter.h"
#include "textconverter.h"
#include "vectorlevel.h"
#include "wordlist.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <tuple>

#include <gumbo.h>

#include <memory>

using Documents::Direction;
using Documents::Format;

// Qt Test keeps the values of a data table by their metatype, so addColumn<Format>,
// addColumn<Direction> and the QFETCH calls that read them back compile only for types declared
// here. The macro specialises a Qt template and so must stand at global scope, before the first
// use of the column types.
Q_DECLARE_METATYPE(Documents::Format)
Q_DECLARE_METATYPE(Documents::Direction)

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds its slots by name. One called cleanup runs after each test function, and after
    // each row of a table-driven one, even when the row failed or was skipped.
    void cleanup();
    // A slot whose name ends in _data fills the table for the slot of the same name without the
    // ending, and runs before it. The two names must change together, or the test runs without its
    // rows.
    void keepsWhatMustStayLatin_data();
    void keepsWhatMustStayLatin();
    void convertsPlainTextByTheTable_data();
    void convertsPlainTextByTheTable();
    void keepsUserWords_data();
    void keepsUserWords();
    void convertsFormats_data();
    void convertsFormats();
    void convertsFixtures_data();
    void convertsFixtures();
    void convertsAlikeAtEverySplit_data();
    void convertsAlikeAtEverySplit();
    void reportsInvalidDocuments_data();
    void reportsInvalidDocuments();
    void convertsAlikeInPieces_data();
    void convertsAlikeInPieces();
    void convertedCataloguePassesMsgfmt();
    void convertedPageKeepsItsTree();
    void convertedXmlKeepsItsTree_data();
    void convertedXmlKeepsItsTree();
    void convertedXmlPassesItsTools();
    void convertsLongPageInWindows_data();
    void convertsLongPageInWindows();
    void decodesDocuments_data();
    void decodesDocuments();
    void decodesEveryByteAsQtDoes_data();
    void decodesEveryByteAsQtDoes();
    void decodedPageKeepsItsTree();
    void decodedCataloguePassesMsgfmt();
};

namespace {

// SLOVOPLET_FIXTURES must expand to a plain string literal, since it is joined to the slash when
// the code is compiled. The content comes back as raw bytes with no text mode, so line ends and
// byte order marks reach the converters as stored.
QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(SLOVOPLET_FIXTURES "/") + name);
    // The _data slots call this helper too, and it returns a value, so QVERIFY with its bare
    // return cannot be used here. A fixture that cannot be opened therefore ends the whole run
    // instead of failing one row.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// Feeds the bytes in blocks that end at the given offsets.
QByteArray convert(Format format, Direction direction, const QByteArray &input,
                   const QVector<int> &ends = {}, bool *ok = nullptr)
{
    // The last argument asks for what the command line calls -k, keeping Latin what must stay
    // Latin. convertsPlainTextByTheTable passes false for the other behaviour.
    const auto converter = Documents::createConverter(format, direction, true);
    QByteArray out;
    bool fine = true;
    int start = 0;
    // The offsets must rise and stay within the input. The rest after the last one is fed below,
    // so the input's size need not be listed: ten bytes with ends 3 and 7 go in as blocks of 3, 4
    // and 3. An offset of 0, or one equal to the size, makes an empty block, which a converter has
    // to accept.
    for (const int end : ends) {
        // Once a block is refused the && skips the later feeds and the finish, so a failed
        // converter is not called again and out keeps what was written up to the failure.
        fine = fine && converter->feed(input.constData() + start, end - start, out);
        start = end;
    }
    fine = fine && converter->feed(input.constData() + start, input.size() - start, out);
    fine = fine && converter->finish(out);
    if (ok)
        *ok = fine;
    return out;
}

// Builds the HTML converter directly, since createConverter takes no window size. The results of
// feed and finish are left aside: the callers compare the output of two runs over the same page,
// and the number of windows.
QByteArray convertPage(const QByteArray &page, Direction direction, int windowSize,
                       int *windows = nullptr)
{
    Documents::HtmlConverter converter(direction, windowSize);
    QByteArray out;
    converter.feed(page, out);
    converter.finish(out);
    // Read after finish, so that the count covers the end of the page as well.
    // convertsLongPageInWindows uses it to tell a page that was really split from one parsed in a
    // single window.
    if (windows)
        *windows = converter.windowsParsed();
    return out;
}

QByteArray toCyrillic(const QByteArray &text)
{
    return convert(Format::Text, Direction::LatinToCyrillic, text);
}

// Plain text is looked over many chunks at a time at the vector levels and
// chunk by chunk at the scalar level: each level must give what the row
// expects.
QList<Transliteration::VectorLevel> everyLevel()
{
    // The order of this list matters to cleanup, which goes back to its last entry, and the list
    // must have at least one.
    return Transliteration::availableVectorLevels();
}

} // namespace

// A test that gives a word list or a vector level takes it back.
void TestDocuments::cleanup()
{
    // The word list and the vector level belong to the whole process and not to a converter.
    // Without this reset the words of keepsUserWords would stay Latin in the tests that run after
    // it, and those tests would run at whatever level a failed row had left.
    Documents::setUserWords(Documents::WordList());
    Transliteration::setVectorLevel(everyLevel().last());
}

// The rows are plain text converted from Latin to Cyrillic with -k. Many come in contrasting
// pairs, where a small change in the text turns a kept span into ordinary words, so a rule made
// wider or narrower breaks one of the two.
void TestDocuments::keepsWhatMustStayLatin_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // The baseline: with nothing to keep, lj and nj each become one letter, љ and њ.
    QTest::newRow("plain words convert")
        << QByteArray("Ljubav i nježnost.") << QByteArray("Љубав и њежност.");
    QTest::newRow("URL before a full stop") << QByteArray("Vidi https://gnome.org/ljubav.")
                                            << QByteArray("Види https://gnome.org/ljubav.");
    QTest::newRow("URL in brackets")
        << QByteArray("(www.gnome.org/ja)") << QByteArray("(www.gnome.org/ja)");
    QTest::newRow("e-mail address")
        << QByteArray("Piši na petar@example.org!") << QByteArray("Пиши на petar@example.org!");
    QTest::newRow("absolute path")
        << QByteArray("u /usr/share/lj") << QByteArray("у /usr/share/lj");
    QTest::newRow("home and relative paths")
        << QByteArray("~/.config ./run.sh ../lib") << QByteArray("~/.config ./run.sh ../lib");
    QTest::newRow("Windows path") << QByteArray("C:\\Users\\ljubav")
                                  << QByteArray("C:\\Users\\ljubav");
    QTest::newRow("file names") << QByteArray("slika.png, README.md i arhiva.tar.gz")
                                << QByteArray("slika.png, README.md и arhiva.tar.gz");
    // Dots between letters are not enough to make a file name: d.o.o. converts, while
    // arhiva.tar.gz in the row above stays.
    QTest::newRow("abbreviation is no file name")
        << QByteArray("d.o.o. i sl.") << QByteArray("д.о.о. и сл.");
    QTest::newRow("options") << QByteArray("-v, --help i --output=FILE")
                             << QByteArray("-v, --help и --output=FILE");
    QTest::newRow("option after a bracket or a quote")
        << QByteArray("(--help) „--verbose“") << QByteArray("(--help) „--verbose“");
    // A hyphen starts an option only at the start of a word or after a bracket or quote, as in the
    // rows above. Between two letters it is an ordinary hyphen.
    QTest::newRow("hyphen inside a word") << QByteArray("bez-crtice") << QByteArray("без-цртице");
    QTest::newRow("printf directives") << QByteArray("%s %d %5.2f %1$s %-10s %lu %%")
                                       << QByteArray("%s %d %5.2f %1$s %-10s %lu %%");
    // The directive is just the two characters %s. The letters before it and the a after it
    // convert, so a directive neither keeps its word nor takes letters from it.
    QTest::newRow("directive inside a word") << QByteArray("fajl%sa") << QByteArray("фајл%sа");
    QTest::newRow("strftime directives")
        << QByteArray("%B %H:%M %-d %I:%M") << QByteArray("%B %H:%M %-d %I:%M");
    QTest::newRow("locale digits") << QByteArray("%Id dana") << QByteArray("%Id дана");
    // E and O may stand before some strftime letters only. %OB and %Ey are whole directives, but d
    // does not go with E, so the d of %Ed is converted as text.
    QTest::newRow("strftime's era and alternative digits")
        << QByteArray("%OB %Ey %Ed") << QByteArray("%OB %Ey %Eд");
    // The letter of an escape stays and the word starts after it. Read as one word, nOtvori would
    // have an inner capital and look like an identifier, so \n has to be split off before the word
    // is judged.
    QTest::newRow("escapes of C and regular expressions")
        << QByteArray("\\c na kraju, \\nOtvori") << QByteArray("\\c на крају, \\nОтвори");
    QTest::newRow("Qt and Python directives")
        << QByteArray("%1 %L2 %(name)s") << QByteArray("%1 %L2 %(name)s");
    // In printf a space is a valid flag, so "% d" could be read as a directive. Here it is a
    // percentage followed by a word, and the d must convert.
    QTest::newRow("percent before a space") << QByteArray("50% dobro") << QByteArray("50% добро");
    QTest::newRow("braces and shell variables")
        << QByteArray("{0} {name} $HOME ${VAR}") << QByteArray("{0} {name} $HOME ${VAR}");
    QTest::newRow("tags and references")
        << QByteArray("<b>ljubav</b> <a href=\"x\">da</a> &amp; &#1234;<br/>")
        << QByteArray("<b>љубав</b> <a href=\"x\">да</a> &amp; &#1234;<br/>");
    // A tag between l and j keeps them apart: they come out as л and ј and not as the single
    // letter љ, which would have to move a letter into or out of the element.
    QTest::newRow("pair split by a tag") << QByteArray("l<b>j</b>") << QByteArray("л<b>ј</b>");
    // A letter that Serbian lacks keeps its word, but a case ending after the hyphen is Serbian
    // again: Windows-om gives Windows-ом. In Wi-Fi the part after the hyphen belongs to the name
    // and stays.
    QTest::newRow("words with q, w, x or y, their case endings converted")
        << QByteArray("Windows-om, XML-a, Wi-Fi, Yahoo")
        << QByteArray("Windows-ом, XML-а, Wi-Fi, Yahoo");
    // The word application stays along with the xml it is joined to, though i/ili has the same
    // shape and converts. The parts are judged together, not one by one.
    QTest::newRow("parts joined by a slash or colons")
        << QByteArray("application/xml GObject::notify i/ili")
        << QByteArray("application/xml GObject::notify и/или");
    QTest::newRow("names a program fills in")
        << QByteArray("%d.png (%s).img *.iso") << QByteArray("%d.png (%s).img *.iso");
    QTest::newRow("assignment and list of settings") << QByteArray("GDK_GL=disable close,maximize")
                                                     << QByteArray("GDK_GL=disable close,maximize");
    QTest::newRow("function call")
        << QByteArray("„seek()“ i fstat():") << QByteArray("„seek()“ и fstat():");
    // The address stays although the bracket before it is never closed, so the lone < must not
    // hide it.
    QTest::newRow("address in angle brackets")
        << QByteArray("Petar <petar@example.org") << QByteArray("Петар <petar@example.org");
    QTest::newRow("identifiers") << QByteArray("gtk_widget_show GTK_THEME GtkButton")
                                 << QByteArray("gtk_widget_show GTK_THEME GtkButton");
    QTest::newRow("reverse-DNS name")
        << QByteArray("org.gnome.Shell") << QByteArray("org.gnome.Shell");
    QTest::newRow("host names with a public suffix, and a path")
        << QByteArray("Vidi knjazevac.rs/radovi, gnome.org i (www.gnome.org).")
        << QByteArray("Види knjazevac.rs/radovi, gnome.org и (www.gnome.org).");
    // Each part of this row misses one condition: .Ne is a capitalised word after a full stop
    // although ne is a country domain, lj is no top-level domain, and i/ili has no dot at all.
    QTest::newRow("no host name without a public suffix or in capitals")
        << QByteArray("kraj.Ne zid.lj/ut i/ili") << QByteArray("крај.Не зид.љ/ут и/или");
    QTest::newRow("access keys convert")
        << QByteArray("_Otvori Pre_uzmi") << QByteArray("_Отвори Пре_узми");
    // One underscore between small letters marks an access key, so both sides convert and the
    // underscore stays where it was. The next two rows show the price of this rule, filter_mode,
    // and its limit, names with two underscores or in capitals.
    QTest::newRow("underscore between small letters is an access key")
        << QByteArray("ve_zu zn_akova, na_pred") << QByteArray("ве_зу зн_акова, на_пред");
    QTest::newRow("identifier of small letters reads as an access key")
        << QByteArray("filter_mode") << QByteArray("филтер_моде");
    QTest::newRow("identifiers of two underscores or in capitals, and a locale, stay")
        << QByteArray("g_io_kanal NAZIV_SESIJE en_GB")
        << QByteArray("g_io_kanal NAZIV_SESIJE en_GB");
    // The digit makes the difference: na_pred converts in the row before last but one, while
    // na_pred2 reads as an identifier.
    QTest::newRow("underscore after a small part with a digit")
        << QByteArray("na_pred2") << QByteArray("na_pred2");
    // With -k, s and h are converted one by one, so ishod gives исход. The table used without -k
    // takes sh as a pair and gives ишод, as convertsPlainTextByTheTable expects.
    QTest::newRow("sh, ch and zh are two letters") << QByteArray("ishod Shvata, rashod i shodno")
                                                   << QByteArray("исход Схвата, расход и сходно");
    // Whether LJ, NJ and DŽ are one letter depends on the rest of the word. In a word of capitals
    // they are, so PUTANJA gives ПУТАЊА; in the next row small letters follow, and LJubav goes
    // letter by letter to ЛЈубав.
    QTest::newRow("capital pairs in a word of capitals")
        << QByteArray("PUTANJA KLJUČ DŽEP NJ") << QByteArray("ПУТАЊА КЉУЧ ЏЕП Њ");
    QTest::newRow("capitals before small letters go letter by letter")
        << QByteArray("LJubav NJegoš") << QByteArray("ЛЈубав НЈегош");
    QTest::newRow("key combinations stay") << QByteArray("Ctrl+S, Ctrl+Shift+S i (Alt-F2)")
                                           << QByteArray("Ctrl+S, Ctrl+Shift+S и (Alt-F2)");
    QTest::newRow("key name with a case ending")
        << QByteArray("tasterom Shift-om") << QByteArray("тастером Shift-ом");
    QTest::newRow("units after a number or a directive")
        << QByteArray("%u Mb/s, 12 kHz, 100ms i 2TB") << QByteArray("%u Mb/s, 12 kHz, 100ms и 2TB");
    // The same letters as a unit, with no number or directive before them, are ordinary words. The
    // unit rule has to look back at what precedes the word.
    QTest::newRow("unit alone converts") << QByteArray("pt i ms") << QByteArray("пт и мс");
    // The word in, after %s, converts although it could name a unit, because it is also a common
    // short word. kg, km/h and m² stay.
    QTest::newRow("units of measure after a directive")
        << QByteArray("%s kg, %s km/h, 3 m² i %s in") << QByteArray("%s kg, %s km/h, 3 m² и %s ин");
    // A dot and a lower-case extension stay, but .Ne is the start of a sentence after a dot, and
    // converts. .5 has no letters to convert.
    QTest::newRow("extension alone") << QByteArray("(.zip), „.desktop“ i .tar.gz, ali .Ne i .5")
                                     << QByteArray("(.zip), „.desktop“ и .tar.gz, али .Не и .5");
    // The plain words before the first kept span fill more than two steps of 32 bytes, so the
    // vector levels are well into their fast path when they have to stop at (.zip).
    QTest::newRow("kept spans after a long plain run")
        << QByteArray("ovo je dugačak red običnog teksta bez ičega što ostaje latinicom, "
                      "sve dok ne dođe (.zip) ili %s km/h ili Ctrl+S")
        << QByteArray("ово је дугачак ред обичног текста без ичега што остаје латиницом, "
                      "све док не дође (.zip) или %s km/h или Ctrl+S");
    // Plain text has no msgid to say that ~a is a Lisp directive, so it converts. The po row with
    // the msgid "Card ~a, row ~:d" expects the opposite for the same letters.
    QTest::newRow("Lisp directive outside a catalogue converts")
        << QByteArray("Karta ~a") << QByteArray("Карта ~а");
    QTest::newRow("qualified name outside a catalogue converts")
        << QByteArray("default:LTR") << QByteArray("дефаулт:ЛТР");
    QTest::newRow("Del alone converts") << QByteArray("Del") << QByteArray("Дел");
    // One letter, a digit, the multiplication sign and a number make the pattern. AB1×2 has a
    // letter too many and A4×3b a letter after it, so both are read as words.
    QTest::newRow("multiples of a paper size stay, a paper size alone converts")
        << QByteArray("A0×2 i A4×3, ne A4, AB1×2 ni A4×3b")
        << QByteArray("A0×2 и A4×3, не А4, АБ1×2 ни А4×3б");
    QTest::newRow("constants of C stay, in capitals only")
        << QByteArray("ili NULL (TRUE, FALSE), ne Null ni NULLA")
        << QByteArray("или NULL (TRUE, FALSE), не Нулл ни НУЛЛА");
    // The degree sign keeps only a known scale that ends there: °C and ˚Ra stay, while °Cel goes
    // on as a word and S is not a scale.
    QTest::newRow("degrees of a temperature scale") << QByteArray("20 °C (˚F, ˚Ra), ne °Cel ni °S")
                                                    << QByteArray("20 °C (˚F, ˚Ra), не °Цел ни °С");
    QTest::newRow("comma list of wildcards")
        << QByteArray("(*.ppd,*.PPD)") << QByteArray("(*.ppd,*.PPD)");
    QTest::newRow("make variables")
        << QByteArray("$(HOME) i $(CC)") << QByteArray("$(HOME) и $(CC)");
    // compiled is longer than the extensions kept in running text. Quotes round the whole name are
    // the further sign that lets it stay, so the same name converts outside them.
    QTest::newRow("quoted file name with a long extension")
        << QByteArray("„gschemas.compiled“ i gschemas.compiled")
        << QByteArray("„gschemas.compiled“ и гсцхемас.цомпилед");
    QTest::newRow("quoted word outside a catalogue converts")
        << QByteArray("„none“") << QByteArray("„ноне“");
    QTest::newRow("host name and path")
        << QByteArray("launchpad.net/~marko i magnatune.com/compare_plans")
        << QByteArray("launchpad.net/~marko и magnatune.com/compare_plans");
    QTest::newRow("host name needs a top-level domain")
        << QByteArray("i/ili sl.ko/da") << QByteArray("и/или сл.ко/да");
    QTest::newRow("capitalised pair in capitals") << QByteArray("LjUBAV") << QByteArray("ЉУБАВ");
    QTest::newRow("lone less-than sign") << QByteArray("a < b i c<d") << QByteArray("а < б и ц<д");
    // 0xFF cannot occur in UTF-8, and 0xC5 starts a two-byte letter that the end of the input cuts
    // off. Both are copied as they are. The bad byte also keeps l and j from being read as a pair.
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("l\xFFj \xC5") << QByteArray("л\xFFј \xC5");
    // The tag never gets its > before the next <, so "<b Hello" is text and its letters convert.
    // The </b> after it is a complete tag and stays.
    QTest::newRow("tag without its end is text")
        << QByteArray("Ljubav <b Hello</b> njega") << QByteArray("Љубав <б Хелло</b> њега");
    // A word of 5000 letters gives no space to stop at, so it checks that a word longer than any
    // usual one is neither cut nor kept.
    QTest::newRow("long word") << QByteArray(5000, 'a') << QString(5000, QChar(0x0430)).toUtf8();
    // A look over many chunks at once must stop at each of these after
    // plain words, on either side of the edge of a step of 32 bytes, with
    // more plain words after them, as long as a kept word may need to
    // look, or without (the last step, of fewer bytes): a unit after a
    // number or after a word that ends in digits, a key name alone or in
    // brackets, a tag, a no-break space, a reference, a directive, an inner
    // capital, a file name.
    const std::pair<const char *, const char *> keptAfterPlainWords[] = {
        { "12 kHz", "12 kHz" },
        { "ab12 kHz", "аб12 kHz" },
        { "Tab", "Tab" },
        { "[Tab]", "[Tab]" },
        { "Ctrl+S", "Ctrl+S" },
        { "a<b>c", "а<b>ц" },
        { "ab\xC2\xA0"
          "Ctrl",
          "аб\xC2\xA0"
          "Ctrl" },
        { "&amp;", "&amp;" },
        { "%s", "%s" },
        { "GtkButton", "GtkButton" },
        { "datoteka.txt", "datoteka.txt" },
    };
    // A space and 99 letters make 100 bytes, more than three steps of 32. With them the fast path
    // goes on beyond the kept word; without them the word falls in the short last step.
    const QByteArray after = ' ' + QByteArray(99, 'a');
    const QByteArray afterConverted = ' ' + QString(99, QChar(0x0430)).toUtf8();
    // The kept text starts at byte number plain, after plain - 1 letters and a space. With 32 it
    // begins exactly at the second step, with 31 its first byte is the last of the first step, and
    // 63 to 65 do the same at the edge of 64. With 3 it stands well inside the first step.
    for (const int plain : { 3, 30, 31, 32, 33, 63, 64, 65 }) {
        for (const auto &[kept, converted] : keptAfterPlainWords) {
            const QByteArray before = QByteArray(plain - 1, 'a') + ' ';
            // A Cyrillic а takes two bytes in UTF-8, so the expected text is built from
            // characters: 31 letters of one byte become 62 bytes, and the places in the output no
            // longer match those in the input.
            const QByteArray beforeConverted = QString(plain - 1, QChar(0x0430)).toUtf8() + ' ';
            QTest::addRow("%s after %d plain bytes", kept, plain)
                << before + kept << beforeConverted + converted;
            QTest::addRow("%s after %d plain bytes, before more", kept, plain)
                << before + kept + after << beforeConverted + converted + afterConverted;
        }
    }
    // The capital is the first byte of the second step, and the letter that makes it an inner
    // capital is the last byte of the first. The check must look back over the edge; if it did
    // not, Gtk would be taken as the start of a word and the letters before it would convert.
    QTest::newRow("capital after a letter across a step's edge")
        << QByteArray(32, 'a') + "Gtk" + after << QByteArray(32, 'a') + "Gtk" + afterConverted;
    // Here the full stop is byte 31, the last of the first step, and the letter that makes it part
    // of a file name is in the next one.
    QTest::newRow("full stop before a letter across a step's edge")
        << QByteArray(31, 'b') + ".pdf" + after << QByteArray(31, 'b') + ".pdf" + afterConverted;
}

void TestDocuments::keepsWhatMustStayLatin()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // The level is set before each conversion and stays set when QCOMPARE leaves early on a
    // failure; cleanup puts it back. The QVERIFY makes a level that was listed but not accepted a
    // failure instead of testing the previous level twice.
    for (const Transliteration::VectorLevel level : everyLevel()) {
        QVERIFY(Transliteration::setVectorLevel(level));
        QCOMPARE(toCyrillic(input), expected);
    }
}

// These rows have twins in keepsWhatMustStayLatin_data with other results: with -k, ishod gives
// исход, PUTANJA gives ПУТАЊА and Ctrl+S stays.
void TestDocuments::convertsPlainTextByTheTable_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("sh is a pair") << QByteArray("ishod") << QByteArray("ишод");
    QTest::newRow("capitals letter by letter") << QByteArray("PUTANJA") << QByteArray("ПУТАНЈА");
    QTest::newRow("key names convert") << QByteArray("Ctrl+S") << QByteArray("Цтрл+С");
}

// Without -k, text goes through the window's table, every letter of it.
void TestDocuments::convertsPlainTextByTheTable()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // The false turns off the keeping of Latin. This is why the test does not go through convert,
    // which always passes true.
    const auto converter
        = Documents::createConverter(Format::Text, Direction::LatinToCyrillic, false);
    QByteArray out;
    QVERIFY(converter->feed(input, out) && converter->finish(out));
    QCOMPARE(out, expected);
}

// The words are those that keepsUserWords puts in the list: Facebook, Office 365, iPhone and
// Štark. None of the rows works without that list.
void TestDocuments::keepsUserWords_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // The hyphen ends the listed word, so its ending converts alone. Facebooku has the ending
    // attached and is another word, which is not in the list.
    QTest::newRow("word with a case ending")
        << Format::Text << QByteArray("na Facebook-u, ne Facebooku")
        << QByteArray("на Facebook-у, не Фацебооку");
    QTest::newRow("word with letters beyond ASCII")
        << Format::Text << QByteArray("Štark-a, ne Štarku") << QByteArray("Štark-а, не Штарку");
    // The phrase counts only as a whole. Office followed by 2019 is no match, and after the failed
    // match the word Office has to be converted like any other.
    QTest::newRow("phrase as a whole") << Format::Text << QByteArray("Office 365 i Office 2019")
                                       << QByteArray("Office 365 и Оффице 2019");
    // The comparison heeds case: neither facebook nor FACEBOOK is the listed Facebook.
    QTest::newRow("case as written")
        << Format::Text << QByteArray("facebook FACEBOOK") << QByteArray("фацебоок ФАЦЕБООК");
    QTest::newRow("inside a longer word") << Format::Text << QByteArray("Facebooker Office 3650")
                                          << QByteArray("Фацебоокер Оффице 3650");
    QTest::newRow("in quotes and brackets") << Format::Text << QByteArray("„iPhone“ (Office 365).")
                                            << QByteArray("„iPhone“ (Office 365).");
    // In the catalogue iPhone follows the two characters \n. The n belongs to the escape, so the
    // listed word starts after it and is found.
    QTest::newRow("po: in a msgstr")
        << Format::Po << QByteArray("msgid \"a\"\nmsgstr \"Na Facebook-u\\niPhone\"\n")
        << QByteArray("msgid \"a\"\nmsgstr \"На Facebook-у\\niPhone\"\n");
    // The phrase is not looked for across tags: with 365 in an element of its own, Office
    // converts. The same phrase in one run of text stays.
    QTest::newRow("html: across an element")
        << Format::Html << QByteArray("<p>Office <b>365</b> i Office 365")
        << QByteArray("<p>Оффице <b>365</b> и Office 365");
    // The word starts at byte number plain, so Facebook from byte 29 ends at byte 36 and lies
    // across the edge of 32. With 31, 32 and 33 the edge falls after its first letter, right
    // before it, and on the space before it.
    for (const int plain : { 29, 31, 32, 33 }) {
        QTest::addRow("word after %d plain bytes", plain)
            << Format::Text << QByteArray(plain - 1, 'a') + " Facebook " + QByteArray(99, 'i')
            << QString(plain - 1, QChar(0x0430)).toUtf8() + " Facebook "
                + QString(99, QChar(0x0438)).toUtf8();
        // Facebooker starts like the listed word and then fails to match. The search must go on
        // right after it and still find Facebook in what follows.
        QTest::addRow("longer word, then the word, after %d plain bytes", plain)
            << Format::Text
            << QByteArray(plain - 1, 'a') + " Facebooker Facebook " + QByteArray(99, 'i')
            << QString(plain - 1, QChar(0x0430)).toUtf8() + " Фацебоокер Facebook "
                + QString(99, QChar(0x0438)).toUtf8();
        // Nothing follows the listed word, so the end of the text has to count as the end of a
        // word.
        QTest::addRow("word that ends the text after %d plain bytes", plain)
            << Format::Text << QByteArray(plain - 1, 'a') + " Facebooker Facebook"
            << QString(plain - 1, QChar(0x0430)).toUtf8() + " Фацебоокер Facebook";
        QTest::addRow("phrase after %d plain bytes", plain)
            << Format::Text << QByteArray(plain - 1, 'a') + " Office 365-u i"
            << QString(plain - 1, QChar(0x0430)).toUtf8() + " Office 365-у и";
        // Two letters fewer than the other rows, because the escape \n takes two bytes of the
        // string: the listed word again starts plain bytes after the opening quote.
        QTest::addRow("po: word after an escape and %d plain bytes", plain)
            << Format::Po << "msgid \"a\"\nmsgstr \"" + QByteArray(plain - 2, 'a') + "\\niPhone\"\n"
            << "msgid \"a\"\nmsgstr \"" + QString(plain - 2, QChar(0x0430)).toUtf8()
                + "\\niPhone\"\n";
    }
}

// A list with a phrase, as --keep-words reads it, in any split of the input.
void TestDocuments::keepsUserWords()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // The text also tests the reading of the list: a line that starts with # is dropped, spaces
    // before a phrase are ignored, and so is a comment after it, or else "Office 365" would not be
    // matched.
    Documents::setUserWords(Documents::WordList::fromText(
        "# brands\nFacebook\n  Office 365 # the suite\niPhone\nŠtark\n"));
    for (const Transliteration::VectorLevel level : everyLevel()) {
        QVERIFY(Transliteration::setVectorLevel(level));
        QCOMPARE(convert(format, Direction::LatinToCyrillic, input), expected);
        // Cuts at 0 and at the size give one empty block each, and the others fall inside words,
        // phrases and two-byte letters alike. The converter has to hold back a possible match
        // until the next block settles it.
        for (int cut = 0; cut <= input.size(); ++cut)
            QCOMPARE(convert(format, Direction::LatinToCyrillic, input, { cut }), expected);
    }
}

// Expected output is compared byte for byte, so each row also states what must not change: quotes,
// line ends, spacing and the text outside the parts people read.
void TestDocuments::convertsFormats_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const Direction forward = Direction::LatinToCyrillic;
    const Direction back = Direction::CyrillicToLatin;
    // The catalogue text ends in an escaped backslash and an n. Once unescaped that is \n again, a
    // C escape, so the n stays Latin; the \t and the quotes keep their written form.
    QTest::newRow("po: only msgstr, escapes kept")
        << Format::Po << forward << QByteArray("msgid \"a\\n\"\nmsgstr \"nj\\t\\\"ja\\\"\\\\n\"\n")
        << QByteArray("msgid \"a\\n\"\nmsgstr \"њ\\t\\\"ја\\\"\\\\n\"\n");
    // The two backslashes before the last quote are one escaped backslash, so that quote closes
    // the string. A reader that looks at just one character back would take it for an escaped
    // quote.
    QTest::newRow("po: string that ends in an escaped backslash")
        << Format::Po << forward << QByteArray("msgid \"a\\\\\"\nmsgstr \"nj\\\\\"\n")
        << QByteArray("msgid \"a\\\\\"\nmsgstr \"њ\\\\\"\n");
    // An empty msgid makes the msgstr a header. Its values are for programs, so ja in the Team
    // line stays, and only the script in Language changes: sr_RS@latin becomes sr_RS.
    QTest::newRow("po: header Language only")
        << Format::Po << forward
        << QByteArray("msgid \"\"\nmsgstr \"\"\n\"Language: sr_RS@latin\\n\"\n\"Team: ja\\n\"\n")
        << QByteArray("msgid \"\"\nmsgstr \"\"\n\"Language: sr_RS\\n\"\n\"Team: ja\\n\"\n");
    QTest::newRow("po: header Language to Latin")
        << Format::Po << back << QByteArray("msgid \"\"\nmsgstr \"Language: sr\\n\"\n")
        << QByteArray("msgid \"\"\nmsgstr \"Language: sr@latin\\n\"\n");
    // With a msgctxt an empty msgid is an ordinary entry, so its msgstr is converted as text and
    // not handled as a header.
    QTest::newRow("po: context makes an empty msgid no header")
        << Format::Po << forward << QByteArray("msgctxt \"x\"\nmsgid \"\"\nmsgstr \"da\"\n")
        << QByteArray("msgctxt \"x\"\nmsgid \"\"\nmsgstr \"да\"\n");
    QTest::newRow("po: CR LF and obsolete entries")
        << Format::Po << forward
        << QByteArray("#~ msgid \"a\"\r\n#~ msgstr \"da\"\r\nmsgid \"b\"\r\nmsgstr \"ne\"\r\n")
        << QByteArray("#~ msgid \"a\"\r\n#~ msgstr \"да\"\r\nmsgid \"b\"\r\nmsgstr \"не\"\r\n");
    // The #~ prefix has to be passed over on every line, including the last one, a bare string
    // that continues msgstr[1]. The #~| line holds an old msgid and is copied.
    QTest::newRow("po: obsolete entry with a previous msgid and plural forms")
        << Format::Po << forward
        << QByteArray("#~| msgid \"da\"\n#~ msgid \"a\"\n#~ msgid_plural \"as\"\n"
                      "#~ msgstr[0] \"da\"\n#~ msgstr[1] \"\"\n#~ \"ne\"\n")
        << QByteArray("#~| msgid \"da\"\n#~ msgid \"a\"\n#~ msgid_plural \"as\"\n"
                      "#~ msgstr[0] \"да\"\n#~ msgstr[1] \"\"\n#~ \"не\"\n");
    // The strings of a msgstr are one text as far as tags go: <a opens in one string and its >
    // comes in the next, so href stays. The l and j that end one string and begin the next are
    // still not joined into љ.
    QTest::newRow("po: a tag across the strings of a msgstr")
        << Format::Po << forward
        << QByteArray("msgid \"see <a href=\\\"x\\\">l</a>\"\nmsgstr \"\"\n\"vidi <a \"\n"
                      "\"href=\\\"x\\\">l\"\n\"j</a>\"\n")
        << QByteArray("msgid \"see <a href=\\\"x\\\">l</a>\"\nmsgstr \"\"\n\"види <a \"\n"
                      "\"href=\\\"x\\\">л\"\n\"ј</a>\"\n");
    // In a catalogue an inner capital is kept only with the msgid as witness. The next row has
    // such words that the msgid lacks, IksML and VebDAV, and they convert; in plain text the
    // capital alone is enough.
    QTest::newRow("po: inner capital copied from the msgid stays")
        << Format::Po << forward << QByteArray("msgid \"GtkButton\"\nmsgstr \"GtkButton-a\"\n")
        << QByteArray("msgid \"GtkButton\"\nmsgstr \"GtkButton-а\"\n");
    QTest::newRow("po: inner capital not in the msgid converts")
        << Format::Po << forward
        << QByteArray("msgid \"XML and WebDAV\"\nmsgstr \"IksML-a i VebDAV\"\n")
        << QByteArray("msgid \"XML and WebDAV\"\nmsgstr \"ИксМЛ-а и ВебДАВ\"\n");
    QTest::newRow("po: inner capital in the msgid plural stays")
        << Format::Po << forward
        << QByteArray("msgid \"a\"\nmsgid_plural \"“GtkButton”\"\nmsgstr[0] \"GtkButton\"\n")
        << QByteArray("msgid \"a\"\nmsgid_plural \"“GtkButton”\"\nmsgstr[0] \"GtkButton\"\n");
    QTest::newRow("po: identifier copied from the msgid stays")
        << Format::Po << forward
        << QByteArray("msgid \"“filter_mode”\"\nmsgstr \"„filter_mode“ i ve_zu\"\n")
        << QByteArray("msgid \"“filter_mode”\"\nmsgstr \"„filter_mode“ и ве_зу\"\n");
    // Items are compared one by one between commas. In the last entry the msgid's list is just
    // B,C, since A and cm stand apart from it by spaces; so A and cm convert and B and C stay. GB
    // stays beside its translated neighbours for the same reason.
    QTest::newRow("po: items of a list that the msgid's list has stay")
        << Format::Po << forward
        << QByteArray("msgid \"gigabyte,gigabytes,GB\"\nmsgstr \"gigabajt,gigabajta,GB\"\n\n"
                      "msgid \"gibibit,EiB\"\nmsgstr \"gibibit,eksbibajt,EiB\"\n\n"
                      "msgid \"(gtk-menu=16,16)\"\nmsgstr \"ikone gtk-menu=16,16\"\n\n"
                      "msgid \"A cm, B,C\"\nmsgstr \"A,B,C,cm\"\n")
        << QByteArray("msgid \"gigabyte,gigabytes,GB\"\nmsgstr \"гигабајт,гигабајта,GB\"\n\n"
                      "msgid \"gibibit,EiB\"\nmsgstr \"гибибит,ексбибајт,EiB\"\n\n"
                      "msgid \"(gtk-menu=16,16)\"\nmsgstr \"иконе gtk-menu=16,16\"\n\n"
                      "msgid \"A cm, B,C\"\nmsgstr \"А,B,C,цм\"\n");
    // In plain text capitals or two underscores keep a name. In a catalogue the msgid decides, and
    // it has neither of these, so they convert. A locale such as en_GB stays without needing the
    // msgid.
    QTest::newRow("po: an identifier the msgid lacks is the translator's words")
        << Format::Po << forward
        << QByteArray("msgid \"BUS_NAME g_io_channel\"\n"
                      "msgstr \"NAZIV_MAGISTRALE g_ui_kanal, npr. en_GB\"\n")
        << QByteArray("msgid \"BUS_NAME g_io_channel\"\n"
                      "msgstr \"НАЗИВ_МАГИСТРАЛЕ г_уи_канал, нпр. en_GB\"\n");
    // The first msgid is too long to be used as context, so its msgstr is judged as plain text and
    // IksML stays with just its ending converted. The next entry has a usable msgid without that
    // word, and there it converts: the limit applies to one entry and must not carry over.
    QTest::newRow("po: a msgid longer than any real one is no context")
        << Format::Po << forward
        << "msgid \"" + QByteArray(5000, 'x')
            + "\"\nmsgstr \"IksML-a\"\n\nmsgid \"XML\"\nmsgstr \"IksML-a\"\n"
        << "msgid \"" + QByteArray(5000, 'x')
            + "\"\nmsgstr \"IksML-а\"\n\nmsgid \"XML\"\nmsgstr \"ИксМЛ-а\"\n";
    // Quoted words stay when the msgid quotes the same words, whatever the style of its quotes.
    // The bold da ne is in the msgid too, but not in quotes there, so in the translation it
    // converts inside its tags.
    QTest::newRow("po: words in quotes copied from the msgid stay")
        << Format::Po << forward
        << QByteArray("msgid \"Use “gio cat”, “a%c” or “Sans 12” <b>da ne</b>\"\n"
                      "msgstr \"„gio cat“ „a%c“, ne „gio kopiraj“, i „Sans 12“ „<b>da ne</b>“\"\n")
        << QByteArray("msgid \"Use “gio cat”, “a%c” or “Sans 12” <b>da ne</b>\"\n"
                      "msgstr \"„gio cat“ „a%c“, не „гио копирај“, и „Sans 12“ „<b>да не</b>“\"\n");
    QTest::newRow("po: a name before an equals sign copied from the msgid stays")
        << Format::Po << forward
        << QByteArray(
               "msgid \"<%s id='%s'> value=%d\"\nmsgstr \"<%s id='%s'> je value=%d, ne red=%d\"\n")
        << QByteArray(
               "msgid \"<%s id='%s'> value=%d\"\nmsgstr \"<%s id='%s'> је value=%d, не ред=%d\"\n");
    // The msgid has escaped straight quotes and the msgstr low and high ones. Only the words
    // between them are compared, and so none stays and lista converts.
    QTest::newRow("po: quoted name copied from the msgid stays")
        << Format::Po << forward
        << QByteArray("msgid \"\\\"none\\\" or \\\"list\\\"\"\nmsgstr \"„none“ ili „lista“\"\n")
        << QByteArray("msgid \"\\\"none\\\" or \\\"list\\\"\"\nmsgstr \"„none“ или „листа“\"\n");
    // ~a and ~:d are in the msgid and stay. ~s is not, so it is read as a tilde and a word.
    QTest::newRow("po: Lisp directive of the msgid stays")
        << Format::Po << forward
        << QByteArray("msgid \"Card ~a, row ~:d\"\nmsgstr \"Karta ~a, red ~:d, ~s\"\n")
        << QByteArray("msgid \"Card ~a, row ~:d\"\nmsgstr \"Карта ~a, ред ~:d, ~с\"\n");
    // The whole text is the same in both, yet only %2i is a directive. The m after it is text and
    // converts.
    QTest::newRow("po: directive's letters after it convert")
        << Format::Po << forward << QByteArray("msgid \"%2im\"\nmsgstr \"%2im\"\n")
        << QByteArray("msgid \"%2im\"\nmsgstr \"%2iм\"\n");
    QTest::newRow("po: qualified names of the msgid stay")
        << Format::Po << forward
        << QByteArray("msgid \"default:LTR rdfs:Resource ::notify Gst.Fraction\"\n"
                      "msgstr \"default:LTR, „rdfs:Resource“ (::notify) Gst.Fraction sr:Naslov\"\n")
        << QByteArray(
               "msgid \"default:LTR rdfs:Resource ::notify Gst.Fraction\"\n"
               "msgstr \"default:LTR, „rdfs:Resource“ (::notify) Gst.Fraction ср:Наслов\"\n");
    // The whole msgstr must be a value in apostrophes that equals the msgid. The second entry
    // differs from its msgid and converts, and the third is equal but has no apostrophes, so it
    // converts too.
    QTest::newRow("po: a quoted value copied whole from the msgid stays")
        << Format::Po << forward
        << QByteArray("msgid \"'Monospace 12'\"\nmsgstr \"'Monospace 12'\"\n\n"
                      "msgid \"'Unnamed'\"\nmsgstr \"'Neimenovano'\"\n\n"
                      "msgid \"Sans 12\"\nmsgstr \"Sans 12\"\n")
        << QByteArray("msgid \"'Monospace 12'\"\nmsgstr \"'Monospace 12'\"\n\n"
                      "msgid \"'Unnamed'\"\nmsgstr \"'Неименовано'\"\n\n"
                      "msgid \"Sans 12\"\nmsgstr \"Санс 12\"\n");
    // The value is cut into two strings here but not in the msgid, so the two can be found equal
    // only after the strings are joined.
    QTest::newRow("po: a quoted value in strings copied from the msgid stays")
        << Format::Po << forward
        << QByteArray(
               "msgid \"['UTF-8', 'CURRENT']\"\nmsgstr \"\"\n\"['UTF-8', \"\n\"'CURRENT']\"\n")
        << QByteArray(
               "msgid \"['UTF-8', 'CURRENT']\"\nmsgstr \"\"\n\"['UTF-8', \"\n\"'CURRENT']\"\n");
    QTest::newRow("po: tag of the msgid stays")
        << Format::Po << forward << QByteArray("msgid \"<b>bold</b>\"\nmsgstr \"<b>da</b>\"\n")
        << QByteArray("msgid \"<b>bold</b>\"\nmsgstr \"<b>да</b>\"\n");
    // A word in angle brackets that the msgid does not have is taken for a placeholder people
    // read, and converts. The comment is copied from the msgid and stays.
    QTest::newRow("po: tag not in the msgid is a word")
        << Format::Po << forward
        << QByteArray("msgid \"<nick> <!-- x -->\"\nmsgstr \"<nadimak> <!-- x -->\"\n")
        << QByteArray("msgid \"<nick> <!-- x -->\"\nmsgstr \"<надимак> <!-- x -->\"\n");
    // No tag of this msgstr is in the msgid. An opening tag with its closing one is markup on that
    // evidence alone, while <nadimak> is never closed and is text.
    QTest::newRow("po: tag the translation opens and closes stays")
        << Format::Po << forward
        << QByteArray("msgid \"I\"\nmsgstr \"<b>ja</b> <i>i</i> <nadimak>\"\n")
        << QByteArray("msgid \"I\"\nmsgstr \"<b>ја</b> <i>и</i> <надимак>\"\n");
    // The context has to be dropped at the end of each entry; otherwise the GtkButton of the first
    // would keep the one in the second.
    QTest::newRow("po: the msgid of one entry is no context of the next")
        << Format::Po << forward
        << QByteArray(
               "msgid \"GtkButton\"\nmsgstr \"GtkButton\"\n\nmsgid \"b\"\nmsgstr \"GtkButton\"\n")
        << QByteArray(
               "msgid \"GtkButton\"\nmsgstr \"GtkButton\"\n\nmsgid \"b\"\nmsgstr \"ГткБуттон\"\n");
    // The variant holds both the dialect and the script. Only the script part goes, so
    // sr_RS@ijekavianlatin becomes sr_RS@ijekavian and not plain sr_RS; the next row adds it back.
    QTest::newRow("po: ijekavian header Language")
        << Format::Po << forward
        << QByteArray("msgid \"\"\nmsgstr \"Language: sr_RS@ijekavianlatin\\n\"\n")
        << QByteArray("msgid \"\"\nmsgstr \"Language: sr_RS@ijekavian\\n\"\n");
    QTest::newRow("po: ijekavian header Language to Latin")
        << Format::Po << back << QByteArray("msgid \"\"\nmsgstr \"Language: sr@ijekavian\\n\"\n")
        << QByteArray("msgid \"\"\nmsgstr \"Language: sr@ijekavianlatin\\n\"\n");
    QTest::newRow("po: Cyrillic to Latin")
        << Format::Po << back << QByteArray("msgid \"x\"\nmsgstr \"ЉУБАВ %s\"\n")
        << QByteArray("msgid \"x\"\nmsgstr \"LJUBAV %s\"\n");
    QTest::newRow("po: access keys and suffixes in Cyrillic to Latin")
        << Format::Po << back << QByteArray("msgid \"x\"\nmsgstr \"По_моћ сме_ће GdkEvents-а\"\n")
        << QByteArray("msgid \"x\"\nmsgstr \"Po_moć sme_će GdkEvents-a\"\n");
    QTest::newRow("po: tag without its end is text")
        << Format::Po << forward
        << QByteArray("msgid \"x\"\nmsgstr \"Ljubav <b Hello</b> njega\"\n")
        << QByteArray("msgid \"x\"\nmsgstr \"Љубав <б Хелло</b> њега\"\n");
    QTest::newRow("html: script and alt")
        << Format::Html << forward
        << QByteArray(R"(<p>da<script>da</script><img alt="da" src="da.png">)")
        << QByteArray("<p>да<script>da</script><img alt=\"да\" src=\"da.png\">");
    // translate="no" covers the title of its own element as well as the text in it, and ends with
    // the element: the next paragraph converts.
    QTest::newRow("html: translate=no keeps attributes too")
        << Format::Html << forward << QByteArray(R"(<p translate="no" title="da">da</p><p>da</p>)")
        << QByteArray("<p translate=\"no\" title=\"da\">da</p><p>да</p>");
    // A bare sr already reads as Cyrillic, so it needs no script subtag on the way to Cyrillic. On
    // the way to Latin it does, as the next row shows with sr-Latn.
    QTest::newRow("html: bare sr stays going forward")
        << Format::Html << forward << QByteArray("<p lang=\"sr\">da</p>")
        << QByteArray("<p lang=\"sr\">да</p>");
    QTest::newRow("html: lang to Latin")
        << Format::Html << back << QByteArray("<html lang=\"sr\"><p lang=\"sr-Cyrl-RS\">да</p>")
        << QByteArray(R"(<html lang="sr-Latn"><p lang="sr-Latn-RS">da</p>)");
    // The type is compared without regard to case and may be unquoted. An input with no type is a
    // text field, and its value is data that goes back to the server, so it stays.
    QTest::newRow("html: button values convert, a text field's stays")
        << Format::Html << forward
        << QByteArray(R"(<input type="submit" value="Pošalji poruku"><input type=RESET )"
                      R"(value="Poništi"><input type="button" value='Da'><input value="Ime">)")
        << QByteArray("<input type=\"submit\" value=\"Пошаљи поруку\"><input type=RESET "
                      "value=\"Поништи\"><input type=\"button\" value='Да'><input value=\"Ime\">");
    // HTML still knows some names without the semicolon. In text &nbspkraj is read as &nbsp and
    // kraj, and &ampnj as &amp and nj. scaron is not among those names, so &scaronljiva is plain
    // text and its letters all convert.
    QTest::newRow("html: legacy references without ';' end where the name ends")
        << Format::Html << forward << QByteArray("<p>&nbspkraj &copyljubav &ampnj &scaronljiva")
        << QByteArray("<p>&nbspкрај &copyљубав &ampњ &сцаронљива");
    // In an attribute the rule differs: such a name followed directly by a letter is no reference,
    // so &nbspkraj is left as written. Before a space it is one, and with a semicolon it always
    // is.
    QTest::newRow("html: in an attribute, a legacy reference before a letter stays")
        << Format::Html << forward << QByteArray(R"(<img alt="&nbspkraj &nbsp kraj &amp;lj">)")
        << QByteArray("<img alt=\"&nbspkraj &nbsp крај &amp;љ\">");
    // A meta element's content converts by the name it goes with. A title and a description are
    // read by people; og:url holds an address, and the author row stays too.
    QTest::newRow("html: shared links' titles and descriptions convert")
        << Format::Html << forward
        << QByteArray(
               R"(<meta property="og:title" content="Ljubav"><meta name="twitter:description" )"
               R"(content="Opis"><meta property="og:url" content="lj"><meta name="author" )"
               R"(content="Lj">)")
        << QByteArray("<meta property=\"og:title\" content=\"Љубав\"><meta "
                      "name=\"twitter:description\" content=\"Опис\"><meta property=\"og:url\" "
                      "content=\"lj\"><meta name=\"author\" content=\"Lj\">");
    // The nearest translate attribute wins, and the outer one holds again after the inner element
    // ends: the last da stays.
    QTest::newRow("html: translate=yes inside translate=no converts again")
        << Format::Html << forward
        << QByteArray(R"(<p translate="no">da <b translate="yes" title="da">da</b> da</p>)")
        << QByteArray("<p translate=\"no\">da <b translate=\"yes\" title=\"да\">да</b> da</p>");
    QTest::newRow("html: a host name with a path stays")
        << Format::Html << forward << QByteArray("<p>Radovi: knjazevac.rs/radovi</p>")
        << QByteArray("<p>Радови: knjazevac.rs/radovi</p>");
    QTest::newRow("html: sr-RS to Latin gets its script")
        << Format::Html << back << QByteArray("<p lang=\"sr-RS\">да</p>")
        << QByteArray("<p lang=\"sr-Latn-RS\">da</p>");
    // An unclosed b, an i closed without being opened and a cell outside a table are all repaired
    // by an HTML parser. The output must still be the input's bytes with the text converted, and
    // not the repaired tree.
    QTest::newRow("html: broken markup still converts")
        << Format::Html << forward << QByteArray("<p>da<b>ne</p></i><td>lj")
        << QByteArray("<p>да<b>не</p></i><td>љ");
    // The language is inherited by the inner element, and has to be given up when b closes, so the
    // last ja converts.
    QTest::newRow("xml: other language kept")
        << Format::Xml << forward << QByteArray("<a><b xml:lang=\"de\">ja<c>ja</c></b>ja</a>")
        << QByteArray("<a><b xml:lang=\"de\">ja<c>ja</c></b>ја</a>");
    // The quotes round a value are copied as written: lang keeps its single quotes and xml:lang
    // its double ones.
    QTest::newRow("xml: lang and xml:lang switch")
        << Format::Xml << forward
        << QByteArray("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang='sr-Latn' "
                      "xml:lang=\"sr-Latn\">da</html>")
        << QByteArray("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang='sr-Cyrl' "
                      "xml:lang=\"sr-Cyrl\">да</html>");
    // DocBook 4 has no namespace, so the public identifier shows that command holds a literal. The
    // next row has no doctype either and goes by the root element part.
    QTest::newRow("xml: docbook 4 known by its doctype")
        << Format::Xml << forward
        << QByteArray("<!DOCTYPE note PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" \"n.dtd\">"
                      "<note><para>Da <command>da</command></para></note>")
        << QByteArray("<!DOCTYPE note PUBLIC \"-//OASIS//DTD DocBook XML V4.5//EN\" \"n.dtd\">"
                      "<note><para>Да <command>da</command></para></note>");
    QTest::newRow("xml: docbook 4 known by a part as its root")
        << Format::Xml << forward
        << QByteArray("<part><title>Da</title><para><command>da</command></para></part>")
        << QByteArray("<part><title>Да</title><para><command>da</command></para></part>");
    // The prefix is free and the namespace decides. t is bound to the ITS namespace, so its
    // translate is obeyed, and the inner yes lifts the outer no; o is bound to another, so its
    // translate counts for nothing.
    QTest::newRow("xml: its:translate in any vocabulary, by its namespace")
        << Format::Xml << forward
        << QByteArray("<a xmlns:t=\"http://www.w3.org/2005/11/its\" xmlns:o=\"urn:o\">da "
                      "<b t:translate=\"no\">da <c t:translate=\"yes\">da</c></b>"
                      "<d o:translate=\"no\">da</d></a>")
        << QByteArray("<a xmlns:t=\"http://www.w3.org/2005/11/its\" xmlns:o=\"urn:o\">да "
                      "<b t:translate=\"no\">da <c t:translate=\"yes\">да</c></b>"
                      "<d o:translate=\"no\">да</d></a>");
    // The reference between L and j keeps them apart, so the title gives Л and ј with &amp; copied
    // between them. The elements are known as XHTML although each name has a prefix.
    QTest::newRow("xml: xhtml by its namespace, whatever its prefix")
        << Format::Xml << forward
        << QByteArray("<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:p title='L&amp;j'>da "
                      "<h:code>da</h:code></h:p></h:html>")
        << QByteArray("<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:p title='Л&amp;ј'>да "
                      "<h:code>da</h:code></h:p></h:html>");
    // The source is in Cyrillic as well, but it is the text translated from and stays. Only the
    // target converts, and the language attribute that changes is the target's.
    QTest::newRow("xml: xliff's target language back to Latin")
        << Format::Xml << back
        << QByteArray("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" trgLang=\"sr-RS\">"
                      "<unit><segment><source>Да</source><target>Да</target></segment></unit>"
                      "</xliff>")
        << QByteArray("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" "
                      "trgLang=\"sr-Latn-RS\"><unit><segment><source>Да</source><target>Da</target>"
                      "</segment></unit></xliff>");
    QTest::newRow("xml: a translation file for another language stays")
        << Format::Xml << forward
        << QByteArray(
               "<TS language=\"de_DE\"><message><translation>ja</translation></message></TS>")
        << QByteArray(
               "<TS language=\"de_DE\"><message><translation>ja</translation></message></TS>");
    // The entity is neither expanded in the text nor converted where it is declared. Expanding it
    // would write ja into the output in place of &e;.
    QTest::newRow("xml: internal entity kept as written")
        << Format::Xml << forward << QByteArray("<!DOCTYPE a [<!ENTITY e \"ja\">]><a>da &e; da</a>")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \"ja\">]><a>да &e; да</a>");
    QTest::newRow("srt: tags, overrides and numbers")
        << Format::Srt << forward
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<i>Lj</i>\n\n2\n")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\n{\\an8}<i>Љ</i>\n\n2\n");
    // The second cue shows that the unfinished tag has ended with its own cue: Druga converts, and
    // its timing line is still recognised.
    QTest::newRow("srt: tag without its end is text")
        << Format::Srt << forward
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nLjubav <b Hello</b> njega\n\n2\n"
                      "00:00:03,000 --> 00:00:04,000\nDruga\n")
        << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nЉубав <б Хелло</b> њега\n\n2\n"
                      "00:00:03,000 --> 00:00:04,000\nДруга\n");
    QTest::newRow("vtt: STYLE block and voice name")
        << Format::Vtt << forward
        << QByteArray("WEBVTT\n\nSTYLE\n::cue(b) { color: red }\n\n1\n00:01.000 --> 00:02.000 "
                      "line:0\n<v Marko>Da <lang en>yes da</lang> ne\n")
        << QByteArray("WEBVTT\n\nSTYLE\n::cue(b) { color: red }\n\n1\n00:01.000 --> 00:02.000 "
                      "line:0\n<v Marko>Да <lang en>yes da</lang> не\n");
    // Were "<lang en" taken as open, the rest would be English and stay. It has no end, so the
    // text after it converts, and the next cue is not affected.
    QTest::newRow("vtt: lang tag without its end is text")
        << Format::Vtt << forward
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nLjubav <lang en Hello</lang> njega\n\n"
                      "00:03.000 --> 00:04.000\nDruga\n")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nЉубав <ланг ен Хелло</lang> њега\n\n"
                      "00:03.000 --> 00:04.000\nДруга\n");
    QTest::newRow("vtt: lang and tab without the tag's end")
        << Format::Vtt << forward
        << QByteArray(
               "WEBVTT\n\n00:01.000 --> 00:02.000\n<lang\t</lang>\n\n00:03.000 --> 00:04.000\nja\n")
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\n<ланг\t</lang>\n\n00:03.000 --> "
                      "00:04.000\nја\n");
    // The same words in a cue are something a person says, so the second Language line converts in
    // full. The header ends at the first blank line.
    QTest::newRow("vtt: header Language switches")
        << Format::Vtt << forward
        << QByteArray("WEBVTT\nKind: captions\nLanguage: sr-Latn-RS\n\n00:01.000 --> 00:02.000\n"
                      "Language: sr-Latn\n")
        << QByteArray("WEBVTT\nKind: captions\nLanguage: sr-Cyrl-RS\n\n00:01.000 --> 00:02.000\n"
                      "Лангуаге: ср-Латн\n");
    // The tab before the value and the space after it are kept; only the value itself is replaced.
    QTest::newRow("vtt: header Language to Latin")
        << Format::Vtt << back << QByteArray("WEBVTT\r\nLanguage:\tsr \r\n")
        << QByteArray("WEBVTT\r\nLanguage:\tsr-Latn \r\n");
    // Without a Format line a Dialogue has nine fields before its text, so the text starts after
    // the ninth comma and the comma after Da belongs to it. \N is a line break, and the nj-like
    // pair after it starts with its own letters.
    QTest::newRow("ass: text field after nine commas, commas in it are text")
        << Format::Ass << forward
        << QByteArray("[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,Ana,0,0,0,,Da, "
                      "ne\\Nlj\n")
        << QByteArray("[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,Ana,0,0,0,,Да, "
                      "не\\Nљ\n");
    // Here the Format line puts Text third, so the text starts after two commas. A fixed count of
    // nine would find no text at all.
    QTest::newRow("ass: Format line with fewer fields")
        << Format::Ass << forward
        << QByteArray("[Events]\nFormat: Start, End, Text\nDialogue: 0:00:01.00,0:00:02.00,Da\n")
        << QByteArray("[Events]\nFormat: Start, End, Text\nDialogue: 0:00:01.00,0:00:02.00,Да\n");
    QTest::newRow("ass: overrides and \\h kept")
        << Format::Ass << forward
        << QByteArray("[Events]\nDialogue: 0,a,b,S,N,0,0,0,,{\\i1\\pos(1,2)}Nj\\hda{\\fnArial}\n")
        << QByteArray("[Events]\nDialogue: 0,a,b,S,N,0,0,0,,{\\i1\\pos(1,2)}Њ\\hда{\\fnArial}\n");
    // The section matters as well as the line: the last line has the form of a Dialogue but stands
    // under [Fonts], so it is copied.
    QTest::newRow("ass: Comment, styles and other sections stay")
        << Format::Ass << forward
        << QByteArray("[Script Info]\nTitle: Da\n[V4+ Styles]\nStyle: Da,Arial\n[Events]\n"
                      "Comment: 0,a,b,S,N,0,0,0,,Da\n[Fonts]\nDialogue: 0,a,b,S,N,0,0,0,,Da\n")
        << QByteArray("[Script Info]\nTitle: Da\n[V4+ Styles]\nStyle: Da,Arial\n[Events]\n"
                      "Comment: 0,a,b,S,N,0,0,0,,Da\n[Fonts]\nDialogue: 0,a,b,S,N,0,0,0,,Da\n");
    QTest::newRow("ass: Dialogue with too few fields stays")
        << Format::Ass << forward << QByteArray("[Events]\nDialogue: 0,Da\n")
        << QByteArray("[Events]\nDialogue: 0,Da\n");
    // The first line has frames 1 and 1 and a number, which players read as the frame rate. An
    // empty second frame is accepted, but the last line has no frames at all and is copied
    // unconverted.
    QTest::newRow("sub: frame rate stays, text after frames, | and {y:i} kept")
        << Format::Sub << forward
        << QByteArray("{1}{1}23.976\r\n{24}{96}{y:i}Lj|da\r\n{100}{}Ne\r\nDa\r\n")
        << QByteArray("{1}{1}23.976\r\n{24}{96}{y:i}Љ|да\r\n{100}{}Не\r\nDa\r\n");
    QTest::newRow("sub: to Latin")
        << Format::Sub << Direction::CyrillicToLatin << QByteArray("{24}{96}Љубав|{c:$0000FF}ње\n")
        << QByteArray("{24}{96}Ljubav|{c:$0000FF}nje\n");
    QTest::newRow("vtt: header block stays")
        << Format::Vtt << forward
        << QByteArray("WEBVTT - naslov\nKind: ja\n\n00:01.000 --> 00:02.000\nja\n")
        << QByteArray("WEBVTT - naslov\nKind: ja\n\n00:01.000 --> 00:02.000\nја\n");
}

void TestDocuments::convertsFormats()
{
    QFETCH(Format, format);
    QFETCH(Direction, direction);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // The flag is checked as well as the output, since a converter can have written everything
    // expected and still report a failure from finish. The output is compared first because its
    // difference tells more.
    bool ok = false;
    QCOMPARE(convert(format, direction, input, {}, &ok), expected);
    QVERIFY(ok);
}

void TestDocuments::convertsFixtures_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("cyrillic");
    // Where this is true the Cyrillic fixture must give back the Latin one byte for byte; where it
    // is false the way back is not tested.
    QTest::addColumn<bool>("convertsBack");

    QTest::newRow("catalogue") << Format::Po << QStringLiteral("messages.sr@latin.po")
                               << QStringLiteral("messages.sr.po") << true;
    QTest::newRow("page") << Format::Html << QStringLiteral("page.sr-Latn.html")
                          << QStringLiteral("page.sr-Cyrl.html") << false;
    QTest::newRow("Advanced SubStation") << Format::Ass << QStringLiteral("film.sr-Latn.ass")
                                         << QStringLiteral("film.sr-Cyrl.ass") << true;
    QTest::newRow("MicroDVD") << Format::Sub << QStringLiteral("film.sr-Latn.sub")
                              << QStringLiteral("film.sr-Cyrl.sub") << true;
    // The same pair of files is used below with the XML converter, so the two converters must
    // agree on this page to the byte.
    QTest::newRow("the xhtml page as html")
        << Format::Html << QStringLiteral("notice.sr-Latn.xhtml")
        << QStringLiteral("notice.sr-Cyrl.xhtml") << false;
    // The braces make one initializer list, so all entries must have the same type. make_tuple
    // turns the string literals of different lengths into const char pointers, which gives them
    // that.
    for (const auto &[name, latin, cyrillic, convertsBack] :
         { std::make_tuple("book", "book.sr-Latn.xml", "book.sr-Cyrl.xml", false),
           std::make_tuple("xhtml", "notice.sr-Latn.xhtml", "notice.sr-Cyrl.xhtml", false),
           std::make_tuple("svg", "map.sr-Latn.svg", "map.sr-Cyrl.svg", false),
           std::make_tuple("mallard", "help.sr-Latn.page", "help.sr-Cyrl.page", false),
           std::make_tuple("docbook 5", "chapter.sr-Latn.xml", "chapter.sr-Cyrl.xml", false),
           std::make_tuple("docbook 4", "article.sr-Latn.xml", "article.sr-Cyrl.xml", false),
           std::make_tuple("qt linguist", "messages.sr@latin.ts", "messages.sr.ts", true),
           std::make_tuple("xliff 1.2", "messages-1.2.sr-Latn.xlf", "messages-1.2.sr-Cyrl.xlf",
                           false),
           std::make_tuple("xliff 2.0", "messages-2.0.sr-Latn.xlf", "messages-2.0.sr-Cyrl.xlf",
                           false),
           std::make_tuple("android strings", "strings.sr-Latn.xml", "strings.sr-Cyrl.xml",
                           false) })
        QTest::newRow(name) << Format::Xml << QString::fromLatin1(latin)
                            << QString::fromLatin1(cyrillic) << convertsBack;
}

// Each fixture converts to its Cyrillic twin; catalogues and subtitles also
// convert back.
void TestDocuments::convertsFixtures()
{
    QFETCH(Format, format);
    QFETCH(QString, latin);
    QFETCH(QString, cyrillic);
    QFETCH(bool, convertsBack);

    // Both directions compare with stored files, so a fixture changed on one side needs the same
    // change in its twin.
    QCOMPARE(convert(format, Direction::LatinToCyrillic, fixture(latin)), fixture(cyrillic));
    if (convertsBack)
        QCOMPARE(convert(format, Direction::CyrillicToLatin, fixture(cyrillic)), fixture(latin));
}

void TestDocuments::convertsAlikeAtEverySplit_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("input");

    // The catalogue serves here as plain text: its quotes, escapes, references and directives give
    // the cuts many kept spans to fall in.
    QTest::newRow("text") << Format::Text << fixture(QStringLiteral("messages.sr@latin.po"));
    QTest::newRow("po") << Format::Po << fixture(QStringLiteral("messages.sr@latin.po"));
    QTest::newRow("html") << Format::Html << fixture(QStringLiteral("page.sr-Latn.html"));
    QTest::newRow("xml") << Format::Xml << fixture(QStringLiteral("book.sr-Latn.xml"));
    QTest::newRow("xml: xhtml") << Format::Xml << fixture(QStringLiteral("notice.sr-Latn.xhtml"));
    QTest::newRow("xml: android strings")
        << Format::Xml << fixture(QStringLiteral("strings.sr-Latn.xml"));
    // The text starts with a byte order mark and has CR LF line ends, so cuts fall inside the
    // three bytes of the mark and between CR and LF.
    QTest::newRow("srt")
        << Format::Srt
        << QByteArray("\xEF\xBB\xBF"
                      "1\r\n00:00:01,000 --> 00:00:02,000\r\n<i>Ljubav</i> {\\an8}nj\r\n\r\n");
    QTest::newRow("ass") << Format::Ass << fixture(QStringLiteral("film.sr-Latn.ass"));
    QTest::newRow("sub") << Format::Sub << fixture(QStringLiteral("film.sr-Latn.sub"));
    QTest::newRow("vtt")
        << Format::Vtt
        << QByteArray("WEBVTT\n\nNOTE ja\n\n00:01.000 --> 00:02.000\n<lang en>ya</lang> dž\n");
    QTest::newRow("vtt: lang tag without its end")
        << Format::Vtt
        << QByteArray("WEBVTT\n\n00:01.000 --> 00:02.000\nLjubav <lang en Hello</lang> njega\n\n"
                      "00:03.000 --> 00:04.000\n<lang\t</lang> nj\n");
}

// One cut at every offset, and random cuts into many blocks.
void TestDocuments::convertsAlikeAtEverySplit()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, input);

    // The output of one single block is the measure. Whether it is right is the business of the
    // other tests; this one asks whether the cuts change it.
    const QByteArray whole = convert(format, Direction::LatinToCyrillic, input);
    for (int cut = 0; cut <= input.size(); ++cut) {
        if (convert(format, Direction::LatinToCyrillic, input, { cut }) != whole)
            QFAIL(qPrintable(QStringLiteral("cut at %1").arg(cut)));
    }
    // The fixed seed gives the same cuts in every run, so the round number in a failure message is
    // enough to repeat it.
    QRandomGenerator random(7);
    for (int round = 0; round < 200; ++round) {
        QVector<int> ends;
        // The first end is 0 to 7 and each step 1 to 8 bytes. The loop stops before the size,
        // since convert feeds the rest itself. Blocks this short often cut a tag, a reference or a
        // letter more than once, which the single cut above cannot do.
        for (int end = random.bounded(8); end < input.size(); end += 1 + random.bounded(8))
            ends << end;
        if (convert(format, Direction::LatinToCyrillic, input, ends) != whole)
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

// Lines are counted from one. The po rows expect column 0, as a catalogue's errors name a line
// only, while the xml rows expect a column counted from one.
void TestDocuments::reportsInvalidDocuments_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<qint64>("line");
    QTest::addColumn<qint64>("column");
    QTest::addColumn<QString>("reason");

    QTest::newRow("po: unterminated string")
        << Format::Po << QByteArray("msgid \"a\"\nmsgstr \"b\n") << qint64(2) << qint64(0)
        << QStringLiteral("unterminated string");
    QTest::newRow("po: msgid without msgstr")
        << Format::Po << QByteArray("msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"\"\n") << qint64(2)
        << qint64(0) << QStringLiteral("missing msgstr");
    QTest::newRow("po: msgid without msgstr at the end")
        << Format::Po << QByteArray("msgid \"a\"\n") << qint64(1) << qint64(0)
        << QStringLiteral("missing msgstr");
    QTest::newRow("po: other charset")
        << Format::Po
        << QByteArray(
               "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=ISO-8859-2\\n\"\n")
        << qint64(3) << qint64(0) << QStringLiteral("charset ISO-8859-2 is not UTF-8");
    QTest::newRow("po: obsolete msgstr without msgid")
        << Format::Po << QByteArray("#~ msgstr \"da\"\n") << qint64(1) << qint64(0)
        << QStringLiteral("msgstr without msgid");
    // The catalogue has three backslashes before the last quote: two make one backslash and the
    // third escapes the quote, so the string has no end. convertsFormats has the case with two,
    // where the quote does close it.
    QTest::newRow("po: string whose last quote is escaped")
        << Format::Po << QByteArray("msgid \"a\"\nmsgstr \"b\\\\\\\"\n") << qint64(2) << qint64(0)
        << QStringLiteral("unterminated string");
    QTest::newRow("po: plural msgstr without its number")
        << Format::Po << QByteArray("msgid \"a\"\nmsgstr[] \"b\"\n") << qint64(2) << qint64(0)
        << QStringLiteral("unknown keyword msgstr[]");
    QTest::newRow("po: unknown keyword")
        << Format::Po << QByteArray("msgid \"a\"\nmsgtxt \"b\"\n") << qint64(2) << qint64(0)
        << QStringLiteral("unknown keyword msgtxt");
    // The second line is <b>nj</a>, and column 8 is the a of its closing tag: three characters of
    // <b>, two of nj, two of </, then the name.
    QTest::newRow("xml: mismatched tag")
        << Format::Xml << QByteArray("<a>\n<b>nj</a>\n") << qint64(2) << qint64(8)
        << QStringLiteral("mismatched tag");
    QTest::newRow("xml: other encoding")
        << Format::Xml << QByteArray(R"(<?xml version="1.0" encoding="ISO-8859-2"?><a/>)")
        << qint64(1) << qint64(1) << QStringLiteral("encoding ISO-8859-2 is not UTF-8");
    QTest::newRow("xml: no element") << Format::Xml << QByteArray("ljubav") << qint64(1)
                                     << qint64(1) << QStringLiteral("syntax error");
}

void TestDocuments::reportsInvalidDocuments()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, input);
    QFETCH(qint64, line);
    QFETCH(qint64, column);
    QFETCH(QString, reason);

    const auto converter = Documents::createConverter(format, Direction::LatinToCyrillic, true);
    QByteArray out;
    // Which of the two calls fails is left open, because an error such as a missing msgstr at the
    // end can show only in finish.
    QVERIFY(!(converter->feed(input, out) && converter->finish(out)));
    QCOMPARE(converter->error().reason, reason);
    QCOMPARE(converter->error().line, line);
    QCOMPARE(converter->error().column, column);
    // A converter that has failed must refuse more input. convert and the loops over blocks rely
    // on a failure being final.
    QVERIFY(!converter->feed(QByteArray("more"), out));
}

void TestDocuments::convertsAlikeInPieces_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("input");

    const QByteArray catalogue = fixture(QStringLiteral("messages.sr@latin.po"));
    QTest::newRow("po") << Format::Po << catalogue + catalogue;
    // The failure comes after two good catalogues, so whatever was converted before it has to come
    // out just as from one converter.
    QTest::newRow("po: a later piece fails")
        << Format::Po << catalogue + catalogue + "msgid \"a\"\nmsgstr \"b\n\nmsgid \"c\"\n";
    // The blank line looks like a place to cut between entries, but it splits one. The piece with
    // msgstr must fail the way the undivided catalogue does.
    QTest::newRow("po: a blank line before a msgstr fails")
        << Format::Po << catalogue + "msgid \"a\"\n\nmsgstr \"b\"\n";
    // Forty entries follow each other with no blank line, so there is no place to cut for a long
    // stretch, and the catalogue after them has blank lines again.
    QTest::newRow("po: blank lines apart, in one converter from there")
        << Format::Po
        << catalogue + QByteArray("msgid \"a\"\nmsgstr \"nj\"\n").repeated(40) + "\n" + catalogue
            + "msgstr \"x\"\n";
    // The mark stands only at the front, so just the first piece may expect one. The blank lines
    // between entries here are CR LF pairs.
    QTest::newRow("po: byte order mark, CRLF") << Format::Po
                                               << "\xEF\xBB\xBF"
            + QByteArray("msgid \"a\"\r\nmsgstr \"Ljubav <b>nj</b>\"\r\n\r\n").repeated(30);
    QTest::newRow("srt") << Format::Srt << fixture(QStringLiteral("film.sr-Latn.srt")).repeated(3);
    QTest::newRow("sub: the frame rate on the first line only")
        << Format::Sub << fixture(QStringLiteral("film.sr-Latn.sub")).repeated(3);
    // Only the first piece has the header, whose Language line switches. The last cue leaves its
    // lang span open, and this must end at the blank line, not reach into the next block or piece.
    QTest::newRow("vtt: header, kept blocks, lang spans") << Format::Vtt
                                                          << "WEBVTT\nLanguage: sr-Latn\n\n"
            + QByteArray("NOTE ja\nnj\n\nSTYLE\n::cue { color: lj }\n\n00:01.000 --> 00:02.000\n"
                         "<lang en>ya nj</lang> dž\n<lang en>yes\n\n")
                  .repeated(20);
    QTest::newRow("text") << Format::Text << catalogue + catalogue;
    // What follows each line end here depends on what stands before it: a tag goes on over it, kHz
    // is a unit because of the 12, MB because of %u. A cut at a line end without that context
    // would change the output.
    QTest::newRow("text: a tag, a unit, a directive's unit on the next line")
        << Format::Text
        << QByteArray("Ljubav <span\nclass=\"nj\"> njega\nbrzina 12\nkHz, %u\nMB\nLJUDI <\n>\n")
               .repeated(40);
}

// Cut into pieces of any size, the document converts as in one converter,
// and fails where that fails, fed whole or in blocks.
void TestDocuments::convertsAlikeInPieces()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, input);

    const auto one = Documents::createConverter(format, Direction::LatinToCyrillic, true);
    QByteArray expected;
    // A failure is a valid result here: the error and the output so far become what the pieces
    // have to reproduce.
    const bool expectedOk = one->feed(input, expected) && one->finish(expected);
    // A piece size of 1 asks for a cut at every chance, and 1 << 20, over a million bytes, for
    // none in a short document. The sizes between them put the cuts at different places.
    for (const int pieceSize : { 1, 5, 64, 1000, 1 << 20 }) {
        // Blocks of 1 byte, of 13 and of the whole input. The cast keeps all three of one type,
        // which the list needs.
        for (const int blockSize : { 1, 13, int(input.size()) }) {
            Documents::ParallelConverter converter(format, Direction::LatinToCyrillic, 3,
                                                   pieceSize);
            QByteArray out;
            bool ok = true;
            // Feeding stops at the first refusal, and finish is then skipped, as in the single
            // converter above.
            for (int start = 0; ok && start < input.size(); start += blockSize)
                ok = converter.feed(input.mid(start, blockSize), out);
            ok = ok && converter.finish(out);
            const QString where
                = QStringLiteral("pieces of %1, blocks of %2").arg(pieceSize).arg(blockSize);
            QVERIFY2(ok == expectedOk, qPrintable(where));
            // The output is compared after failures too: what was written before the error must be
            // the same, neither cut short by a piece that failed early nor carried on by a later
            // one that succeeded.
            QVERIFY2(out == expected, qPrintable(where));
            QVERIFY2(converter.error().line == one->error().line, qPrintable(where));
            QVERIFY2(converter.error().reason == one->error().reason, qPrintable(where));
        }
    }
}

// gettext's own check accepts what it accepted before the conversion.
void TestDocuments::convertedCataloguePassesMsgfmt()
{
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    // The tool is optional on a build machine, so its absence skips the test instead of failing
    // it.
    if (msgfmt.isEmpty())
        QSKIP("msgfmt is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sr.po"));
    // The Latin fixture goes through both directions. The second has mainly Latin text to pass
    // over, and its output must still be a valid catalogue. Both use one path, so the file is
    // truncated first.
    for (const Direction direction : { Direction::LatinToCyrillic, Direction::CyrillicToLatin }) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(convert(Format::Po, direction, fixture(QStringLiteral("messages.sr@latin.po"))));
        // Closing writes out what QFile still buffers. Without it msgfmt could read a catalogue
        // that is cut off.
        file.close();
        QProcess process;
        // -c turns on the checks of header and format directives, so a converted %s would show
        // here. The compiled catalogue is not needed and goes to /dev/null.
        process.start(
            msgfmt,
            { QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), path });
        QVERIFY(process.waitForFinished());
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    }
}

namespace {

// The tree as HTML5 parsers build it, outside the text that is read: element
// names, attribute names, values other than what converts, and comments.
QStringList describeTree(const QByteArray &page)
{
    // The values of these attributes may change in a conversion, so only their names are recorded.
    // The values of all others are compared, which catches a converted href, class or src.
    static const QStringList readAttributes
        = { QStringLiteral("title"), QStringLiteral("alt"), QStringLiteral("placeholder"),
            QStringLiteral("content"), QStringLiteral("lang") };
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, page.constData(),
                                                   std::size_t(page.size()));
    QStringList lines;
    // An explicit stack takes the place of recursion, so the depth of the page does not matter.
    QVector<const GumboNode *> stack{ output->document };
    while (!stack.isEmpty()) {
        const GumboNode *node = stack.takeLast();
        if (node->type == GUMBO_NODE_COMMENT) {
            lines << QStringLiteral("comment ") + QString::fromUtf8(node->v.text.text);
        } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            // Text gives just a mark that it is there. Its letters may differ, but a text node
            // that appears, vanishes or moves changes the list.
            lines << QStringLiteral("text");
        } else if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_DOCUMENT) {
            // Gumbo keeps a document's and an element's children in different members of a union,
            // so the type has to be checked before either is read.
            const GumboVector &children = node->type == GUMBO_NODE_DOCUMENT
                ? node->v.document.children
                : node->v.element.children;
            if (node->type == GUMBO_NODE_ELEMENT) {
                QString line = QString::fromUtf8(gumbo_normalized_tagname(node->v.element.tag));
                for (unsigned i = 0; i < node->v.element.attributes.length; ++i) {
                    const auto *attribute
                        = static_cast<const GumboAttribute *>(node->v.element.attributes.data[i]);
                    const QString name = QString::fromUtf8(attribute->name);
                    line += QLatin1Char(' ') + name;
                    if (!readAttributes.contains(name))
                        line += QLatin1Char('=') + QString::fromUtf8(attribute->value);
                }
                lines << line;
            }
            // The children go on the stack from last to first, so takeLast gives the first one
            // next and the list follows the order of the page. The unsigned counter runs from
            // length down to 1, as a test for i >= 0 would never fail.
            for (unsigned i = children.length; i > 0; --i)
                stack << static_cast<const GumboNode *>(children.data[i - 1]);
        }
    }
    // The lines hold copies of the names and values, so the tree can be freed before they are
    // returned.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return lines;
}

// The same for XML, outside the text, the attributes people read and the
// languages.
QStringList describeXml(const QByteArray &document)
{
    // Attributes that hold a language or text people read, in any of the XML vocabularies tested.
    // As in describeTree, their names are recorded and their values left out.
    static const QStringList changingAttributes = { QStringLiteral("lang"),
                                                    QStringLiteral("language"),
                                                    QStringLiteral("target-language"),
                                                    QStringLiteral("trgLang"),
                                                    QStringLiteral("title"),
                                                    QStringLiteral("alt"),
                                                    QStringLiteral("placeholder"),
                                                    QStringLiteral("aria-label"),
                                                    QStringLiteral("content"),
                                                    QStringLiteral("value") };
    QXmlStreamReader reader(document);
    QStringList lines;
    while (!reader.atEnd()) {
        reader.readNext();
        QString line = reader.tokenString() + QLatin1Char(' ') + reader.name().toString();
        if (reader.isStartElement()) {
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                // The line records the name with its prefix, but the list above is searched by the
                // local name, so xml:lang counts as lang.
                line += QLatin1Char(' ') + attribute.qualifiedName().toString();
                if (!changingAttributes.contains(attribute.name().toString()))
                    line += QLatin1Char('=') + attribute.value().toString();
            }
        } else if (reader.isComment() || reader.isProcessingInstruction() || reader.isDTD()) {
            line += reader.text().toString() + reader.processingInstructionData().toString();
        }
        // Text is left out altogether, since it is what the conversion changes. Comments,
        // processing instructions and the doctype are recorded with their content and so must be
        // the same.
        if (!reader.isCharacters())
            lines << line;
    }
    // atEnd is also true after an error, which would just give a shorter list. The message added
    // here makes a document that no longer parses differ clearly from one that does.
    if (reader.hasError())
        lines << reader.errorString();
    return lines;
}

} // namespace

void TestDocuments::convertedPageKeepsItsTree()
{
    const QByteArray page = fixture(QStringLiteral("page.sr-Latn.html"));
    const QByteArray converted = convert(Format::Html, Direction::LatinToCyrillic, page);
    // A converter that copied its input would pass the comparison of trees below, so this makes
    // sure that something was converted.
    QVERIFY(converted != page);
    QCOMPARE(describeTree(converted), describeTree(page));
}

namespace {

const QStringList &xmlFixtures()
{
    static const QStringList names = {
        QStringLiteral("book.sr-Latn.xml"),         QStringLiteral("notice.sr-Latn.xhtml"),
        QStringLiteral("map.sr-Latn.svg"),          QStringLiteral("help.sr-Latn.page"),
        QStringLiteral("chapter.sr-Latn.xml"),      QStringLiteral("article.sr-Latn.xml"),
        QStringLiteral("messages.sr@latin.ts"),     QStringLiteral("messages-1.2.sr-Latn.xlf"),
        QStringLiteral("messages-2.0.sr-Latn.xlf"), QStringLiteral("strings.sr-Latn.xml"),
    };
    return names;
}

// Runs a tool on a file and gives its status, with what it printed.
int runTool(const QString &tool, const QStringList &arguments, QByteArray *printed = nullptr)
{
    QProcess process;
    // Tools report problems on standard error. Merging the channels lets the caller show them, and
    // lets the yelp-check test ask for no output at all.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    // Two minutes at most, given in milliseconds. A tool that could not be started also ends here,
    // and both cases give -1 and leave printed untouched.
    if (!process.waitForFinished(120000))
        return -1;
    if (printed)
        *printed = process.readAll();
    // The exit code means nothing after a crash, so a crash gives -1 as well. No success can be
    // mistaken for it, since success is 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The file is closed when the function returns, so a tool started afterwards reads all of it. It
// is removed with the directory, which must therefore outlive the path.
QString writeTemporary(QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QString path = dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too; a tool would otherwise judge a truncated document and
    // blame the converter.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

void TestDocuments::convertedXmlKeepsItsTree_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : xmlFixtures())
        QTest::newRow(qPrintable(name)) << name;
}

void TestDocuments::convertedXmlKeepsItsTree()
{
    QFETCH(QString, name);

    const QByteArray document = fixture(name);
    const QByteArray converted = convert(Format::Xml, Direction::LatinToCyrillic, document);
    // As with the page, equal structure proves something only if the document did change.
    QVERIFY(converted != document);
    QCOMPARE(describeXml(converted), describeXml(document));
}

// Each vocabulary's conversion is read by its own tools as the original is:
// xmllint finds every output well-formed, yelp-check a valid help page,
// lconvert as many messages in a Qt catalogue.
void TestDocuments::convertedXmlPassesItsTools()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const QString yelpCheck = QStandardPaths::findExecutable(QStringLiteral("yelp-check"));
    const QString lconvert = QStandardPaths::findExecutable(QStringLiteral("lconvert"));
    if (xmllint.isEmpty() || yelpCheck.isEmpty() || lconvert.isEmpty())
        QSKIP("xmllint, yelp-check or lconvert is not installed");
    QTemporaryDir dir;
    // Each converted document is written under its fixture's own name, and the steps after the
    // loop find the help page and the Qt catalogue by those names.
    for (const QString &name : xmlFixtures()) {
        const QString path = writeTemporary(
            dir, name, convert(Format::Xml, Direction::LatinToCyrillic, fixture(name)));
        QByteArray printed;
        QVERIFY2(runTool(xmllint, { QStringLiteral("--noout"), path }, &printed) == 0,
                 printed.constData());
    }
    QByteArray printed;
    const QString page = dir.filePath(QStringLiteral("help.sr-Latn.page"));
    // The exit code alone is not enough: the help page passes only if yelp-check also prints
    // nothing.
    QVERIFY2(runTool(yelpCheck, { QStringLiteral("validate"), page }, &printed) == 0
                 && printed.trimmed().isEmpty(),
             printed.constData());
    // lconvert chooses the format by the extension, so .po gives a text in which messages can be
    // counted by their msgid lines. The space in the pattern leaves msgid_plural out. A failure
    // gives -1.
    const auto countMessages = [&](const QString &catalogue) {
        const QString po = catalogue + QStringLiteral(".po");
        if (runTool(lconvert, { QStringLiteral("-i"), catalogue, QStringLiteral("-o"), po }) != 0)
            return -1;
        QFile file(po);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("\nmsgid ")) : -1;
    };
    const QString original = writeTemporary(dir, QStringLiteral("original.ts"),
                                            fixture(QStringLiteral("messages.sr@latin.ts")));
    const int messages = countMessages(original);
    // Without this, two failed counts of -1, or two empty catalogues, would be equal and pass the
    // comparison below.
    QVERIFY(messages > 0);
    QCOMPARE(countMessages(dir.filePath(QStringLiteral("messages.sr@latin.ts"))), messages);
}

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// Qt must know the encoding, as the codec is used without a check, and the text should have only
// characters that the encoding can hold, for the others would be lost before the converter sees
// them.
QByteArray encoded(const char *encoding, const QByteArray &utf8)
{
    return QTextCodec::codecForName(encoding)->fromUnicode(QString::fromUtf8(utf8));
}

// Qt's UTF-16 codecs write a mark of their own unless told not to.
QByteArray utf16(const char *mark, const char *encoding, const QByteArray &utf8)
{
    // makeEncoder hands over ownership, so the pointer frees it. IgnoreHeader stops the mark Qt
    // would add, which leaves the one given by the caller as the only one.
    const std::unique_ptr<QTextEncoder> encoder(
        QTextCodec::codecForName(encoding)->makeEncoder(QTextCodec::IgnoreHeader));
    // The length is given because the mark is two raw bytes. It must suit the encoding: FF FE goes
    // with UTF-16LE and FE FF with UTF-16BE.
    return QByteArray(mark, 2) + encoder->fromUnicode(QString::fromUtf8(utf8));
}

// The counterpart of convert for input in other encodings, with the same rules for ends. The empty
// last argument names no encoding, so it has to come from a mark, a declaration or the text
// itself. Here ok must not be null.
QByteArray convertDecoded(Format format, Direction direction, bool keepsLatin,
                          const QByteArray &input, const QVector<int> &ends, bool *ok)
{
    const auto converter
        = Documents::createDecodingConverter(format, direction, keepsLatin, false, {});
    QByteArray out;
    bool fine = true;
    int start = 0;
    for (const int end : ends) {
        fine = fine && converter->feed(input.constData() + start, end - start, out);
        start = end;
    }
    fine = fine && converter->feed(input.constData() + start, input.size() - start, out);
    *ok = fine && converter->finish(out);
    return out;
}

// Enough of each script for the detector to tell the encodings apart.
const QByteArray subtitleLatin("1\r\n00:00:01,000 --> 00:00:04,000\r\n"
                               "Šta radiš ovde? Čekam te već satima.\r\n\r\n"
                               "2\r\n00:00:04,500 --> 00:00:07,000\r\n"
                               "Žao mi je, nisam znao da ćeš doći.\r\n\r\n"
                               "3\r\n00:00:07,500 --> 00:00:10,000\r\n"
                               "Đorđe je rekao da je sve u redu.\r\nNišta se nije desilo.\r\n");
// The twin of subtitleLatin, line for line. The rows use each as the input in one direction and
// the expected text in the other, so the two must change together.
const QByteArray subtitleCyrillic("1\r\n00:00:01,000 --> 00:00:04,000\r\n"
                                  "Шта радиш овде? Чекам те већ сатима.\r\n\r\n"
                                  "2\r\n00:00:04,500 --> 00:00:07,000\r\n"
                                  "Жао ми је, нисам знао да ћеш доћи.\r\n\r\n"
                                  "3\r\n00:00:07,500 --> 00:00:10,000\r\n"
                                  "Ђорђе је рекао да је све у реду.\r\nНишта се није десило.\r\n");
// A MicroDVD pair with the same speeches. The frame rate line, the bars and {y:i} must come
// through the decoding as well as the conversion.
const QByteArray microDvdLatin(
    "{1}{1}23.976\n{24}{96}Šta radiš ovde?|Čekam te već satima.\n"
    "{108}{168}{y:i}Žao mi je, nisam znao da ćeš doći.\n"
    "{180}{240}Đorđe je rekao da je sve u redu.|Ništa se nije desilo.\n");
const QByteArray microDvdCyrillic("{1}{1}23.976\n{24}{96}Шта радиш овде?|Чекам те већ сатима.\n"
                                  "{108}{168}{y:i}Жао ми је, нисам знао да ћеш доћи.\n"
                                  "{180}{240}Ђорђе је рекао да је све у реду.|Ништа се није "
                                  "десило.\n");

// Builds a small catalogue whose header names the given charset, but the bytes returned are still
// UTF-8. The callers pass it through encoded to make the two agree, or name UTF-8 for the expected
// text. The translation goes in unescaped, so it must have no bare quote or backslash.
QByteArray catalogue(const char *language, const char *charset, const char *translation)
{
    return QByteArray("msgid \"\"\nmsgstr \"\"\n\"Language: ") + language
        + "\\n\"\n\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=" + charset
        + "\\n\"\n\"Content-Transfer-Encoding: 8bit\\n\"\n\n#: main.c:1\nmsgid \"What now?\"\n"
          "msgstr \""
        + translation + "\"\n";
}

// The head goes in as it is, which lets a row place any declaration of the encoding there, in any
// style of quotes.
QByteArray page(const char *head, const char *title, const char *body)
{
    return QByteArray("<!DOCTYPE html>\n<html><head>") + head + "<title>" + title
        + "</title></head>\n<body><p class=\"a\">" + body + "</p></body></html>\n";
}

} // namespace

void TestDocuments::decodesDocuments_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<bool>("keepsLatin");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    const Direction forward = Direction::LatinToCyrillic;
    const Direction backward = Direction::CyrillicToLatin;

    // A subtitle has nowhere to name its encoding, so it is detected from the letters. The output
    // is UTF-8 and gets a byte order mark, which tells players so.
    QTest::newRow("srt in windows-1250, detected, marked as UTF-8")
        << Format::Srt << forward << true << encoded("windows-1250", subtitleLatin)
        << utf8Mark + subtitleCyrillic;
    QTest::newRow("srt in windows-1251 to Latin")
        << Format::Srt << backward << true << encoded("windows-1251", subtitleCyrillic)
        << utf8Mark + subtitleLatin;
    QTest::newRow("srt in UTF-8 with a mark keeps it")
        << Format::Srt << forward << true << utf8Mark + subtitleLatin
        << utf8Mark + subtitleCyrillic;
    QTest::newRow("sub in windows-1250")
        << Format::Sub << forward << true << encoded("windows-1250", microDvdLatin)
        << utf8Mark + microDvdCyrillic;
    QTest::newRow("sub in windows-1251 to Latin")
        << Format::Sub << backward << true << encoded("windows-1251", microDvdCyrillic)
        << utf8Mark + microDvdLatin;
    // The header's charset has to change with the bytes: a catalogue in UTF-8 that still says
    // ISO-8859-2 would be misread. Its Language changes for the script, as in a catalogue without
    // decoding.
    QTest::newRow("po in ISO-8859-2 by its header")
        << Format::Po << forward << true
        << encoded("ISO-8859-2", catalogue("sr@latin", "ISO-8859-2", "Šta sad?"))
        << catalogue("sr", "UTF-8", "Шта сад?");
    QTest::newRow("po in windows-1251 to Latin")
        << Format::Po << backward << true
        << encoded("windows-1251", catalogue("sr", "windows-1251", "Шта сад?"))
        << catalogue("sr@latin", "UTF-8", "Šta sad?");
    QTest::newRow("html in windows-1250 by meta charset")
        << Format::Html << forward << true
        << encoded("windows-1250", page("<meta charset=\"windows-1250\">", "Šta", "Čaša"))
        << page("<meta charset=\"utf-8\">", "Шта", "Чаша");
    // The two encodings place these letters differently. Ž is AE in ISO-8859-2, a byte that
    // windows-1250 reads as ®, so taking one for the other would spoil both the title and the
    // body.
    QTest::newRow("html in ISO-8859-2 by http-equiv, not windows-1250")
        << Format::Html << forward << true
        << encoded("ISO-8859-2",
                   page("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                        "charset=iso-8859-2\">",
                        "Šta", "Žena"))
        << page(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)", "Шта",
                "Жена");
    // Neither the meta inside the comment nor the charset of the link declares the page's
    // encoding, and both are copied as they are. The real one is replaced without adding quotes.
    QTest::newRow("html meta after a comment and another tag's charset attribute")
        << Format::Html << forward << true
        << encoded("windows-1250",
                   page("<!-- <meta charset=koi8-r> --><link charset=koi8-r><meta "
                        "charset=windows-1250>",
                        "Šta", "Čaša"))
        << page("<!-- <meta charset=koi8-r> --><link charset=koi8-r><meta charset=utf-8>", "Шта",
                "Чаша");
    QTest::newRow("html in windows-1251 to Latin")
        << Format::Html << backward << true
        << encoded("windows-1251", page("<meta charset='windows-1251'>", "Шта", "Чаша"))
        << page("<meta charset='utf-8'>", "Šta", "Čaša");
    // The declaration is rewritten to UTF-8 along with the bytes; an XML parser would otherwise
    // decode the new bytes as ISO-8859-2.
    QTest::newRow("xml declared ISO-8859-2")
        << Format::Xml << forward << true
        << encoded("ISO-8859-2", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<a>Šta</a>\n")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>Шта</a>\n");
    QTest::newRow("xml declared ISO-8859-5 to Latin")
        << Format::Xml << backward << true
        << encoded("ISO-8859-5", "<?xml version='1.0' encoding='iso-8859-5'?><a>Шта</a>")
        << QByteArray("<?xml version='1.0' encoding='UTF-8'?><a>Šta</a>");
    // Input in UTF-16 comes out in UTF-16 with the same mark and byte order, so its declaration is
    // still true and stays as written.
    QTest::newRow("xml in UTF-16 stays UTF-16 and says so")
        << Format::Xml << forward << true
        << utf16("\xFF\xFE", "UTF-16LE", R"(<?xml version="1.0" encoding="UTF-16"?><a>Da</a>)")
        << utf16("\xFF\xFE", "UTF-16LE", R"(<?xml version="1.0" encoding="UTF-16"?><a>Да</a>)");
    QTest::newRow("html in UTF-16 keeps its meta as written")
        << Format::Html << forward << true
        << utf16("\xFE\xFF", "UTF-16BE", page("<meta charset=\"utf-16\">", "Da", "Lj"))
        << utf16("\xFE\xFF", "UTF-16BE", page("<meta charset=\"utf-16\">", "Да", "Љ"));
    // The clef lies beyond the first 65536 characters and takes two 16-bit units, four bytes. The
    // random cuts can split it, or a single unit, and it must come out whole.
    QTest::newRow("UTF-16 LE text with -k, line ends kept")
        << Format::Text << forward << true
        << utf16("\xFF\xFE", "UTF-16LE", "Ljubav na www.ljubav.rs\r\nDžep 𝄞\r\n")
        << utf16("\xFF\xFE", "UTF-16LE", "Љубав на www.ljubav.rs\r\nЏеп 𝄞\r\n");
    QTest::newRow("UTF-16 BE text with -k")
        << Format::Text << forward << true << utf16("\xFE\xFF", "UTF-16BE", "Ljubav\n")
        << utf16("\xFE\xFF", "UTF-16BE", "Љубав\n");
    QTest::newRow("UTF-16 LE text to Latin")
        << Format::Text << backward << true << utf16("\xFF\xFE", "UTF-16LE", "Љубав\n")
        << utf16("\xFF\xFE", "UTF-16LE", "Ljubav\n");
    // Without -k the address is not kept: lj becomes љ. The w has no Cyrillic letter and stays.
    QTest::newRow("UTF-16 text without -k, every letter")
        << Format::Text << forward << false << utf16("\xFF\xFE", "UTF-16LE", "www.lj\n")
        << utf16("\xFF\xFE", "UTF-16LE", "www.љ\n");
    // Without -k plain text that is not UTF-16 is not decoded. The bytes C8 and 9A, Č and š in
    // windows-1250, are copied, and just the ASCII a is converted, to D0 B0. The a is written as
    // \x61 because a bare a would be read as part of the hex escape before it.
    QTest::newRow("plain text in windows-1250 without -k: the bytes")
        << Format::Text << forward << false << encoded("windows-1250", "Čaša")
        << QByteArray("\xC8\x61\x9A\x61").replace('a', "\xD0\xB0");
    // The stray byte comes after 70000 others, beyond the first 65536, when the input has already
    // been taken for UTF-8. It is then copied, the text after it still converts, and no mark is
    // added.
    QTest::newRow("UTF-8 srt with a stray byte after 64 KiB copies it")
        << Format::Srt << forward << true << QByteArray(70000, 'x') + "\x9A\nda\n"
        << QByteArray(70000, 'x') + "\x9A\nда\n";
}

// Whole and in random blocks: the decoder keeps what a block cuts.
void TestDocuments::decodesDocuments()
{
    QFETCH(Format, format);
    QFETCH(Direction, direction);
    QFETCH(bool, keepsLatin);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    bool ok = false;
    QCOMPARE(convertDecoded(format, direction, keepsLatin, input, {}, &ok), expected);
    QVERIFY(ok);
    QRandomGenerator random(11);
    for (int round = 0; round < 20; ++round) {
        QVector<int> ends;
        // The first cut is within the first eight bytes, where a mark or the start of a
        // declaration lies. The steps after it are 1 to 300 bytes long, so some blocks are shorter
        // than a declaration and others hold several lines.
        for (int end = random.bounded(8); end < input.size(); end += 1 + random.bounded(300))
            ends << end;
        // The call on the left sets ok before the right side of || reads it, so each round checks
        // its own result.
        if (convertDecoded(format, direction, keepsLatin, input, ends, &ok) != expected || !ok)
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestDocuments::decodesEveryByteAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("encoding");

    for (const char *name : { "windows-1250", "windows-1251", "ISO-8859-2", "ISO-8859-5", "KOI8-R",
                              "IBM866", "IBM037" })
        QTest::newRow(name) << QByteArray(name);
}

// Every byte with a character in a code page of a character a byte, amid
// runs of ASCII and line feeds of every length, decodes as Qt's decoder
// decodes it (EBCDIC's IBM037 moves ASCII, and so is decoded a byte at a
// time); a byte with none fails on its line.
void TestDocuments::decodesEveryByteAsQtDoes()
{
    QFETCH(QByteArray, encoding);
    QTextCodec *const codec = QTextCodec::codecForName(encoding);
    if (codec == nullptr)
        QSKIP("Qt does not know this encoding");
    // Collects the bytes the decoder must refuse: those Qt maps to the replacement character or to
    // a control character from U+0080 to U+009F. In ISO-8859-2 these include the bytes 80 to 9F.
    QByteArray refused;
    for (int byte = 0; byte < 256; ++byte) {
        const ushort code = codec->toUnicode(QByteArray(1, char(byte))).at(0).unicode();
        if (code == 0xFFFD || (code >= 0x80 && code <= 0x9F))
            refused += char(byte);
    }
    // The filler is meant as bytes and not as letters. In IBM037 the same bytes are other
    // characters, and some may be refused; those are taken out so that the good input has no
    // refused byte at all.
    QByteArray filler("nj\nLjubav");
    for (const char byte : qAsConst(refused))
        filler.replace(byte, "");
    QByteArray input;
    QRandomGenerator random(5);
    for (int byte = 0; byte < 256; ++byte) {
        // Each accepted byte comes once in rising order, after 0 to all of the filler's bytes. The
        // runs of ASCII before it thus vary in length, and so does where a fast path for ASCII has
        // to stop.
        if (!refused.contains(char(byte)))
            input += filler.left(random.bounded(filler.size() + 1)) + char(byte);
    }
    const auto plain = Documents::createConverter(Format::Text, Direction::LatinToCyrillic, true);
    QByteArray expected;
    // Qt decodes the input and a converter without decoding does the rest, so any difference from
    // the output below comes from the decoding.
    QVERIFY(plain->feed(codec->toUnicode(input).toUtf8(), expected) && plain->finish(expected));
    // The encoding is named outright, so that detection plays no part. No real text has these
    // bytes in this order.
    const Documents::Encodings encodings{ encoding, {} };
    for (const int blockSize : { 1, 7, int(input.size()) }) {
        const auto decoding = Documents::createDecodingConverter(
            Format::Text, Direction::LatinToCyrillic, true, false, encodings);
        QByteArray out;
        bool ok = true;
        for (int start = 0; ok && start < input.size(); start += blockSize)
            ok = decoding->feed(input.mid(start, blockSize), out);
        QVERIFY(ok && decoding->finish(out));
        QVERIFY2(out == expected, qPrintable(QStringLiteral("blocks of %1").arg(blockSize)));
    }
    // An encoding with a character for every byte has nothing to refuse, and refused.left(1) would
    // then be empty and the run below would succeed.
    if (refused.isEmpty())
        return;
    // A fresh converter is needed, as the ones above have been finished.
    const auto decoding = Documents::createDecodingConverter(
        Format::Text, Direction::LatinToCyrillic, true, false, encodings);
    QByteArray out;
    QVERIFY(!(decoding->feed(input + refused.left(1), out) && decoding->finish(out)));
    // The bad byte is the last one, so its line is one more than the line feeds before it. They
    // are counted in the decoded text because a line feed is another byte in EBCDIC.
    QCOMPARE(decoding->error().line, qint64(codec->toUnicode(input).count(QLatin1Char('\n')) + 1));
}

// The page decoded from Windows-1250 has the tree of the page written in
// UTF-8, its <meta> saying so.
void TestDocuments::decodedPageKeepsItsTree()
{
    const QByteArray utf8Page = fixture(QStringLiteral("page.sr-Latn.html"));
    // The replacement further down looks for this same text. If the fixture wrote it another way,
    // the page would go on calling itself UTF-8, so the test stops here with a clear reason.
    QVERIFY(utf8Page.contains("<meta charset=\"utf-8\">"));
    QString text = QString::fromUtf8(utf8Page);
    QByteArray legacyPage;
    for (const QChar character : qAsConst(text)) {
        const QString one(character);
        // A character windows-1250 cannot hold becomes a numeric reference, as an author would
        // write it: а, U+0430, gives &#1072;. A parser reads it as the same character, so the tree
        // stays comparable. It works on one QChar at a time, which suits characters up to U+FFFF.
        legacyPage += QTextCodec::codecForName("windows-1250")->canEncode(one)
            ? encoded("windows-1250", one.toUtf8())
            : QStringLiteral("&#%1;").arg(character.unicode()).toLatin1();
    }
    legacyPage.replace("charset=\"utf-8\"", "charset=\"windows-1250\"");
    bool ok = false;
    const QByteArray converted
        = convertDecoded(Format::Html, Direction::LatinToCyrillic, true, legacyPage, {}, &ok);
    QVERIFY(ok);
    QVERIFY(converted.contains("<meta charset=\"utf-8\">"));
    // The bytes of the two outputs may differ, since references are kept as written, so it is the
    // trees that are compared and not the pages.
    QCOMPARE(describeTree(converted),
             describeTree(convert(Format::Html, Direction::LatinToCyrillic, utf8Page)));
}

void TestDocuments::decodedCataloguePassesMsgfmt()
{
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    if (msgfmt.isEmpty())
        QSKIP("msgfmt is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sr.po"));
    bool ok = false;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The header's charset and the bytes both have to be UTF-8 by now. If just one of them had
    // changed, msgfmt -c would find letters it cannot read in the named charset.
    file.write(convertDecoded(
        Format::Po, Direction::LatinToCyrillic, true,
        encoded("ISO-8859-2", catalogue("sr@latin", "ISO-8859-2", "Šta sad, Đorđe?")), {}, &ok));
    file.close();
    QVERIFY(ok);
    QProcess process;
    process.start(
        msgfmt, { QStringLiteral("-c"), QStringLiteral("-o"), QStringLiteral("/dev/null"), path });
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
}

// Makes a main with a QCoreApplication and no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestDocuments)
// A page parsed in windows of 64 bytes converts exactly as when parsed
// whole; the windows grow where the parser could still reach back, and a
// second root tag rules them out.
void TestDocuments::convertsLongPageInWindows_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("takesWindows");

    // An opening with a language on the root element, which has to hold in every window and not
    // just in the one where it was read.
    const QByteArray opening(
        "<!DOCTYPE html>\n<html lang=\"sr-Latn\"><head><title>Ljubav</title></head>\n<body>\n");
    // Each section has something a window could cut through: an element with another language, a
    // script, a table, a reference, a paragraph with no end tag and a comment. Forty of them make
    // the page many times longer than 64 bytes.
    const QByteArray sections
        = QByteArray(
              "<div><p title=\"ljubav\">Ljubav <b>nj</b>ega</p><p lang=\"en\">Yes, ljubav</p>"
              "<script>var lj = 1;</script><code>lj</code><table><tr><td>d&#382;</td></tr></table>"
              "x<p>bez kraja<p>drugi</div>\n<!-- nj -->\n<p>nj</p>\n")
              .repeated(40);
    QTest::newRow("sections") << opening + sections + "</body></html>\n" << true;
    // The parser adds the html and body elements itself, so a window must not depend on finding
    // their tags.
    QTest::newRow("no html or body tag")
        << QByteArray("<p>lj</p><div>nj</div>\n").repeated(40) << true;
    // The b is still open when its div ends, and HTML opens it again in the content that follows.
    // No point after it is free of earlier formatting, so the page is parsed in one window.
    QTest::newRow("formatting left open")
        << opening + QByteArray("<div><b>lj</div><p>nj</p>\n").repeated(40) << false;
    // A parser moves the text lj out in front of the table. This stays within one table, so the
    // page can still be split after it.
    QTest::newRow("a table's text moved before it")
        << opening + QByteArray("<table>lj<tr><td>nj</td></tr></table>\n").repeated(40) << true;
    QTest::newRow("formatting opened again in the next paragraph")
        << opening + QByteArray("<p><b>lj</p><p>nj</b></p>\n").repeated(40) << false;
    // A second body tag gives its attributes to the body already open, so lang="en" also holds for
    // the sections before it. They must stay unconverted, which a window parsed earlier could not
    // know.
    QTest::newRow("late body tag with a language")
        << opening + sections + "<BODY lang=\"en\">" + sections << false;
    QTest::newRow("html tag after the content") << "lj\n<html lang=\"en\">" + sections << false;
    QTest::newRow("page of the fixture") << fixture(QStringLiteral("page.sr-Latn.html")) << true;
}

void TestDocuments::convertsLongPageInWindows()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, takesWindows);

    for (const Direction direction : { Direction::LatinToCyrillic, Direction::CyrillicToLatin }) {
        // For the way back the page is first made Cyrillic in a single window, so the input of
        // both runs below is the same and does not depend on windows.
        const QByteArray input = direction == Direction::LatinToCyrillic
            ? page
            : convertPage(page, Direction::LatinToCyrillic, page.size());
        int windows = 0;
        const QByteArray windowed = convertPage(input, direction, 64, &windows);
        // The same page with a window as large as itself is the measure for the one cut at 64
        // bytes.
        QCOMPARE(windowed, convertPage(input, direction, input.size()));
        // Equal output would also come from a converter that never split a page, so the number of
        // windows is checked as well, in both ways: more than one where the row allows it, and
        // just one where it does not.
        QCOMPARE(windows > 1, takesWindows);
    }
}

#include "tst_documents.moc"
