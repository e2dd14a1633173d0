// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latexvocabulary.h"

#include <QHash>

namespace Documents::LatexVocabulary {

namespace {

// The commands of the LaTeX kernel and of the packages theses and papers
// load (amsmath, graphicx, hyperref, babel, polyglossia, biblatex, natbib,
// listings, minted, xcolor, beamer, booktabs, multirow, siunitx, glossaries,
// caption), with their arguments as the packages' manuals give them.
// Anything else converts the text of its mandatory arguments in the body,
// keeps its optional ones, and keeps all of them in the preamble.
constexpr Command commands[] = {
    { "begin", "", Role::Begin },
    { "end", "", Role::End },
    { "verb", "*", Role::Verbatim },
    { "lstinline", "n", Role::Verbatim },
    { "mintinline", "nN", Role::Verbatim },
    { "path", "", Role::Verbatim },
    { "def", "", Role::Definition },
    { "gdef", "", Role::Definition },
    { "edef", "", Role::Definition },
    { "xdef", "", Role::Definition },
    { "documentclass", "nN", Role::DocumentClass },
    { "usepackage", "nN", Role::Package },
    { "RequirePackage", "nN", Role::Package },
    { "selectlanguage", "N", Role::SelectLanguage },
    { "foreignlanguage", "nNP", Role::ForeignLanguage },
    { "setdefaultlanguage", "nN", Role::PolyglossiaLanguage },
    { "setmainlanguage", "nN", Role::PolyglossiaLanguage },
    { "setotherlanguage", "nN", Role::PolyglossiaLanguage },
    // Sectioning and titles: prose.
    { "part", "*pP", Role::Plain },
    { "chapter", "*pP", Role::Plain },
    { "section", "*pP", Role::Plain },
    { "subsection", "*pP", Role::Plain },
    { "subsubsection", "*pP", Role::Plain },
    { "paragraph", "*pP", Role::Plain },
    { "subparagraph", "*pP", Role::Plain },
    { "caption", "pP", Role::Plain },
    { "captionof", "*NpP", Role::Plain },
    { "subcaption", "pP", Role::Plain },
    { "footnote", "nP", Role::Plain },
    { "footnotetext", "nP", Role::Plain },
    { "footnotemark", "n", Role::Plain },
    { "title", "pP", Role::Plain },
    { "subtitle", "pP", Role::Plain },
    { "author", "pP", Role::Plain },
    { "date", "pP", Role::Plain },
    { "institute", "pP", Role::Plain },
    { "thanks", "P", Role::Plain },
    { "frametitle", "pP", Role::Plain },
    { "framesubtitle", "P", Role::Plain },
    { "item", "p", Role::Plain },
    { "emph", "P", Role::Plain },
    { "textbf", "P", Role::Plain },
    { "textit", "P", Role::Plain },
    { "textsl", "P", Role::Plain },
    { "textsc", "P", Role::Plain },
    { "textup", "P", Role::Plain },
    { "textmd", "P", Role::Plain },
    { "textrm", "P", Role::Plain },
    { "textsf", "P", Role::Plain },
    { "textnormal", "P", Role::Plain },
    { "textsuperscript", "P", Role::Plain },
    { "textsubscript", "P", Role::Plain },
    { "underline", "P", Role::Plain },
    { "uline", "P", Role::Plain },
    { "mbox", "P", Role::Plain },
    { "fbox", "P", Role::Plain },
    { "MakeUppercase", "P", Role::Plain },
    { "MakeLowercase", "P", Role::Plain },
    { "bibitem", "nN", Role::Plain },
    { "addcontentsline", "NNP", Role::Plain },
    { "markboth", "PP", Role::Plain },
    { "markright", "P", Role::Plain },
    { "newtheorem", "*NnPn", Role::Plain },
    { "multicolumn", "NNP", Role::Plain },
    { "multirow", "nNnNnP", Role::Plain },
    { "parbox", "nnnNP", Role::Plain },
    { "makebox", "nnP", Role::Plain },
    { "framebox", "nnP", Role::Plain },
    { "raisebox", "NnnP", Role::Plain },
    { "resizebox", "*NNP", Role::Plain },
    { "scalebox", "NnP", Role::Plain },
    { "rotatebox", "nNP", Role::Plain },
    { "hyperref", "nP", Role::Plain },
    { "hyperlink", "NP", Role::Plain },
    { "hypertarget", "NP", Role::Plain },
    { "href", "UP", Role::Plain },
    { "textcolor", "nNP", Role::Plain },
    { "colorbox", "nNP", Role::Plain },
    { "fcolorbox", "nNNP", Role::Plain },
    { "\\", "*n", Role::Plain },
    { "newline", "", Role::Plain },
    { "linebreak", "n", Role::Plain },
    { "pagebreak", "n", Role::Plain },
    { "nopagebreak", "n", Role::Plain },
    // Names: labels, keys, files, packages, lengths, colours, counters.
    { "label", "N", Role::Plain },
    { "ref", "*N", Role::Plain },
    { "eqref", "N", Role::Plain },
    { "pageref", "*N", Role::Plain },
    { "autoref", "*N", Role::Plain },
    { "nameref", "*N", Role::Plain },
    { "cref", "*N", Role::Plain },
    { "Cref", "*N", Role::Plain },
    { "vref", "*N", Role::Plain },
    { "cite", "*ppN", Role::Plain },
    { "citep", "*ppN", Role::Plain },
    { "citet", "*ppN", Role::Plain },
    { "citealp", "*ppN", Role::Plain },
    { "citealt", "*ppN", Role::Plain },
    { "citeauthor", "*ppN", Role::Plain },
    { "citeyear", "*ppN", Role::Plain },
    { "citetitle", "*ppN", Role::Plain },
    { "parencite", "*ppN", Role::Plain },
    { "textcite", "*ppN", Role::Plain },
    { "autocite", "*ppN", Role::Plain },
    { "footcite", "*ppN", Role::Plain },
    { "fullcite", "*ppN", Role::Plain },
    { "Cite", "*ppN", Role::Plain },
    { "Parencite", "*ppN", Role::Plain },
    { "Textcite", "*ppN", Role::Plain },
    { "nocite", "N", Role::Plain },
    { "input", "N", Role::Plain },
    { "include", "N", Role::Plain },
    { "includeonly", "N", Role::Plain },
    { "includegraphics", "*nnN", Role::Plain },
    { "graphicspath", "N", Role::Plain },
    { "lstinputlisting", "nN", Role::Plain },
    { "inputminted", "nNN", Role::Plain },
    { "lstset", "N", Role::Plain },
    { "url", "U", Role::Plain },
    { "nolinkurl", "U", Role::Plain },
    { "email", "U", Role::Plain },
    { "hypersetup", "N", Role::Plain },
    { "bibliography", "N", Role::Plain },
    { "bibliographystyle", "N", Role::Plain },
    { "addbibresource", "nN", Role::Plain },
    { "printbibliography", "n", Role::Plain },
    { "newcommand", "*NnnN", Role::Plain },
    { "renewcommand", "*NnnN", Role::Plain },
    { "providecommand", "*NnnN", Role::Plain },
    { "DeclareRobustCommand", "*NnnN", Role::Plain },
    { "newenvironment", "*NnnNN", Role::Plain },
    { "renewenvironment", "*NnnNN", Role::Plain },
    { "DeclareMathOperator", "*NN", Role::Plain },
    { "newlength", "N", Role::Plain },
    { "setlength", "NN", Role::Plain },
    { "addtolength", "NN", Role::Plain },
    { "settowidth", "NN", Role::Plain },
    { "newcounter", "Nn", Role::Plain },
    { "setcounter", "NN", Role::Plain },
    { "addtocounter", "NN", Role::Plain },
    { "stepcounter", "N", Role::Plain },
    { "value", "N", Role::Plain },
    { "hspace", "*N", Role::Plain },
    { "vspace", "*N", Role::Plain },
    { "rule", "nNN", Role::Plain },
    { "linespread", "N", Role::Plain },
    { "geometry", "N", Role::Plain },
    { "pagestyle", "N", Role::Plain },
    { "thispagestyle", "N", Role::Plain },
    { "pagenumbering", "N", Role::Plain },
    { "color", "nN", Role::Plain },
    { "pagecolor", "nN", Role::Plain },
    { "definecolor", "NNN", Role::Plain },
    { "colorlet", "NN", Role::Plain },
    { "usetheme", "nN", Role::Plain },
    { "usecolortheme", "nN", Role::Plain },
    { "usefonttheme", "nN", Role::Plain },
    { "setbeamertemplate", "NnN", Role::Plain },
    { "setmainfont", "nN", Role::Plain },
    { "setsansfont", "nN", Role::Plain },
    { "setmonofont", "nN", Role::Plain },
    { "newfontfamily", "NnN", Role::Plain },
    { "texttt", "N", Role::Plain },
    { "cline", "N", Role::Plain },
    { "cmidrule", "nN", Role::Plain },
    { "ensuremath", "N", Role::Plain },
    { "si", "nN", Role::Plain },
    { "SI", "nNnN", Role::Plain },
    { "num", "nN", Role::Plain },
    { "gls", "nN", Role::Plain },
    { "Gls", "nN", Role::Plain },
    { "glspl", "nN", Role::Plain },
    { "acrshort", "nN", Role::Plain },
    { "acrlong", "nN", Role::Plain },
    { "acrfull", "nN", Role::Plain },
    { "ac", "N", Role::Plain },
    { "newacronym", "nNNP", Role::Plain },
    { "newglossaryentry", "NN", Role::Plain },
    { "hyphenation", "N", Role::Plain },
};

// Environments whose arguments matter; any other takes an optional
// argument of names right after its \begin and converts its body.
constexpr Environment environments[] = {
    { "document", "", Content::Ordinary },
    { "verbatim", "", Content::Verbatim },
    { "verbatim*", "", Content::Verbatim },
    { "Verbatim", "", Content::Verbatim },
    { "BVerbatim", "", Content::Verbatim },
    { "lstlisting", "", Content::Verbatim },
    { "minted", "", Content::Verbatim },
    { "comment", "", Content::Verbatim },
    { "filecontents", "", Content::Verbatim },
    { "filecontents*", "", Content::Verbatim },
    { "equation", "", Content::KeptWhole },
    { "equation*", "", Content::KeptWhole },
    { "align", "", Content::KeptWhole },
    { "align*", "", Content::KeptWhole },
    { "alignat", "", Content::KeptWhole },
    { "alignat*", "", Content::KeptWhole },
    { "flalign", "", Content::KeptWhole },
    { "flalign*", "", Content::KeptWhole },
    { "gather", "", Content::KeptWhole },
    { "gather*", "", Content::KeptWhole },
    { "multline", "", Content::KeptWhole },
    { "multline*", "", Content::KeptWhole },
    { "eqnarray", "", Content::KeptWhole },
    { "eqnarray*", "", Content::KeptWhole },
    { "displaymath", "", Content::KeptWhole },
    { "math", "", Content::KeptWhole },
    { "split", "", Content::KeptWhole },
    { "tikzpicture", "", Content::KeptWhole },
    { "picture", "", Content::KeptWhole },
    { "otherlanguage", "nN", Content::OtherLanguage },
    { "otherlanguage*", "nN", Content::OtherLanguage },
    { "tabular", "nN", Content::Ordinary },
    { "tabular*", "NnN", Content::Ordinary },
    { "tabularx", "NnN", Content::Ordinary },
    { "longtable", "nN", Content::Ordinary },
    { "array", "nN", Content::Ordinary },
    { "minipage", "nnnN", Content::Ordinary },
    { "wrapfigure", "nNnN", Content::Ordinary },
    { "subfigure", "nN", Content::Ordinary },
    { "multicols", "NpN", Content::Ordinary },
    { "thebibliography", "N", Content::Ordinary },
    { "frame", "nPP", Content::Ordinary },
    { "block", "P", Content::Ordinary },
    { "alertblock", "P", Content::Ordinary },
    { "exampleblock", "P", Content::Ordinary },
    { "columns", "n", Content::Ordinary },
    { "column", "nN", Content::Ordinary },
};

// babel's and polyglossia's names of the languages a Serbian document
// quotes from, and Serbian's own.
constexpr const char *languages[] = {
    "serbian",    "serbianc",   "english",   "american",  "british",     "UKenglish",  "USenglish",
    "german",     "ngerman",    "austrian",  "naustrian", "swissgerman", "french",     "italian",
    "spanish",    "portuguese", "brazil",    "dutch",     "russian",     "ukrainian",  "belarusian",
    "macedonian", "bulgarian",  "croatian",  "slovene",   "slovenian",   "bosnian",    "czech",
    "slovak",     "polish",     "hungarian", "magyar",    "romanian",    "albanian",   "greek",
    "latin",      "turkish",    "swedish",   "norwegian", "norsk",       "danish",     "finnish",
    "icelandic",  "irish",      "welsh",     "estonian",  "latvian",     "lithuanian", "hebrew",
    "arabic",     "japanese",   "chinese",   "esperanto",
};

// Builds a hash from an entry's name to the entry's address, for both vocabulary tables. The array
// is taken by reference, so its length is deduced as count and a row added to a table is indexed
// without touching a number here. Entry can be any struct whose name member converts to a
// QByteArray. The index holds pointers into the array and owns nothing but its keys, so the array
// must outlive it; commands and environments have static storage and do.
template<typename Entry, std::size_t count>
QHash<QByteArray, const Entry *> indexByName(const Entry (&entries)[count])
{
    // The keys are byte strings rather than const char pointers: a hash keyed on pointers would
    // compare addresses, and a name cut out of a document would never match a literal in the
    // table.
    QHash<QByteArray, const Entry *> index;
    // The loop variable has to stay a reference. Taken by value, &entry would be the address of a
    // copy that dies at the end of each pass, and the whole index would dangle. A name listed
    // twice raises no error: insert replaces the earlier pointer, so the later row of the table
    // wins.
    for (const Entry &entry : entries)
        index.insert(QByteArray(entry.name), &entry);
    return index;
}

} // namespace

const Command *findCommand(const QByteArray &name)
{
    // Built on the first call and kept for the rest of the run, so later lookups cost one hash
    // probe instead of a walk through the table. C++ guarantees that this initialization happens
    // once even if several threads arrive together, and the index is const afterwards, so lookups
    // only read it.
    static const QHash<QByteArray, const Command *> index = indexByName(commands);
    // An unlisted name gives nullptr and adds nothing to the index. That is an ordinary outcome,
    // as a document may define commands of its own, so the caller must test the pointer before
    // reading arguments or role and fall back to the rule for unknown commands given above the
    // table.
    return index.value(name, nullptr);
}

// Looks an environment up by the exact text between the braces of \begin. Unlike a command's, its
// star belongs to the name: "tabular" takes "nN", while "tabular*" is a row of its own with "NnN",
// for the width that comes first. Stripping the star before the call would therefore read the
// wrong arguments. A starred form that has no row, such as "figure*", is simply not found.
const Environment *findEnvironment(const QByteArray &name)
{
    // A second index, separate from the one in findCommand, because the two kinds of name overlap:
    // "part" could be either, and "caption" as an environment must not pick up the command's
    // arguments.
    static const QHash<QByteArray, const Environment *> index = indexByName(environments);
    // nullptr here means the default treatment described above the table, not a malformed
    // document: "itemize", for example, has no row.
    return index.value(name, nullptr);
}

// Tells a language's name from other words by an exact, case-sensitive match: "UKenglish" is
// found, "ukenglish" is not. Nothing is trimmed or split, so an option list such as
// "english,serbian" has to be cut into single names, without spaces, before the call.
bool isLanguageName(const QByteArray &name)
{
    // A plain scan is enough for a list this short, and the order of the names has no effect on
    // the answer.
    for (const char *language : languages) {
        // QByteArray's operator== compares the bytes with the C string, not the two addresses, and
        // the whole name must match: "serbianc" does not stop at "serbian".
        if (name == language)
            return true;
    }
    // An empty name ends up here too, since no entry of the list is empty.
    return false;
}

// Answers for both Serbian names alike, so a caller that needs to know which of the two was
// written must look at the name itself. Related languages in the list, such as "croatian" and
// "bosnian", give false.
bool isSerbian(const QByteArray &language)
{
    // Both names also stand in languages, so whatever passes here passes isLanguageName as well. A
    // further Serbian name has to be added in both places to keep that true.
    return language == "serbian" || language == "serbianc";
}

} // namespace Documents::LatexVocabulary
