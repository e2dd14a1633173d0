// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "officeopenxml.h"

namespace Documents {

namespace {

using Text = XmlVocabulary::Text;

} // namespace

const XmlVocabulary &coreProperties()
{
    // xml:lang is given with no element name, so it is not tied to one element as the lang of
    // a:rPr is below.
    static const XmlVocabulary vocabulary(Text::Keep, false,
                                          {
                                              { "dc:title", Text::Convert, true },
                                              { "dc:subject", Text::Convert, true },
                                              { "dc:description", Text::Convert, true },
                                              { "cp:keywords", Text::Convert, true },
                                              { "dc:language", Text::LanguageTag, true },
                                          },
                                          { { nullptr, "xml:lang" } });
    return vocabulary;
}

// Only a:t converts; a:p merely inherits Keep, so white space and other content between the runs
// stays as it is.
const XmlVocabulary &drawingText()
{
    // The false on a:t lets neighbouring runs join, where a:p and a:br part the text: a word split
    // into "kon" and "j" is read as "konj", and its nj can become one letter. A field holds an a:t
    // of its own, which would convert under a plain Keep, hence KeepWhole.
    static const XmlVocabulary vocabulary(Text::Keep, true,
                                          {
                                              { "a:p", Text::Inherit, true },
                                              { "a:t", Text::Convert, false },
                                              { "a:br", Text::Inherit, true },
                                              { "a:fld", Text::KeepWhole, true },
                                          },
                                          {
                                              { "a:rPr", "lang" },
                                              { "a:rPr", "altLang" },
                                              { "a:endParaRPr", "lang" },
                                              { "a:endParaRPr", "altLang" },
                                              { "a:defRPr", "lang" },
                                              { "a:defRPr", "altLang" },
                                          });
    return vocabulary;
}

// The a: entries repeat those of drawingText(), so a change to how runs, breaks or fields are read
// belongs in both.
const XmlVocabulary &chartText()
{
    // c:pt inherits because it occurs in text and number caches alike: under c:strCache or
    // c:strLit its value converts, under c:numCache, which is not listed, it stays. Its true keeps
    // neighbouring points apart, so that a category ending in n and the next starting with j do
    // not form a pair. The cell reference in c:f lies outside the cache and so stays. c:lang holds
    // the language of the chart as a whole in its val attribute.
    static const XmlVocabulary vocabulary(Text::Keep, true,
                                          {
                                              { "a:p", Text::Inherit, true },
                                              { "a:t", Text::Convert, false },
                                              { "a:br", Text::Inherit, true },
                                              { "a:fld", Text::KeepWhole, true },
                                              { "c:strCache", Text::Convert, true },
                                              { "c:strLit", Text::Convert, true },
                                              { "c:pt", Text::Inherit, true },
                                              { "c:ptCount", Text::Inherit, true },
                                          },
                                          {
                                              { "a:rPr", "lang" },
                                              { "a:rPr", "altLang" },
                                              { "a:endParaRPr", "lang" },
                                              { "a:endParaRPr", "altLang" },
                                              { "a:defRPr", "lang" },
                                              { "a:defRPr", "altLang" },
                                              { "c:lang", "val" },
                                          });
    return vocabulary;
}

} // namespace Documents
