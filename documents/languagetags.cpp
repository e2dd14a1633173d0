// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "languagetags.h"

#include <cstring>

namespace Documents {

namespace {

bool startsWithIgnoringCase(const QByteArray &text, const char *prefix)
{
    return text.toLower().startsWith(QByteArray(prefix));
}

bool isRegionSuffix(const QByteArray &rest)
{
    return rest.isEmpty() || rest.startsWith('-');
}

} // namespace

bool isSerbianTag(const QByteArray &tag)
{
    const QByteArray lower = tag.trimmed().toLower();
    return lower == "sr" || lower.startsWith("sr-") || lower.startsWith("sr_");
}

bool isLanguageAttribute(const char *name)
{
    return std::strcmp(name, "lang") == 0 || std::strcmp(name, "xml:lang") == 0;
}

QByteArray switchedLanguageTag(const QByteArray &tag, Direction direction)
{
    const char *from = direction == Direction::LatinToCyrillic ? "sr-latn" : "sr-cyrl";
    QByteArray to = direction == Direction::LatinToCyrillic ? "sr-Cyrl" : "sr-Latn";
    if (startsWithIgnoringCase(tag, from) && isRegionSuffix(tag.mid(7)))
        return to + tag.mid(7);
    if (direction == Direction::CyrillicToLatin && tag.toLower() == "sr")
        return to;
    return tag;
}

QByteArray switchedLocaleName(const QByteArray &locale, Direction direction)
{
    const bool isSerbian = locale == "sr" || (locale.startsWith("sr_") && !locale.contains('@'));
    if (direction == Direction::CyrillicToLatin)
        return isSerbian ? locale + "@latin" : locale;
    if (locale.endsWith("@latin") && (locale == "sr@latin" || locale.startsWith("sr_")))
        return locale.left(locale.size() - 6);
    return locale;
}

} // namespace Documents
