// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmlvocabulary.h"

#include "languagetags.h"

#include <cstring>

namespace Documents {

namespace {

const char *valueOf(const char **attributes, const char *name)
{
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (std::strcmp(attributes[i], name) == 0)
            return attributes[i + 1];
    }
    return nullptr;
}

QByteArray switchedScript(const QByteArray &script, Direction direction)
{
    const char *from = direction == Direction::LatinToCyrillic ? "latn" : "cyrl";
    if (script.toLower() != from)
        return script;
    return direction == Direction::LatinToCyrillic ? "Cyrl" : "Latn";
}

} // namespace

XmlVocabulary::XmlVocabulary(Text rootText, bool joinsRuns,
                             std::initializer_list<Element> elementList,
                             std::initializer_list<TagAttribute> tags,
                             std::initializer_list<ScriptAttribute> scripts,
                             PlaceAttribute placeAttribute)
    : root(rootText)
    , joins(joinsRuns)
    , tagAttributes(tags)
    , scriptAttributes(scripts)
    , place(placeAttribute)
{
    for (const Element &element : elementList)
        elements.insert(QByteArray(element.name), element);
}

const XmlVocabulary &XmlVocabulary::plain()
{
    static const XmlVocabulary vocabulary(Text::Convert, false, {},
                                          { { nullptr, "lang" }, { nullptr, "xml:lang" } });
    return vocabulary;
}

const XmlVocabulary::Element *XmlVocabulary::find(const char *name) const
{
    // Raw data: a look-up costs no copy of the name.
    const auto it = elements.constFind(QByteArray::fromRawData(name, int(std::strlen(name))));
    return it == elements.constEnd() ? nullptr : &it.value();
}

bool XmlVocabulary::holdsTag(const char *element, const char *attribute) const
{
    for (const TagAttribute &tag : tagAttributes) {
        if ((tag.element == nullptr || std::strcmp(tag.element, element) == 0)
            && std::strcmp(tag.attribute, attribute) == 0)
            return true;
    }
    return false;
}

bool XmlVocabulary::namesOtherLanguage(const char *element, const char **attributes) const
{
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (holdsTag(element, attributes[i])
            && !isSerbianTag(
                QByteArray::fromRawData(attributes[i + 1], int(std::strlen(attributes[i + 1])))))
            return true;
    }
    return false;
}

XmlVocabulary::AttributeValues XmlVocabulary::switchedLanguages(const char *element,
                                                                const char **attributes,
                                                                Direction direction) const
{
    AttributeValues values;
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (!holdsTag(element, attributes[i]))
            continue;
        const QByteArray tag(attributes[i + 1]);
        const QByteArray switched = switchedLanguageTag(tag, direction);
        if (switched != tag)
            values.append({ QByteArray(attributes[i]), switched });
    }
    for (const ScriptAttribute &pair : scriptAttributes) {
        const char *language = valueOf(attributes, pair.language);
        const char *script = valueOf(attributes, pair.script);
        if (language == nullptr || script == nullptr || !isSerbianTag(QByteArray(language)))
            continue;
        const QByteArray switched = switchedScript(QByteArray(script), direction);
        if (switched != script)
            values.append({ QByteArray(pair.script), switched });
    }
    return values;
}

} // namespace Documents
