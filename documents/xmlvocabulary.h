// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef XMLVOCABULARY_H
#define XMLVOCABULARY_H

#include "documentconverter.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace Documents {

// What the elements of one kind of XML document (a Word part, an ODF part,
// an EPUB package, a help page, a translation file) do to the text in them,
// which attributes people read and which hold its language. Elements and
// attributes are named as written, prefix included (w:t, text:p): the
// producers of these formats write the prefixes that their standards use.
// A vocabulary with a namespace of its own (XHTML, SVG, Mallard) names its
// elements by their local names, whatever prefix they are written with.
class XmlVocabulary
{
public:
    // What becomes of the text directly in an element.
    enum class Text : quint8 {
        Inherit, // as in the element around it
        Convert, // a reader reads it
        Keep, // it stays as written: a name, a field code
        KeepWhole, // it and all in it stay as written: a field's shown value
        LanguageTag, // it is a language tag, which switches script
        // A page header or footer of a sheet: the text between its codes
        // (&P, &D, &"Arial,Bold", &12) converts, the codes stay.
        HeaderFooter,
        // A formula: it stays, and is handed to the converter's formula
        // check, which may warn of the text it compares.
        Formula,
    };
    struct Element
    {
        const char *name;
        Text text;
        // Whether a letter pair may not form across the element: a
        // paragraph's edge, a tab, a line break.
        bool separates;
    };
    // An attribute that holds a language tag, on the element named or, for
    // nullptr, on any element; or a locale name as gettext and Qt write
    // them (sr_RS@latin).
    struct TagAttribute
    {
        const char *element;
        const char *attribute;
        bool isLocaleName = false;
    };
    // A script subtag of its own, which switches where the language beside
    // it is Serbian (fo:language="sr" fo:script="Latn"), with the country
    // and the full tag that ODF writes beside them. A Serbian language with
    // no script is Cyrillic; going to Latin, the script and the full tag are
    // written beside it.
    struct ScriptAttribute
    {
        const char *language;
        const char *script;
        const char *country = nullptr;
        const char *fullTag = nullptr;
    };
    // The attribute that says where an element's text stands (a cell's
    // r="C7"), for the messages about it.
    struct PlaceAttribute
    {
        const char *element;
        const char *attribute;
    };
    // An attribute people read (title, alt), converted on the element named
    // or, for nullptr, on any; with a condition, only where the value of the
    // attribute named is one of the words listed (<meta name="description">).
    struct ReadAttribute
    {
        const char *element;
        const char *attribute;
        const char *conditionAttribute = nullptr;
        const char *conditionValues = nullptr;
    };
    // An attribute that keeps an element's text and attributes as written
    // with one value (translate="no") and converts them again, inside such
    // an element, with the other (translate="yes").
    struct KeepAttribute
    {
        const char *attribute;
        const char *keepValue;
        const char *convertValue;
    };
    // Whether an element's attributes keep its content, convert it again or
    // leave it as the element around it.
    enum class Protection : quint8 { Inherit, Keep, Convert };
    struct AttributeChange
    {
        QByteArray name;
        QByteArray value;
        // For an attribute that is added: the one it follows.
        QByteArray insertedAfter;
    };
    using AttributeValues = QVector<AttributeChange>;

    XmlVocabulary(Text rootText, bool joinsRuns, std::initializer_list<Element> elements,
                  std::initializer_list<TagAttribute> tagAttributes,
                  std::initializer_list<ScriptAttribute> scriptAttributes = {},
                  PlaceAttribute placeAttribute = { nullptr, nullptr });

    // Any XML: all text converts, except in an element whose lang or
    // xml:lang names another language; lang and xml:lang switch script.
    static const XmlVocabulary &plain();

    // The rest of a table, for a document's vocabulary.
    XmlVocabulary &&inNamespace(const char *namespaceUri) &&;
    XmlVocabulary &&readingAttributes(std::initializer_list<ReadAttribute> attributes) &&;
    XmlVocabulary &&keepingBy(std::initializer_list<KeepAttribute> attributes) &&;
    // Text with backslash escapes (\n, \', \u0438), which stay.
    XmlVocabulary &&withEscapes() &&;

    Text rootText() const { return root; }
    const QByteArray &namespaceUri() const { return ownNamespace; }
    bool hasEscapes() const { return escapes; }
    // Whether the text between two separating elements converts as one,
    // so that a pair cut by a change of formatting (l in one run, j in the
    // next) still forms.
    bool joinsRuns() const { return joins; }
    const PlaceAttribute &placeAttribute() const { return place; }
    // The element named, or nullptr for one that only inherits.
    const Element *find(const char *name) const;
    // Whether the attributes give the element's text another language.
    bool namesOtherLanguage(const char *element, const char **attributes) const;
    bool holdsLanguage(const char *element, const char *attribute) const;
    Protection protectionBy(const char **attributes) const;
    // Whether people read the attribute, on an element with these attributes.
    bool readsAttribute(const char *element, const char *attribute, const char **attributes) const;
    bool readsAnyAttribute(const char *element, const char **attributes) const;
    // The attributes of a start tag whose values switch script, with their
    // new values, and those that are added.
    AttributeValues switchedLanguages(const char *element, const char **attributes,
                                      Direction direction) const;

private:
    const TagAttribute *findTag(const char *element, const char *attribute) const;
    void switchScript(const ScriptAttribute &group, const char **attributes, Direction direction,
                      AttributeValues &values) const;

    Text root;
    bool joins;
    bool escapes = false;
    QByteArray ownNamespace;
    QHash<QByteArray, Element> elements;
    QVector<TagAttribute> tagAttributes;
    QVector<ScriptAttribute> scriptAttributes;
    PlaceAttribute place;
    QVector<ReadAttribute> readAttributes;
    QVector<KeepAttribute> keepAttributes;
};

} // namespace Documents

#endif // XMLVOCABULARY_H
