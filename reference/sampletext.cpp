// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sampletext.h"

namespace Reference {

// Builds a text by appending whole copies of one fixed paragraph while they still fit, then the
// start of one more copy to fill what is left.
QString serbianLatinText(int length)
{
    const QString paragraph = QStringLiteral(
        "Ljubičasta šljiva u džepu, njen đak i čaša ćudljive žute džezve. Njegoš je pisao "
        "o ljudima koji žele da žive slobodno; Đorđe i Ljiljana Džaković čuvaju njivu "
        "pored Drine, gde se čuje šum vode i cvrkut ptica.\n"
        "Naš čika Živojin ćuti, ali njegove oči govore: „Ljubav je jača od straha, a znanje "
        "od sile!“ U Čačku, Šapcu i Nišu deca uče ćirilicu i latinicu – oba pisma su naša.\n"
        "Džemper od meke vune, šešir, čizme i šal čekaju zimu. Ćevapi sa lukom? Naravno, "
        "i čaj od nane, 2 šolje.\n");

    QString text;
    text.reserve(length);
    while (text.size() + paragraph.size() <= length)
        text += paragraph;
    // After the loop the remainder is shorter than a paragraph and may be zero; the cut can fall
    // inside a pair such as lj.
    text += paragraph.leftRef(length - text.size());
    return text;
}

} // namespace Reference
