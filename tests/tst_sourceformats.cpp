// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gumbo.h>

using Documents::Direction;
using Documents::Format;

// Sends Markdown and LaTeX through the converters and compares the resulting bytes, errors and
// warnings with expected ones. The row-driven tests go through one helper that creates a
// converter, feeds it in one or more blocks and finishes it; the error test drives a converter
// directly to see its state after a failure. Two further tests hand converted fixtures to
// installed tools and inspect the pages or PDFs, and are skipped where a tool is absent. The
// metatype declarations let the two enums serve as data columns.
Q_DECLARE_METATYPE(Documents::Direction)
Q_DECLARE_METATYPE(Documents::Format)

// The writers' source formats, Markdown and LaTeX: a fixture per rule, the
// errors, the trees that pandoc and cmark-gfm build of a converted README,
// and a converted thesis built by pdfLaTeX and XeLaTeX, and built back.
class TestSourceFormats : public QObject
{
    Q_OBJECT

private slots:
    void convertsMarkdown_data();
    void convertsMarkdown();
    void convertsLatex_data();
    void convertsLatex();
    void convertsFixtures_data();
    void convertsFixtures();
    void convertsAlikeAtEverySplit_data();
    void convertsAlikeAtEverySplit();
    void reportsInvalidLatex_data();
    void reportsInvalidLatex();
    void warnsOfAddedFontEncoding_data();
    void warnsOfAddedFontEncoding();
    void convertedMarkdownKeepsItsTree_data();
    void convertedMarkdownKeepsItsTree();
    void convertedThesisBuilds_data();
    void convertedThesisBuilds();
};

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(SLOVOPLET_FIXTURES "/") + name);
    // A missing fixture ends the whole run, so it can't pass as an empty input that converts to an
    // empty output.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(name));
    return file.readAll();
}

// The outcome of one converter's whole life. The error matters when ok is false; warnings can come
// with a successful conversion.
struct Conversion
{
    QByteArray out;
    bool ok;
    Documents::DocumentError error;
    std::vector<Documents::DocumentError> warnings;
};

// Feeds the bytes in blocks that end at the given offsets.
Conversion convert(Format format, Direction direction, const QByteArray &input,
                   const QVector<int> &ends = {})
{
    // Each call makes its own converter, so nothing from an earlier conversion can influence this
    // one.
    const auto converter = Documents::createConverter(format, direction, true);
    Conversion result{ {}, true, {}, {} };
    int start = 0;
    // The offsets must ascend and stay within the input, as each block runs from the previous end
    // to the next. For 40 bytes, ends of 10 and 25 give blocks of 10, 15 and 15 bytes. After a
    // failed feed the && keeps the converter from being called again.
    for (const int end : ends) {
        result.ok
            = result.ok && converter->feed(input.constData() + start, end - start, result.out);
        start = end;
    }
    // The rest after the last offset, which is the whole input when no offsets are given. finish
    // runs only if every feed succeeded.
    result.ok = result.ok
        && converter->feed(input.constData() + start, input.size() - start, result.out)
        && converter->finish(result.out);
    // Read after finish, so that what finish itself reports is included.
    result.error = converter->error();
    result.warnings = converter->warnings();
    return result;
}

} // namespace

