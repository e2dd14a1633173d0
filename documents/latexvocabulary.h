// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LATEXVOCABULARY_H
#define LATEXVOCABULARY_H

#include <QByteArray>

namespace Documents::LatexVocabulary {

// What LaTeX's commands and environments do with the text they take, as
// data: which arguments a reader reads and which are names (labels, keys,
// files, lengths, colours), which environments are kept whole, and which
// commands the scanner handles itself.

// A command's arguments, in the order they come, one letter each:
//   '*' an optional star;
//   'p', 'n' an optional [argument] of prose or of names;
//   'P', 'N' a mandatory argument of prose or of names;
//   'U' a mandatory URL or path, whose % and \ are no markup.
// A command's role says what more the scanner does with it.
enum class Role : unsigned char {
    Plain,
    Begin,
    End,
    Verbatim, // \verb|...|: its argument ends at the next delimiter
    Definition, // \def\name#1{body}: the name, parameters and body stay
    DocumentClass,
    Package, // \usepackage: babel's and fontenc's options switch
    SelectLanguage, // the text after it is in the language it names
    ForeignLanguage, // \foreignlanguage{language}{text}
    PolyglossiaLanguage, // \setdefaultlanguage[script=...]{serbian}
};

struct Command
{
    const char *name;
    const char *arguments;
    Role role;
};

enum class Content : unsigned char {
    Ordinary, // the body converts as the text around it does
    KeptWhole, // math, pictures: everything up to \end stays
    Verbatim, // not even read as TeX: everything up to \end stays
    OtherLanguage, // otherlanguage{language}: the body is in that language
};

struct Environment
{
    const char *name;
    const char *arguments;
    Content content;
};

// nullptr for a command or an environment that is not in the vocabulary.
const Command *findCommand(const QByteArray &name);
const Environment *findEnvironment(const QByteArray &name);

// Whether babel or polyglossia knows the name as a language's (english,
// serbian, serbianc...), and whether that language is Serbian.
bool isLanguageName(const QByteArray &name);
bool isSerbian(const QByteArray &language);

} // namespace Documents::LatexVocabulary

#endif // LATEXVOCABULARY_H
