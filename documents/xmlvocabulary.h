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
// an EPUB package) do to the text in them, and which attributes hold its
// language. Elements and attributes are named as written, prefix included
// (w:t, text:p): the producers of these formats write the prefixes that
// their standards use.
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
    // nullptr, on any element.
    struct TagAttribute
    {
        const char *element;
        const char *attribute;
    };
    // A script subtag of its own, which switches where the language beside
    // it is Serbian (fo:language="sr" fo:script="Latn").
    struct ScriptAttribute
    {
        const char *language;
        const char *script;
    };
    // The attribute that says where an element's text stands (a cell's
    // r="C7"), for the messages about it.
    struct PlaceAttribute
    {
        const char *element;
        const char *attribute;
    };
    using AttributeValues = QVector<std::pair<QByteArray, QByteArray>>;

    XmlVocabulary(Text rootText, bool joinsRuns, std::initializer_list<Element> elements,
                  std::initializer_list<TagAttribute> tagAttributes,
                  std::initializer_list<ScriptAttribute> scriptAttributes = {},
                  PlaceAttribute placeAttribute = { nullptr, nullptr });

    // Any XML: all text converts, except in an element whose lang or
    // xml:lang names another language; lang and xml:lang switch script.
    static const XmlVocabulary &plain();

    Text rootText() const { return root; }
    // Whether the text between two separating elements converts as one,
    // so that a pair cut by a change of formatting (l in one run, j in the
    // next) still forms.
    bool joinsRuns() const { return joins; }
    const PlaceAttribute &placeAttribute() const { return place; }
    // The element named, or nullptr for one that only inherits.
    const Element *find(const char *name) const;
    // Whether the attributes give the element's text another language.
    bool namesOtherLanguage(const char *element, const char **attributes) const;
    // The attributes of a start tag whose values switch script, with their
    // new values.
    AttributeValues switchedLanguages(const char *element, const char **attributes,
                                      Direction direction) const;

private:
    bool holdsTag(const char *element, const char *attribute) const;

    Text root;
    bool joins;
    QHash<QByteArray, Element> elements;
    QVector<TagAttribute> tagAttributes;
    QVector<ScriptAttribute> scriptAttributes;
    PlaceAttribute place;
};

} // namespace Documents

#endif // XMLVOCABULARY_H
