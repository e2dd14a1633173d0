// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LATEXCONVERTER_H
#define LATEXCONVERTER_H

#include "documentconverter.h"

namespace Documents {

// A LaTeX document read by TeX's own lexical rules (control words and
// symbols, groups, optional arguments, comments, math shifts, \verb) with
// the vocabulary of latexvocabulary.h: the body's text and the arguments a
// reader reads convert where they lie, every other byte is copied. Math,
// verbatim and pictures, comments, names and text in another language stay;
// babel's and polyglossia's Serbian switches script, and a pdfLaTeX
// document in T1 gains T2A, with a warning. An unbalanced brace or an
// unterminated environment, verbatim or math is an error. The document is
// held whole.
class LatexConverter : public DocumentConverter
{
public:
    explicit LatexConverter(Direction direction);

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

private:
    Direction direction;
    QByteArray document;
    bool failed = false;
};

} // namespace Documents

#endif // LATEXCONVERTER_H
