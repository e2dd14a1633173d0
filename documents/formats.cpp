// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats.h"

#include "htmlconverter.h"
#include "plaintextconverter.h"
#include "poconverter.h"
#include "subtitleconverters.h"
#include "textconverter.h"
#include "xmlconverter.h"

#include <QFileInfo>

namespace Documents {

namespace {

struct FormatName
{
    const char *name;
    Format format;
};

constexpr FormatName names[] = {
    { "text", Format::Text }, { "po", Format::Po },   { "html", Format::Html },
    { "xml", Format::Xml },   { "srt", Format::Srt }, { "vtt", Format::Vtt },
};

struct Extension
{
    const char *suffix;
    Format format;
};

constexpr Extension extensions[] = {
    { "po", Format::Po },    { "pot", Format::Po },    { "html", Format::Html },
    { "htm", Format::Html }, { "xhtml", Format::Xml }, { "xml", Format::Xml },
    { "svg", Format::Xml },  { "srt", Format::Srt },   { "vtt", Format::Vtt },
};

} // namespace

QStringList formatNames()
{
    QStringList list;
    for (const FormatName &entry : names)
        list << QString::fromLatin1(entry.name);
    return list;
}

std::optional<Format> formatNamed(const QString &name)
{
    for (const FormatName &entry : names) {
        if (name == QLatin1String(entry.name))
            return entry.format;
    }
    return std::nullopt;
}

Format formatOfFile(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const Extension &entry : extensions) {
        if (suffix == QLatin1String(entry.suffix))
            return entry.format;
    }
    return Format::Text;
}

bool canFail(Format format)
{
    return format == Format::Po || format == Format::Xml;
}

std::unique_ptr<DocumentConverter> createConverter(Format format, Direction direction,
                                                   bool keepsLatin)
{
    switch (format) {
    case Format::Text:
        if (!keepsLatin)
            return std::make_unique<PlainTextConverter>(direction);
        return std::make_unique<TextConverter>(TextConverter::Options{ direction, false, false });
    case Format::Po:
        return std::make_unique<PoConverter>(direction);
    case Format::Html:
        return std::make_unique<HtmlConverter>(direction);
    case Format::Xml:
        return std::make_unique<XmlConverter>(direction);
    case Format::Srt:
        return std::make_unique<SrtConverter>(direction);
    case Format::Vtt:
        return std::make_unique<VttConverter>(direction);
    }
    return nullptr;
}

} // namespace Documents
