// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagetags.h"

#include "asciicharacters.h"

#include <algorithm>
#include <cstring>

namespace Documents {

namespace {

// Only `text` is lowered, so `prefix` must already be in lower case.
bool startsWithIgnoringCase(const QByteArray &text, const char *prefix)
{
    return text.toLower().startsWith(QByteArray(prefix));
}

// Stops a longer subtag from passing for a script: sr-Latn-RS leaves -RS and matches, sr-Latnx
// leaves x and does not.
bool isRegionSuffix(const QByteArray &rest)
{
    return rest.isEmpty() || rest.startsWith('-');
}

// A region subtag, and what may follow it: RS, ME-variant, 419.
bool isRegion(const QByteArray &rest)
{
    const int length = rest.indexOf('-') < 0 ? rest.size() : rest.indexOf('-');
    const auto isAll = [&](bool (*accepts)(char32_t)) {
        return std::all_of(rest.constData(), rest.constData() + length, accepts);
    };
    // A four-letter script is no region, so sr-Latn going to Latin comes back as it is instead of
    // gaining a second Latn.
    return (length == 2 && isAll(isAsciiLetter)) || (length == 3 && isAll(isAsciiDigit));
}

} // namespace

// Called for every language attribute of a long document: no copy.
bool isSerbianTag(const QByteArray &tag)
{
    const char *at = tag.constData();
    const char *const end = at + tag.size();
    while (at != end && isAsciiSpace(*at))
        ++at;
    // Setting bit 0x20 lowers an ASCII letter, so SR and Sr match too; the length test comes first
    // because two bytes are read.
    if (end - at < 2 || (at[0] | 0x20) != 's' || (at[1] | 0x20) != 'r')
        return false;
    at += 2;
    // Anything may follow the separator, while srp, which has none, fails at the last test.
    if (at != end && (*at == '-' || *at == '_'))
        return true;
    while (at != end && isAsciiSpace(*at))
        ++at;
    return at == end;
}

QByteArray switchedLanguageTag(const QByteArray &tag, Direction direction)
{
    const char *from = direction == Direction::LatinToCyrillic ? "sr-latn" : "sr-cyrl";
    QByteArray to = direction == Direction::LatinToCyrillic ? "sr-Cyrl" : "sr-Latn";
    // Both values of `from` are seven bytes long, so mid(7) is what follows the script: sr-Latn-RS
    // gives sr-Cyrl and -RS.
    if (startsWithIgnoringCase(tag, from) && isRegionSuffix(tag.mid(7)))
        return to + tag.mid(7);
    if (direction == Direction::CyrillicToLatin && tag.toLower() == "sr")
        return to;
    // The region is tested without its hyphen and appended with it: sr-RS gives sr-Latn and -RS.
    if (direction == Direction::CyrillicToLatin && startsWithIgnoringCase(tag, "sr-")
        && isRegion(tag.mid(3)))
        return to + tag.mid(2);
    return tag;
}

QByteArray switchedLocaleName(const QByteArray &locale, Direction direction)
{
    const int at = locale.indexOf('@');
    QByteArray language = at < 0 ? locale : locale.left(at);
    // Names are compared with their case as written, unlike the language tags above.
    if (language != "sr" && !language.startsWith("sr_"))
        return locale;
    const QByteArray modifier = at < 0 ? QByteArray() : locale.mid(at);
    if (direction == Direction::CyrillicToLatin) {
        if (modifier.isEmpty())
            return locale + "@latin";
        return modifier == "@ijekavian" ? locale + "latin" : locale;
    }
    if (modifier == "@latin")
        return language;
    // Cuts the five bytes of latin: sr@ijekavianlatin, 17 bytes, leaves the 12 of sr@ijekavian.
    return modifier == "@ijekavianlatin" ? locale.left(locale.size() - 5) : locale;
}

} // namespace Documents
