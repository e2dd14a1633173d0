// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xmlvocabulary.h"

#include "languagetags.h"

#include <cstring>

namespace Documents {

namespace {

// Walks a flat list that alternates names and values and ends in a null name, hence the step of
// two. The match is exact, prefix and case included. The result points into the caller's list, and
// nullptr means the attribute is absent, which callers keep apart from an empty value.
const char *valueOf(const char **attributes, const char *name)
{
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (std::strcmp(attributes[i], name) == 0)
            return attributes[i + 1];
    }
    return nullptr;
}

// Compares in small letters but returns a script it does not switch exactly as written, so a
// caller can tell by comparing whether anything changed. Going to Cyrillic, "LATN" becomes "Cyrl",
// while "Cyrl" comes back as it is.
QByteArray switchedScript(const QByteArray &script, Direction direction)
{
    const char *from = direction == Direction::LatinToCyrillic ? "latn" : "cyrl";
    if (script.toLower() != from)
        return script;
    return direction == Direction::LatinToCyrillic ? "Cyrl" : "Latn";
}

QByteArray rawBytes(const char *text)
{
    // The array only borrows the characters, so it must not outlive `text`.
    return QByteArray::fromRawData(text, int(std::strlen(text)));
}

// Whether the value, trimmed and in small letters, is one of the words.
bool isOneOf(const char *value, const char *words)
{
    // Only the value is put in small letters, so the words in a table must already be so: " Yes "
    // matches "yes" but would not match "Yes".
    const QByteArray wanted = QByteArray(value).trimmed().toLower();
    for (const QByteArray &word : rawBytes(words).split(' ')) {
        if (word == wanted)
            return true;
    }
    return false;
}

bool hasLatinScript(const QByteArray &tag)
{
    return tag.toLower().contains("-latn");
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
    // A name listed twice keeps its last entry. The key is a copy, but the stored element still
    // holds the table's own `name` pointer, which must stay valid as long as the vocabulary.
    for (const Element &element : elementList)
        elements.insert(QByteArray(element.name), element);
}

const XmlVocabulary &XmlVocabulary::plain()
{
    // Built once, at the first call. With no elements, find() returns nullptr for every name, so
    // the root's Convert is what they inherit.
    static const XmlVocabulary vocabulary(Text::Convert, false, {},
                                          { { nullptr, "lang" }, { nullptr, "xml:lang" } });
    return vocabulary;
}

XmlVocabulary &&XmlVocabulary::inNamespace(const char *namespaceUri) &&
{
    ownNamespace = namespaceUri;
    // This is the same object and not a new one, so a chain that starts from a temporary must be
    // moved into a lasting vocabulary before the statement ends.
    return std::move(*this);
}

XmlVocabulary &&XmlVocabulary::readingAttributes(std::initializer_list<ReadAttribute> attributes) &&
{
    // Replaces the list, so a second call drops what the first one set.
    readAttributes = attributes;
    return std::move(*this);
}

XmlVocabulary &&XmlVocabulary::keepingBy(std::initializer_list<KeepAttribute> attributes) &&
{
    keepAttributes = attributes;
    return std::move(*this);
}

XmlVocabulary &&XmlVocabulary::withEscapes() &&
{
    escapes = true;
    return std::move(*this);
}

const XmlVocabulary::Element *XmlVocabulary::find(const char *name) const
{
    if (elements.isEmpty())
        return nullptr;
    // Raw data: a look-up costs no copy of the name.
    const auto it = elements.constFind(rawBytes(name));
    // Points into the hash, so it is valid only while the vocabulary lives and its elements are
    // unchanged.
    return it == elements.constEnd() ? nullptr : &it.value();
}

const XmlVocabulary::TagAttribute *XmlVocabulary::findTag(const char *element,
                                                          const char *attribute) const
{
    // The first match wins: where one attribute is a locale name on a certain element only, that
    // entry must stand before the one for any element.
    for (const TagAttribute &tag : tagAttributes) {
        if ((tag.element == nullptr || std::strcmp(tag.element, element) == 0)
            && std::strcmp(tag.attribute, attribute) == 0)
            return &tag;
    }
    return nullptr;
}

bool XmlVocabulary::holdsLanguage(const char *element, const char *attribute) const
{
    return findTag(element, attribute) != nullptr;
}

bool XmlVocabulary::namesOtherLanguage(const char *element, const char **attributes) const
{
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        // One tag that is not Serbian is enough, even beside a Serbian one. Only the tag
        // attributes are looked at, not the script groups.
        if (holdsLanguage(element, attributes[i]) && !isSerbianTag(rawBytes(attributes[i + 1])))
            return true;
    }
    return false;
}