void TestSourceFormats::convertsMarkdown_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const Direction forward = Direction::LatinToCyrillic;
    QTest::newRow("heading, emphasis and a list")
        << forward << QByteArray("# Ljubav\n\n*nj*ega i **dž**\n\n- jedan\n- dva\n")
        << QByteArray("# Љубав\n\n*њ*ега и **џ**\n\n- један\n- два\n");
    // The info string stays along with the code, since tools take the language from it; conversion
    // resumes after the closing fence.
    QTest::newRow("fenced block with an info string")
        << forward << QByteArray("```sh ljubav\ngit clone lj\n```\nda\n")
        << QByteArray("```sh ljubav\ngit clone lj\n```\nда\n");
    QTest::newRow("indented block")
        << forward << QByteArray("da\n\n    git clone\n") << QByteArray("да\n\n    git clone\n");
    QTest::newRow("inline code span") << forward << QByteArray("Kuca `git clone` i ``lj ` nj``.\n")
                                      << QByteArray("Куца `git clone` и ``lj ` nj``.\n");
    QTest::newRow("link with a title")
        << forward << QByteArray("[veza](https://example.org/lj \"Naslov\")\n")
        << QByteArray("[веза](https://example.org/lj \"Наслов\")\n");
    QTest::newRow("link with an empty destination")
        << forward << QByteArray("[veza]() i [lj](<>)\n") << QByteArray("[веза]() и [љ](<>)\n");
    // The escaped quote doesn't end the title, so "slov" after it still converts.
    QTest::newRow("link title with an escape") << forward << QByteArray("[a](/b \"Na\\\"slov\")\n")
                                               << QByteArray("[а](/b \"На\\\"слов\")\n");
    QTest::newRow("image: alt text and title, not its file")
        << forward << QByteArray("![Slika lj](lj.png 'Naslov')\n")
        << QByteArray("![Слика љ](lj.png 'Наслов')\n");
    // In a shortcut reference the label is also the visible text. It must convert, and the
    // definition has to follow or the link would break.
    QTest::newRow("shortcut reference converts its definition's label")
        << forward << QByteArray("Vidi [Ljubav].\n\n[ljubav]: /lj \"Naslov\"\n")
        << QByteArray("Види [Љубав].\n\n[љубав]: /lj \"Наслов\"\n");
    // The collapsed reference shows its label, so the definition converts; the full reference to
    // the same definition must then change its label too, though a reader never sees it.
    QTest::newRow("collapsed and full references to one definition")
        << forward << QByteArray("[Nada][] i [tekst][nada]\n\n[Nada]: /n\n")
        << QByteArray("[Нада][] и [текст][нада]\n\n[Нада]: /n\n");
    // No reference shows this label, so it can stay as it is at both ends.
    QTest::newRow("full reference keeps its label")
        << forward << QByteArray("[tekst][oznaka]\n\n[oznaka]: /o\n")
        << QByteArray("[текст][oznaka]\n\n[oznaka]: /o\n");
    // Markdown matches labels without regard to case. ЉУБАВ, Љубав and љубав are still equal under
    // that rule, so all three convert.
    QTest::newRow("labels in capitals still match once converted")
        << forward << QByteArray("[LJUBAV] i [Ljubav][]\n\n[ljubav]: /lj\n")
        << QByteArray("[ЉУБАВ] и [Љубав][]\n\n[љубав]: /lj\n");
    // If one spelling of a label would stop matching, all its uses stay Latin together, while the
    // "i" between them converts.
    QTest::newRow("labels that would no longer match stay")
        << forward << QByteArray("[LJubav] i [Ljubav][]\n\n[ljubav]: /lj\n")
        << QByteArray("[LJubav] и [Ljubav][]\n\n[ljubav]: /lj\n");
    // The label stays whole, including the lj outside the code span, so reference and definition
    // remain identical.
    QTest::newRow("shortcut with code in it stays")
        << forward << QByteArray("[lj `kod`]\n\n[lj `kod`]: /k\n")
        << QByteArray("[lj `kod`]\n\n[lj `kod`]: /k\n");
    QTest::newRow("autolinks") << forward
                               << QByteArray("<https://lj.org/nj> i www.ljubav.org i ja@lj.org\n")
                               << QByteArray("<https://lj.org/nj> и www.ljubav.org и ja@lj.org\n");
    QTest::newRow("table cells, not the delimiter row")
        << forward << QByteArray("| Lj | `nj` |\n|:---|---:|\n| da | ne |\n")
        << QByteArray("| Љ | `nj` |\n|:---|---:|\n| да | не |\n");
    QTest::newRow("raw HTML block as the html format converts it")
        << forward << QByteArray("<div title=\"Lj\" class=\"nj\">\nda <code>lj</code>\n</div>\n")
        << QByteArray("<div title=\"Љ\" class=\"nj\">\nда <code>lj</code>\n</div>\n");
    // The title is text that people read and converts; the code element and the span marked as
    // English keep their content, and conversion resumes right after each.
    QTest::newRow("inline HTML: read attributes, kept elements")
        << forward
        << QByteArray(
               "A <abbr title=\"nj\">lj</abbr> <code>lj</code> <span lang=\"en\">ja</span> ja\n")
        << QByteArray(
               "А <abbr title=\"њ\">љ</abbr> <code>lj</code> <span lang=\"en\">ja</span> ја\n");
    QTest::newRow("HTML comment") << forward << QByteArray("<!-- ljubav -->\n\nda <!-- nj --> da\n")
                                  << QByteArray("<!-- ljubav -->\n\nда <!-- nj --> да\n");
    QTest::newRow("YAML front matter")
        << forward << QByteArray("---\ntitle: Ljubav\n---\n# Ljubav\n")
        << QByteArray("---\ntitle: Ljubav\n---\n# Љубав\n");
    QTest::newRow("TOML front matter") << forward << QByteArray("+++\ntitle = \"Lj\"\n+++\nLj\n")
                                       << QByteArray("+++\ntitle = \"Lj\"\n+++\nЉ\n");
    // The counterpart to the front matter rows: with a line of text ahead of it, the same marker
    // is a rule and what follows converts.
    QTest::newRow("rule that is no front matter")
        << forward << QByteArray("Lj\n\n---\nnj\n---\n") << QByteArray("Љ\n\n---\nњ\n---\n");
    QTest::newRow("heading attributes") << forward << QByteArray("## Uvod {#uvod .lj data-x=nj}\n")
                                        << QByteArray("## Увод {#uvod .lj data-x=nj}\n");
    // These braces hold no attribute syntax, so they are ordinary text, unlike those in the row
    // before.
    QTest::newRow("braces that are no attributes")
        << forward << QByteArray("## Skup {a, b}\n") << QByteArray("## Скуп {а, б}\n");
    // References that stand for letters are resolved and converted: &scaron; is š and becomes ш,
    // &#269; is č and becomes ч. &amp; and &nbsp; stay as written.
    QTest::newRow("references as in html")
        << forward << QByteArray("&scaron;uma &#269; &amp; &nbsp;lj\n")
        << QByteArray("шума ч &amp; &nbsp;љ\n");
    QTest::newRow("math spans") << forward << QByteArray("Da $x_{lj}$ i $$\\sum nj$$ da\n")
                                << QByteArray("Да $x_{lj}$ и $$\\sum nj$$ да\n");
    QTest::newRow("LaTeX environment and control words for pandoc")
        << forward
        << QByteArray("Lj\n\n\\begin{equation}\nx = lj\n\\end{equation}\n\nnj \\emph lj \\\\ da\n")
        << QByteArray("Љ\n\n\\begin{equation}\nx = lj\n\\end{equation}\n\nњ \\emph љ \\\\ да\n");
    // Only a \begin at the start of a line opens an environment that is kept. Here the command
    // itself stays, but the lj after it converts.
    QTest::newRow("begin inside a line is no environment")
        << forward << QByteArray("da \\begin{x} lj\n\\end{x}\n")
        << QByteArray("да \\begin{x} љ\n\\end{x}\n");
    QTest::newRow("block quote and task list")
        << forward << QByteArray("> lj\n> nj\n\n- [x] dž\n") << QByteArray("> љ\n> њ\n\n- [x] џ\n");
    QTest::newRow("escapes stay") << forward << QByteArray("\\*lj\\* i \\[nj\\]\n")
                                  << QByteArray("\\*љ\\* и \\[њ\\]\n");
    QTest::newRow("URL and option in the text stay")
        << forward << QByteArray("Vidi https://lj.org/nj i --help.\n")
        << QByteArray("Види https://lj.org/nj и --help.\n");
    // The length is passed because the NUL would otherwise end the literal: 8 bytes in, 10 out, as
    // л, ј and њ take two bytes each. The stray byte also parts l from j, so they convert singly
    // and not as lj.
    QTest::newRow("bytes that are no UTF-8 and NUL")
        << forward << QByteArray("l\xFFj \0nj\n", 8) << QByteArray("л\xFFј \0њ\n", 10);
    QTest::newRow("to Latin") << Direction::CyrillicToLatin
                              << QByteArray("# Љубав\n\n`код` [Нада]\n\n[Нада]: /n \"Наслов\"\n")
                              << QByteArray("# Ljubav\n\n`код` [Nada]\n\n[Nada]: /n \"Naslov\"\n");
}