XmlVocabulary::Protection XmlVocabulary::protectionBy(const char **attributes) const
{
    // Keep wins whatever the order of the table: it overwrites an earlier Convert, and Convert is
    // taken only while nothing has been decided. An attribute with some other value leaves the
    // result alone.
    Protection protection = Protection::Inherit;
    for (const KeepAttribute &keep : keepAttributes) {
        const char *value = valueOf(attributes, keep.attribute);
        if (value == nullptr)
            continue;
        if (isOneOf(value, keep.keepValue))
            protection = Protection::Keep;
        else if (keep.convertValue != nullptr && isOneOf(value, keep.convertValue)
                 && protection == Protection::Inherit)
            protection = Protection::Convert;
    }
    return protection;
}

bool XmlVocabulary::readsAttribute(const char *element, const char *attribute,
                                   const char **attributes) const
{
    for (const ReadAttribute &read : readAttributes) {
        if ((read.element != nullptr && std::strcmp(read.element, element) != 0)
            || std::strcmp(read.attribute, attribute) != 0)
            continue;
        if (read.conditionAttribute == nullptr)
            return true;
        const char *condition = valueOf(attributes, read.conditionAttribute);
        // A condition that fails does not end the search, since a later entry may name the same
        // attribute with another condition or none.
        if (condition != nullptr && isOneOf(condition, read.conditionValues))
            return true;
    }
    return false;
}

bool XmlVocabulary::readsAnyAttribute(const char *element, const char **attributes) const
{
    if (readAttributes.isEmpty())
        return false;
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (readsAttribute(element, attributes[i], attributes))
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
        const TagAttribute *holder = findTag(element, attributes[i]);
        if (holder == nullptr)
            continue;
        const QByteArray tag(attributes[i + 1]);
        const QByteArray switched = holder->isLocaleName ? switchedLocaleName(tag, direction)
                                                         : switchedLanguageTag(tag, direction);
        // Only real changes are listed. The empty third field marks a value replaced in place, as
        // opposed to an attribute that is added.
        if (switched != tag)
            values.append({ QByteArray(attributes[i]), switched, {} });
    }
    for (const ScriptAttribute &group : scriptAttributes)
        switchScript(group, attributes, direction, values);
    return values;
}

// ODF writes a Serbian language in up to four attributes. Going to Latin,
// a Serbian language with no script is Cyrillic, as LibreOffice writes it,
// and gets the script and the full tag that LibreOffice writes for Latin.
void XmlVocabulary::switchScript(const ScriptAttribute &group, const char **attributes,
                                 Direction direction, AttributeValues &values) const
{
    const char *language = valueOf(attributes, group.language);
    // Without a Serbian language beside it, the whole group stays as written, its script and full
    // tag included.
    if (language == nullptr || !isSerbianTag(QByteArray(language)))
        return;
    const char *script = valueOf(attributes, group.script);
    const char *country = group.country == nullptr ? nullptr : valueOf(attributes, group.country);
    const char *fullTag = group.fullTag == nullptr ? nullptr : valueOf(attributes, group.fullTag);
    if (script != nullptr) {
        const QByteArray switched = switchedScript(QByteArray(script), direction);
        if (switched != script)
            values.append({ QByteArray(group.script), switched, {} });
    }
    if (fullTag != nullptr) {
        const QByteArray switched = switchedLanguageTag(QByteArray(fullTag), direction);
        if (switched != fullTag)
            values.append({ QByteArray(group.fullTag), switched, {} });
    }
    // The script decides where there is one, and the full tag only where there is none. With
    // neither, the text counts as Cyrillic; with no script but "sr-Latn-RS" as the full tag, it
    // does not, and nothing is added below.
    const bool isCyrillic = script != nullptr ? QByteArray(script).toLower() == "cyrl"
                                              : fullTag == nullptr || !hasLatinScript(fullTag);
    // Going to Cyrillic only switches values that are already there.
    if (direction != Direction::CyrillicToLatin || !isCyrillic)
        return;
    // Both additions name the same anchor, an attribute known to be in this start tag: the country
    // if present, otherwise the language.
    const QByteArray anchor(country != nullptr ? group.country : group.language);
    if (script == nullptr)
        values.append({ QByteArray(group.script), "Latn", anchor });
    if (group.fullTag != nullptr && fullTag == nullptr) {
        // Country "RS" gives "sr-Latn-RS". An absent or empty country gives "sr-Latn", as the
        // check keeps a hyphen from being left at the end.
        QByteArray tag = "sr-Latn";
        if (country != nullptr && *country != 0)
            tag += '-' + QByteArray(country);
        values.append({ QByteArray(group.fullTag), tag, anchor });
    }
}

} // namespace Documents