void TestSourceFormats::convertsMarkdown()
{
    QFETCH(Direction, direction);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const Conversion result = convert(Format::Markdown, direction, input);
    QVERIFY(result.ok);
    QCOMPARE(result.out, expected);
}

void TestSourceFormats::convertsLatex_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const Direction forward = Direction::LatinToCyrillic;
    const Direction back = Direction::CyrillicToLatin;
    QTest::newRow("section title and body")
        << forward << QByteArray("\\section*{Uvod u ljubav} Tekst \\emph{nj}.\n")
        << QByteArray("\\section*{Увод у љубав} Текст \\emph{њ}.\n");
    QTest::newRow("label and ref pair")
        << forward << QByteArray("\\section{Lj}\\label{sec:lj} vidi~\\ref{sec:lj}\n")
        << QByteArray("\\section{Љ}\\label{sec:lj} види~\\ref{sec:lj}\n");
    // The optional argument is a note that gets printed, while the keys must go on matching the
    // bibliography.
    QTest::newRow("cite: notes convert, keys stay")
        << forward << QByteArray("\\cite[str.~5]{knuth} i \\parencite{lj, nj}\n")
        << QByteArray("\\cite[стр.~5]{knuth} и \\parencite{lj, nj}\n");
    // Even the prose inside \text stays, because the environment is copied as a whole.
    QTest::newRow("equation kept whole")
        << forward << QByteArray("\\begin{equation}\\text{lj} a\\end{equation} da\n")
        << QByteArray("\\begin{equation}\\text{lj} a\\end{equation} да\n");
    QTest::newRow("starred align and display math")
        << forward << QByteArray("\\begin{align*}lj\\end{align*} \\[nj\\] \\(d\\) $$z$$ $a$ da\n")
        << QByteArray("\\begin{align*}lj\\end{align*} \\[nj\\] \\(d\\) $$z$$ $a$ да\n");
    // The open brace belongs to the listing and must not count towards brace balance, or this
    // valid source would be reported as an error.
    QTest::newRow("lstlisting with an unbalanced brace")
        << forward << QByteArray("\\begin{lstlisting}[language=C]\nlj {\n\\end{lstlisting}\nda\n")
        << QByteArray("\\begin{lstlisting}[language=C]\nlj {\n\\end{lstlisting}\nда\n");
    QTest::newRow("verb with a brace") << forward << QByteArray("da \\verb|lj}| \\verb*+nj+ da\n")
                                       << QByteArray("да \\verb|lj}| \\verb*+nj+ да\n");
    // The escaped percent sign is text and starts no comment. The real comment stays up to the end
    // of its line, and its open brace isn't counted.
    QTest::newRow("comment and escaped percent")
        << forward << QByteArray("50\\% da % lj {\nnj\n") << QByteArray("50\\% да % lj {\nњ\n");
    // Inside the URL, % and # are plain characters; taking % for a comment would lose the closing
    // brace.
    QTest::newRow("href: the URL stays, the text converts")
        << forward << QByteArray("\\href{https://lj.org/a%20b#nj}{veza lj}\n")
        << QByteArray("\\href{https://lj.org/a%20b#nj}{веза љ}\n");
    QTest::newRow("names: packages, files, lengths, colours")
        << forward
        << QByteArray("\\includegraphics[width=5cm]{slika} \\vspace{1cm} "
                      "\\textcolor{red}{da} \\input{glava} \\url{http://lj.org}\n")
        << QByteArray("\\includegraphics[width=5cm]{slika} \\vspace{1cm} "
                      "\\textcolor{red}{да} \\input{glava} \\url{http://lj.org}\n");
    // The replacement text stays as well as the name, so "Ljubav #1" is not converted inside the
    // definition.
    QTest::newRow("definitions stay")
        << forward << QByteArray("\\newcommand{\\lj}[1]{Ljubav #1}\\def\\nj#1{Nj #1} da\n")
        << QByteArray("\\newcommand{\\lj}[1]{Ljubav #1}\\def\\nj#1{Nj #1} да\n");
    QTest::newRow("tabular: the column layout stays, the cells convert")
        << forward << QByteArray("\\begin{tabular}{|l|c|}\nlj & nj \\\\[2pt]\n\\end{tabular}\n")
        << QByteArray("\\begin{tabular}{|l|c|}\nљ & њ \\\\[2pt]\n\\end{tabular}\n");
    QTest::newRow("item label and bibitem key")
        << forward << QByteArray("\\item[a)] lj \\bibitem{knuth} Knjiga\n")
        << QByteArray("\\item[а)] љ \\bibitem{knuth} Књига\n");
    QTest::newRow("dimensions of primitives")
        << forward << QByteArray("\\vskip 2cm plus 1fil \\parindent=0pt da\n")
        << QByteArray("\\vskip 2cm plus 1fil \\parindent=0pt да\n");
    // An accent command is resolved before letters are paired: in "d\v zep" the d meets ž and the
    // two become џ. The space that ends a control word goes with it, so "\dj ak" becomes ђак.
    QTest::newRow("accents write the letters they stand for")
        << forward << QByteArray("Nje\\v{z}nost, d\\v zep, Petrovi\\'c, \\dj ak, \\DJ{}ak\n")
        << QByteArray("Њежност, џеп, Петровић, ђак, Ђак\n");
    // Before \begin{document} only arguments known to be prose convert, such as title and author;
    // the margin setting stays. Text after \end{document} stays too.
    QTest::newRow("preamble: only prose arguments convert")
        << forward
        << QByteArray("\\documentclass{article}\\geometry{margin=2cm}\\title{Lj}\\author{Nj}\n"
                      "\\begin{document}da\\end{document}\nlj")
        << QByteArray("\\documentclass{article}\\geometry{margin=2cm}\\title{Љ}\\author{Њ}\n"
                      "\\begin{document}да\\end{document}\nlj");
    QTest::newRow("another language stays")
        << forward
        << QByteArray("\\foreignlanguage{english}{ja} \\textenglish{ja} "
                      "\\begin{english}ja\\end{english} "
                      "\\begin{otherlanguage}{german}ja\\end{otherlanguage} ja\n")
        << QByteArray("\\foreignlanguage{english}{ja} \\textenglish{ja} "
                      "\\begin{english}ja\\end{english} "
                      "\\begin{otherlanguage}{german}ja\\end{otherlanguage} ја\n");
    // The switch lasts until the next \selectlanguage and covers the arguments of commands within
    // it, so the section title stays as well.
    QTest::newRow("selectlanguage up to the next one")
        << forward
        << QByteArray("da \\selectlanguage{english} yes ja \\section{ja}"
                      "\\selectlanguage{serbian} ja\n")
        << QByteArray("да \\selectlanguage{english} yes ja \\section{ja}"
                      "\\selectlanguage{serbian} ја\n");
    // The option and both uses have to change together, since babel accepts only the names of
    // languages it has loaded.
    QTest::newRow("babel: serbian becomes serbianc")
        << forward
        << QByteArray("\\usepackage[english,serbian]{babel}\n\\selectlanguage{serbian}"
                      "\\foreignlanguage{serbian}{lj}\n")
        << QByteArray("\\usepackage[english,serbianc]{babel}\n\\selectlanguage{serbianc}"
                      "\\foreignlanguage{serbianc}{љ}\n");
    // The last option is babel's main language, so the body counts as English and only the part
    // marked as Serbian converts.
    QTest::newRow("babel: main language English keeps the body")
        << forward
        << QByteArray("\\documentclass{article}\\usepackage[serbian,english]{babel}"
                      "\\begin{document}ja \\foreignlanguage{serbian}{ja}\\end{document}")
        << QByteArray("\\documentclass{article}\\usepackage[serbianc,english]{babel}"
                      "\\begin{document}ja \\foreignlanguage{serbianc}{ја}\\end{document}");
    QTest::newRow("babel: the class's option")
        << forward << QByteArray("\\documentclass[serbian]{article}\\usepackage{babel}")
        << QByteArray("\\documentclass[serbianc]{article}\\usepackage{babel}");
    QTest::newRow("babel back: serbianc becomes serbian, fontenc stays")
        << back << QByteArray("\\usepackage[T2A,T1]{fontenc}\\usepackage[serbianc]{babel}Љ")
        << QByteArray("\\usepackage[T2A,T1]{fontenc}\\usepackage[serbian]{babel}Lj");
    QTest::newRow("polyglossia: script=Latin becomes Cyrillic")
        << forward
        << QByteArray("\\setdefaultlanguage[variant=x, script=Latin]{serbian}"
                      "\\setotherlanguage{english}")
        << QByteArray("\\setdefaultlanguage[variant=x, script=Cyrillic]{serbian}"
                      "\\setotherlanguage{english}");
    // Three cases: no options, where one is added; a Cyrillic script, which is replaced; and
    // another option, which is kept with the script appended after a comma.
    QTest::newRow("polyglossia back: the Latin script said")
        << back
        << QByteArray("\\setdefaultlanguage{serbian}\\setotherlanguage[script=Cyrillic]{serbian}"
                      "\\setmainlanguage[variant=x]{serbian}")
        << QByteArray("\\setdefaultlanguage[script=Latin]{serbian}"
                      "\\setotherlanguage[script=Latin]{serbian}"
                      "\\setmainlanguage[variant=x,script=Latin]{serbian}");
    // fontenc makes its last option the default encoding, so T2A goes in front and T1 stays the
    // default.
    QTest::newRow("T1 gains T2A where babel writes Serbian")
        << forward << QByteArray("\\usepackage[T1]{fontenc}\n\\usepackage[serbian]{babel}\n")
        << QByteArray("\\usepackage[T2A,T1]{fontenc}\n\\usepackage[serbianc]{babel}\n");
    QTest::newRow("no language loaded: only converted")
        << forward << QByteArray("\\usepackage[T1]{fontenc}\n\\section{Lj}\n")
        << QByteArray("\\usepackage[T1]{fontenc}\n\\section{Љ}\n");
    QTest::newRow("T2A already there")
        << forward << QByteArray("\\usepackage[T2A,T1]{fontenc}\\usepackage[serbian]{babel}")
        << QByteArray("\\usepackage[T2A,T1]{fontenc}\\usepackage[serbianc]{babel}");
    // The bracket is never closed, which is no error: the blank line ends the attempt to read an
    // argument and the text on both sides converts.
    QTest::newRow("a blank line ends an optional argument")
        << forward << QByteArray("\\item[lj\n\nnj]\n") << QByteArray("\\item[љ\n\nњ]\n");
    QTest::newRow("bytes that are no UTF-8 and NUL")
        << forward << QByteArray("l\xFFj \0nj\n", 8) << QByteArray("л\xFFј \0њ\n", 10);
}

void TestSourceFormats::convertsLatex()
{
    QFETCH(Direction, direction);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const Conversion result = convert(Format::Latex, direction, input);
    // On failure this prints the converter's reason, which says more than a comparison of the
    // output could.
    QVERIFY2(result.ok, qPrintable(result.error.reason));
    QCOMPARE(result.out, expected);
}

void TestSourceFormats::convertsFixtures_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("cyrillic");

    // Each pair is compared byte for byte as a whole file, which brings rules together that the
    // short rows test one at a time.
    QTest::newRow("README") << Format::Markdown << QStringLiteral("readme.sr-Latn.md")
                            << QStringLiteral("readme.sr-Cyrl.md");
    QTest::newRow("thesis for pdfLaTeX") << Format::Latex << QStringLiteral("thesis.sr-Latn.tex")
                                         << QStringLiteral("thesis.sr-Cyrl.tex");
    QTest::newRow("thesis for XeLaTeX")
        << Format::Latex << QStringLiteral("thesis-xetex.sr-Latn.tex")
        << QStringLiteral("thesis-xetex.sr-Cyrl.tex");
}

void TestSourceFormats::convertsFixtures()
{
    QFETCH(Format, format);
    QFETCH(QString, latin);
    QFETCH(QString, cyrillic);

    const Conversion result = convert(format, Direction::LatinToCyrillic, fixture(latin));
    QVERIFY(result.ok);
    QCOMPARE(result.out, fixture(cyrillic));
}

void TestSourceFormats::convertsAlikeAtEverySplit_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("md") << Format::Markdown << fixture(QStringLiteral("readme.sr-Latn.md"));
    QTest::newRow("tex") << Format::Latex << fixture(QStringLiteral("thesis.sr-Latn.tex"));
}

void TestSourceFormats::convertsAlikeAtEverySplit()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, input);

    // The output of a single feed is the measure here. Whether it is correct is for
    // convertsFixtures to show; this test only asks whether the block boundaries change it.
    const QByteArray whole = convert(format, Direction::LatinToCyrillic, input).out;
    // The fixed seed gives the same splits on every run, so a reported round can be repeated.
    QRandomGenerator random(11);
    for (int round = 0; round < 50; ++round) {
        QVector<int> ends;
        // The first end lies between 0 and 63, so the first block may be empty; each later one has
        // 1 to 64 bytes. Boundaries can thus fall inside a UTF-8 character, a command or a marker.
        for (int end = random.bounded(64); end < input.size(); end += 1 + random.bounded(64))
            ends << end;
        if (convert(format, Direction::LatinToCyrillic, input, ends).out != whole)
            QFAIL(qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestSourceFormats::reportsInvalidLatex_data()
{
    QTest::addColumn<QByteArray>("input");
    // For something left open this is the line where it began; for a stray or wrong ending it is
    // the line of that ending.
    QTest::addColumn<qint64>("line");
    QTest::addColumn<QString>("reason");

    QTest::newRow("closing brace without an opening one")
        << QByteArray("lj\nnj}\n") << qint64(2) << QStringLiteral("unbalanced brace: } without {");
    QTest::newRow("group left open") << QByteArray("lj {\n\n{nj}\n") << qint64(1)
                                     << QStringLiteral("unbalanced brace: { without }");
    QTest::newRow("argument left open") << QByteArray("\\section{Lj\n\nnj\n") << qint64(1)
                                        << QStringLiteral("unbalanced brace: { without }");
    QTest::newRow("environment left open")
        << QByteArray("a\n\\begin{itemize}\n\\item lj\n") << qint64(2)
        << QStringLiteral("\\begin{itemize} without \\end{itemize}");
    // Both places are given: the error's line is that of the \end, and the reason names the line
    // of the environment still open.
    QTest::newRow("environment ended by another")
        << QByteArray("\\begin{center}\n\\begin{quote}\n\\end{center}\n") << qint64(3)
        << QStringLiteral("\\end{center} ends the \\begin{quote} of line 2");
    QTest::newRow("end without a begin") << QByteArray("lj\n\\end{center}\n") << qint64(2)
                                         << QStringLiteral("\\end{center} without \\begin{center}");
    // The misspelt ending is part of the verbatim text, so it closes nothing and isn't reported as
    // a wrong ending.
    QTest::newRow("verbatim left open")
        << QByteArray("lj\n\\begin{verbatim}\n\\end{verbatm}\n") << qint64(2)
        << QStringLiteral("\\begin{verbatim} without \\end{verbatim}");
    QTest::newRow("equation left open")
        << QByteArray("\\begin{equation}\nx\n") << qint64(1)
        << QStringLiteral("\\begin{equation} without \\end{equation}");
    // The delimiter on the next line doesn't count, as \verb has to end on the line where it
    // starts.
    QTest::newRow("verb without its delimiter")
        << QByteArray("a\n\\verb|lj\n|") << qint64(2)
        << QStringLiteral("\\verb without its closing delimiter");
    QTest::newRow("math without its end")
        << QByteArray("lj $x\n\nnj\n") << qint64(1) << QStringLiteral("$ without its closing $");
    QTest::newRow("display math without its end")
        << QByteArray("\\[ x\n") << qint64(1) << QStringLiteral("\\[ without its closing \\]");
    // All 300 braces are closed, so the depth is the only fault here: it goes past the limit of
    // 255.
    QTest::newRow("arguments nested too deep")
        << QByteArray("\\emph{").repeated(300) + QByteArray("}").repeated(300) << qint64(1)
        << QStringLiteral("arguments nested deeper than 255");
}

// The line of the fault and nothing converted; the converter takes no more.
void TestSourceFormats::reportsInvalidLatex()
{
    QFETCH(QByteArray, input);
    QFETCH(qint64, line);
    QFETCH(QString, reason);

    const auto converter
        = Documents::createConverter(Format::Latex, Direction::LatinToCyrillic, true);
    QByteArray out;
    // The fault may surface in feed or only in finish, for instance when something is still open
    // at the end of the input; either one counts.
    QVERIFY(!(converter->feed(input, out) && converter->finish(out)));
    QCOMPARE(converter->error().reason, reason);
    QCOMPARE(converter->error().line, line);
    // Empty output means that the text ahead of the fault wasn't written either, so a caller is
    // never left with half a document.
    QVERIFY(out.isEmpty());
    QVERIFY(!converter->feed(QByteArray("more"), out));
}

void TestSourceFormats::warnsOfAddedFontEncoding_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QByteArray>("input");
    // The line of the expected warning, counted from 1; 0 means that no warning is expected.
    QTest::addColumn<int>("line");

    QTest::newRow("T1 and babel's Serbian")
        << Direction::LatinToCyrillic
        << QByteArray("\\documentclass{article}\n\\usepackage[T1]{fontenc}\n"
                      "\\usepackage[serbian]{babel}\n")
        << 2;
    QTest::newRow("no language") << Direction::LatinToCyrillic
                                 << QByteArray("\\usepackage[T1]{fontenc}\n") << 0;
    QTest::newRow("the way back") << Direction::CyrillicToLatin
                                  << QByteArray("\\usepackage[T1]{fontenc}\n"
                                                "\\usepackage[serbianc]{babel}\n")
                                  << 0;
}

// One warning where T2A was added, none elsewhere.
void TestSourceFormats::warnsOfAddedFontEncoding()
{
    QFETCH(Direction, direction);
    QFETCH(QByteArray, input);
    QFETCH(int, line);

    const Conversion result = convert(Format::Latex, direction, input);
    QVERIFY(result.ok);
    QCOMPARE(int(result.warnings.size()), line > 0 ? 1 : 0);
    // Entry 0 exists only in the rows that expect a warning; the count above has already been
    // checked.
    if (line > 0) {
        QCOMPARE(result.warnings[0].line, qint64(line));
        QCOMPARE(result.warnings[0].reason,
                 QStringLiteral("fontenc loads T2A before T1, which the Cyrillic text needs"));
    }
}

namespace {

// Gives an empty string when the tool isn't on the search path, which the tests take as the sign
// to skip.
QString findTool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// Runs a tool to its end, polling for it, with `input` on its standard input.
bool runTool(const QString &program, const QStringList &arguments, const QByteArray &input,
             QByteArray *output, const QString &folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    // Tools that read standard input, as the Markdown ones do here, start on the whole text once
    // they see its end.
    process.closeWriteChannel();
    // Three minutes, which leaves room for a slow TeX run. A tool that can't be started ends up
    // here as well.
    if (!process.waitForFinished(180000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s", process.readAllStandardOutput().right(2000).constData());
        qWarning("%s", process.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Text in these elements is compared letter for letter; elsewhere describeHtml only notes that
// there is text.
bool isVerbatimElement(GumboTag tag)
{
    return tag == GUMBO_TAG_CODE || tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_SCRIPT
        || tag == GUMBO_TAG_STYLE;
}

// The page a Markdown tool makes, outside the text that is read: elements,
// attributes but the read ones' values, comments, and the text of code
// and math as it is.
QStringList describeHtml(const QByteArray &page)
{
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, page.constData(),
                                                   std::size_t(page.size()));
    QStringList lines;
    // A stack of nodes still to visit takes the place of recursion. The flag beside each node says
    // whether an element above it keeps its text, so it reaches nested elements too.
    QVector<std::pair<const GumboNode *, bool>> stack{ { output->root, false } };
    while (!stack.isEmpty()) {
        const auto [node, isVerbatim] = stack.takeLast();
        if (node->type == GUMBO_NODE_COMMENT) {
            lines << QStringLiteral("comment ") + QString::fromUtf8(node->v.text.text);
        } else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            // Text that is read becomes the bare word "text", so the Latin and Cyrillic pages give
            // the same line. A change inside code or math still shows.
            lines << (isVerbatim ? QString::fromUtf8(node->v.text.text) : QStringLiteral("text"));
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            const GumboElement &element = node->v.element;
            QString line = QString::fromUtf8(gumbo_normalized_tagname(element.tag));
            bool keepsText = isVerbatim || isVerbatimElement(element.tag);
            for (unsigned i = 0; i < element.attributes.length; ++i) {
                const auto *attribute
                    = static_cast<const GumboAttribute *>(element.attributes.data[i]);
                const QString name = QString::fromUtf8(attribute->name);
                const QString value = QString::fromUtf8(attribute->value);
                line += QLatin1Char(' ') + name;
                // The values of title and alt are converted and would differ, so only their names
                // are listed. Values such as href and class must be equal on both pages.
                if (name != QLatin1String("title") && name != QLatin1String("alt"))
                    line += QLatin1Char('=') + value;
                // Math arrives as an element whose class contains "math", so its content is held
                // to the same rule as code.
                keepsText = keepsText
                    || (name == QLatin1String("class") && value.contains(QLatin1String("math")));
            }
            lines << line;
            // Children go on in reverse because the stack gives back the last one first: A, B, C
            // are pushed as C, B, A and visited from A, which keeps the lines in document order.
            // Counting down to 1 also avoids wrapping the unsigned index.
            for (unsigned i = element.children.length; i > 0; --i)
                stack.append(
                    { static_cast<const GumboNode *>(element.children.data[i - 1]), keepsText });
        }
    }
    // The nodes belong to this output, so it is freed only after everything needed has been copied
    // into strings.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return lines;
}

} // namespace

void TestSourceFormats::convertedMarkdownKeepsItsTree_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");

    // pandoc derives heading identifiers from the heading text. With that extension on, they would
    // change with the script and the two trees would differ.
    QTest::newRow("pandoc") << QStringLiteral("pandoc")
                            << QStringList{ QStringLiteral("-f"),
                                            QStringLiteral("markdown-auto_identifiers"),
                                            QStringLiteral("-t"), QStringLiteral("html") };
    // --unsafe keeps raw HTML in the page, so that it is compared as well; without it cmark-gfm
    // leaves such markup out.
    QTest::newRow("cmark-gfm") << QStringLiteral(
        "cmark-gfm") << QStringList{ QStringLiteral("--unsafe"),      QStringLiteral("-e"),
                                     QStringLiteral("table"),         QStringLiteral("-e"),
                                     QStringLiteral("strikethrough"), QStringLiteral("-e"),
                                     QStringLiteral("autolink"),      QStringLiteral("-e"),
                                     QStringLiteral("tasklist") };
}

// The README and its conversion made into pages by the tools writers use:
// the same elements, links, code and math, only the text converted.
void TestSourceFormats::convertedMarkdownKeepsItsTree()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);

    const QString program = findTool(tool.toLatin1().constData());
    if (program.isEmpty())
        QSKIP("the tool is not installed");
    const QByteArray readme = fixture(QStringLiteral("readme.sr-Latn.md"));
    const QByteArray converted = convert(Format::Markdown, Direction::LatinToCyrillic, readme).out;
    QByteArray before;
    QByteArray after;
    QVERIFY(runTool(program, arguments, readme, &before));
    QVERIFY(runTool(program, arguments, converted, &after));
    // Guards the comparison below, which would also hold if nothing in the README had been
    // converted.
    QVERIFY(before != after);
    QCOMPARE(describeHtml(after), describeHtml(before));
}

void TestSourceFormats::convertedThesisBuilds_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("latin");
    // Phrases the PDF must contain, including some that have to stay Latin in the Cyrillic build,
    // such as code and English quotations.
    QTest::addColumn<QStringList>("cyrillicWords");
    QTest::addColumn<QStringList>("latinWords");

    // T2A's fonts give ј the code of the Latin j, which pdftotext reads.
    QTest::newRow("pdfLaTeX, babel")
        << QStringLiteral("pdflatex") << QStringLiteral("thesis.sr-Latn.tex")
        << QStringList{ QStringLiteral("Претварање писма у програму"),
                        QStringLiteral("Петар Петровић"),
                        QStringLiteral("1 Увод"),
                        QStringLiteral("Њежност, џунгла и ђак"),
                        QStringLiteral("zamena{lj}"),
                        QStringLiteral("одељак 2"),
                        QStringLiteral("Love is all you need.") }
        << QStringList{ QStringLiteral("Pretvaranje pisma u programu"),
                        QStringLiteral("Petar Petrović"), QStringLiteral("Nježnost, džungla i đak"),
                        QStringLiteral("odeljak 2") };
    QTest::newRow("XeLaTeX, polyglossia")
        << QStringLiteral("xelatex") << QStringLiteral("thesis-xetex.sr-Latn.tex")
        << QStringList{ QStringLiteral("Претварање писма"), QStringLiteral("Нови Сад"),
                        QStringLiteral("Његова џунгла"),
                        QStringLiteral("This paragraph stays in English."),
                        QStringLiteral("одељак 2") }
        << QStringList{ QStringLiteral("Pretvaranje pisma"), QStringLiteral("Njegova džungla"),
                        QStringLiteral("odeljak 2") };
}

// The converted thesis builds without errors, twice so that its references
// resolve, and its PDF reads in Cyrillic; converted back, it builds again
// and reads in Latin.
void TestSourceFormats::convertedThesisBuilds()
{
    QFETCH(QString, engine);
    QFETCH(QString, latin);
    QFETCH(QStringList, cyrillicWords);
    QFETCH(QStringList, latinWords);

    const QString program = findTool(engine.toLatin1().constData());
    const QString pdftotext = findTool("pdftotext");
    if (program.isEmpty() || pdftotext.isEmpty())
        QSKIP("the TeX engine or pdftotext is not installed");
    QTemporaryDir dir;
    const QByteArray cyrillic
        = convert(Format::Latex, Direction::LatinToCyrillic, fixture(latin)).out;
    // Made from the converted text and not from the fixture, so the second build tests the whole
    // way there and back.
    const QByteArray back = convert(Format::Latex, Direction::CyrillicToLatin, cyrillic).out;
    for (const auto &[source, words] :
         { std::pair{ cyrillic, cyrillicWords }, std::pair{ back, latinWords } }) {
        // Both rounds write the same file name into one directory, so the second starts with the
        // first one's auxiliary files. Its two runs bring them up to date.
        QFile file(dir.filePath(QStringLiteral("teza.tex")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(source);
        file.close();
        // nonstopmode keeps TeX from asking at the terminal, and -halt-on-error turns the first
        // error into a failing exit code, which runTool reports.
        const QStringList arguments{ QStringLiteral("-interaction=nonstopmode"),
                                     QStringLiteral("-halt-on-error"), QStringLiteral("teza.tex") };
        for (int run = 0; run < 2; ++run)
            QVERIFY(runTool(program, arguments, {}, nullptr, dir.path()));
        QFile log(dir.filePath(QStringLiteral("teza.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // LaTeX only warns about references it can't resolve and still exits with success, so the
        // log of the last run has to be searched for them.
        QVERIFY(!log.readAll().contains("undefined"));
        QByteArray text;
        // The dash makes pdftotext write to standard output instead of to a file.
        QVERIFY(runTool(pdftotext,
                        { dir.filePath(QStringLiteral("teza.pdf")), QStringLiteral("-") }, {},
                        &text));
        // Line breaks and runs of spaces become single spaces, so a phrase that was wrapped on the
        // page is still found.
        const QString read = QString::fromUtf8(text).simplified();
        for (const QString &word : words)
            QVERIFY2(read.contains(word), qPrintable(word + QStringLiteral(" in ") + read));
    }
}

// No widget is used here, so this main creates an application object without a GUI and the tests
// run without a display.
QTEST_GUILESS_MAIN(TestSourceFormats)

#include "tst_sourceformats.moc"
