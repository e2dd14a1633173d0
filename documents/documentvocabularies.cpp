// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentvocabularies.h"

#include <cstring>

namespace Documents {

// Holds the tables that say which text of a known XML format is converted and which is kept, and
// picks a table from a document's root element. A format's function builds its table on the first
// call and returns that same object afterwards. vocabularyOfRoot walks rootNames, then tries the
// DOCTYPE's public identifier, then falls back to the plain table; embeddedVocabulary answers for
// XHTML and SVG elements met inside another document. The header has to be included here: its
// extern declaration gives this constant external linkage, which const alone would take away.
const char itsNamespace[] = "http://www.w3.org/2005/11/its";

namespace {

using Text = XmlVocabulary::Text;

// The two namespaces that are needed in three places: in their own table, in rootNames and in
// embeddedVocabulary. One constant for each keeps the three in step.
constexpr char svgNamespace[] = "http://www.w3.org/2000/svg";
constexpr char xhtmlNamespace[] = "http://www.w3.org/1999/xhtml";

// Style sheets, scripts and what a computer prints or is given stay; the
// attributes that a browser shows or reads aloud convert, and a page's
// description where search results and shared links show it.
const XmlVocabulary &xhtml()
{
    // Text converts by default here, so the list names the exceptions. An attribute entry with
    // nullptr for its element is not tied to one element, while the last three tie the attribute
    // to a second one: the content of a meta is text when its name is "description", but not when
    // its name is "viewport", which is not in the space-separated list. In the same way the value
    // of an input counts for a button's caption and not for a text field, where it is data.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Convert, false,
                        {
                            { "style", Text::Keep, true },
                            { "script", Text::Keep, true },
                            { "code", Text::Keep, true },
                            { "kbd", Text::Keep, true },
                            { "samp", Text::Keep, true },
                            { "var", Text::Keep, true },
                        },
                        { { nullptr, "lang" }, { nullptr, "xml:lang" } })
              .inNamespace(xhtmlNamespace)
              .readingAttributes({
                  { nullptr, "title" },
                  { nullptr, "alt" },
                  { nullptr, "placeholder" },
                  { nullptr, "aria-label" },
                  { nullptr, "label" },
                  { "meta", "content", "name",
                    "description keywords og:title og:description twitter:title "
                    "twitter:description" },
                  { "meta", "content", "property",
                    "og:title og:description twitter:title twitter:description" },
                  { "input", "value", "type", "submit button reset" },
              })
              .keepingBy({ { "translate", "no", "yes" } });
    return vocabulary;
}

// A drawing's words are in its text elements, its title and description;
// all else is drawing, style or script.
const XmlVocabulary &svg()
{
    // The reverse of the XHTML table: the default is Keep, so words in an element without an entry
    // stay as they are, and an element that holds words to convert needs a line here. The entries
    // for style, script and metadata say Keep in their own right, so that they hold wherever such
    // an element stands.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Keep, false,
                        {
                            { "text", Text::Convert, true },
                            { "tspan", Text::Convert, true },
                            { "textPath", Text::Convert, true },
                            { "title", Text::Convert, true },
                            { "desc", Text::Convert, true },
                            { "style", Text::Keep, true },
                            { "script", Text::Keep, true },
                            { "metadata", Text::Keep, true },
                        },
                        { { nullptr, "lang" }, { nullptr, "xml:lang" } })
              .inNamespace(svgNamespace)
              .readingAttributes({ { nullptr, "aria-label" } });
    return vocabulary;
}

// GNOME's help pages: what the user types, what the computer shows and the
// names of files and keys stay.
const XmlVocabulary &mallard()
{
    // Prose converts by default. The namespace below is spelt out again in rootNames, and the two
    // must stay the same text: the one there selects this table, the one here belongs to the table
    // itself.
    static const XmlVocabulary vocabulary = XmlVocabulary(Text::Convert, false,
                                                          {
                                                              { "code", Text::Keep, true },
                                                              { "cmd", Text::Keep, true },
                                                              { "sys", Text::Keep, true },
                                                              { "file", Text::Keep, true },
                                                              { "screen", Text::Keep, true },
                                                              { "input", Text::Keep, true },
                                                              { "output", Text::Keep, true },
                                                              { "key", Text::Keep, true },
                                                              { "keyseq", Text::Keep, true },
                                                          },
                                                          { { nullptr, "xml:lang" } })
                                                .inNamespace("http://projectmallard.org/1.0/");
    return vocabulary;
}

// DocBook 4 and 5 alike: the elements that name what a computer reads or
// prints stay.
const XmlVocabulary &docBook()
{
    // One table serves both generations because rootNames leads to it in two ways: by the
    // namespace for DocBook 5, and by the names of common roots, which stand in no namespace, for
    // DocBook 4. A new element to be kept therefore needs one line here and none elsewhere. Both
    // lang and xml:lang are listed since the generations differ in which one they use.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Convert, false,
                        {
                            { "command", Text::Keep, true },
                            { "filename", Text::Keep, true },
                            { "literal", Text::Keep, true },
                            { "code", Text::Keep, true },
                            { "programlisting", Text::Keep, true },
                            { "screen", Text::Keep, true },
                            { "userinput", Text::Keep, true },
                            { "computeroutput", Text::Keep, true },
                            { "option", Text::Keep, true },
                            { "envar", Text::Keep, true },
                            { "varname", Text::Keep, true },
                            { "function", Text::Keep, true },
                            { "parameter", Text::Keep, true },
                            { "classname", Text::Keep, true },
                            { "methodname", Text::Keep, true },
                            { "constant", Text::Keep, true },
                            { "property", Text::Keep, true },
                            { "type", Text::Keep, true },
                            { "prompt", Text::Keep, true },
                            { "systemitem", Text::Keep, true },
                            { "uri", Text::Keep, true },
                            { "email", Text::Keep, true },
                            { "keycap", Text::Keep, true },
                            { "keycombo", Text::Keep, true },
                            { "markup", Text::Keep, true },
                            { "tag", Text::Keep, true },
                        },
                        { { nullptr, "lang" }, { nullptr, "xml:lang" } })
              .inNamespace("http://docbook.org/ns/docbook");
    return vocabulary;
}

// Qt Linguist's catalogues: the translations convert, the source strings
// and the comments for translators stay.
const XmlVocabulary &qtLinguist()
{
    // The language stands in an attribute of the root, TS, and its entry is the one in these
    // tables that sets a third value. No namespace is given, as a TS root has none and is found by
    // its name.
    static const XmlVocabulary vocabulary(Text::Keep, false,
                                          { { "translation", Text::Convert, true } },
                                          { { "TS", "language", true } });
    return vocabulary;
}

// XLIFF 1.2: the targets convert, their inline codes and protected spans
// stay, the content of a g converts as the text around it.
const XmlVocabulary &xliff12()
{
    // The default is Keep, and target switches conversion on. The inline codes are listed with
    // Keep because they occur inside a target, where they would otherwise be part of converted
    // text. The element g has no entry, which is what lets it follow its surroundings; one with
    // Keep would leave words in the middle of a sentence unconverted. The language of the targets
    // comes from the file element's target-language.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Keep, false,
                        {
                            { "target", Text::Convert, true },
                            { "source", Text::Keep, true },
                            { "note", Text::Keep, true },
                            { "x", Text::Keep, true },
                            { "ph", Text::Keep, true },
                            { "bpt", Text::Keep, true },
                            { "ept", Text::Keep, true },
                            { "it", Text::Keep, true },
                        },
                        { { "file", "target-language" }, { nullptr, "xml:lang" } })
              .inNamespace("urn:oasis:names:tc:xliff:document:1.2")
              .keepingBy({ { "mtype", "protected", nullptr }, { "translate", "no", "yes" } });
    return vocabulary;
}

// XLIFF 2.0: the same, with pc for g and translate="no" for protection.
const XmlVocabulary &xliff20()
{
    // Differs from the 1.2 table in the names of the inline codes and in the language, which is on
    // the root as trgLang. As with g there, pc is left without an entry so that its words follow
    // the target around it.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Keep, false,
                        {
                            { "target", Text::Convert, true },
                            { "source", Text::Keep, true },
                            { "note", Text::Keep, true },
                            { "ph", Text::Keep, true },
                            { "sc", Text::Keep, true },
                            { "ec", Text::Keep, true },
                            { "sm", Text::Keep, true },
                            { "em", Text::Keep, true },
                            { "cp", Text::Keep, true },
                        },
                        { { "xliff", "trgLang" }, { nullptr, "xml:lang" } })
              .inNamespace("urn:oasis:names:tc:xliff:document:2.0")
              .keepingBy({ { "translate", "no", "yes" } });
    return vocabulary;
}

// Android's resources: strings, plurals and string arrays convert, their
// placeholders and escapes stay, and what is marked untranslatable.
const XmlVocabulary &androidResources()
{
    // With Keep as the default, resources that are not strings, such as colours and dimensions,
    // come through unchanged. In a string made of words and an xliff:g, the words convert and the
    // xliff:g is kept. The empty list means that no attribute of the file declares a language.
    // This is the one table here built with withEscapes.
    static const XmlVocabulary vocabulary
        = XmlVocabulary(Text::Keep, false,
                        {
                            { "string", Text::Convert, true },
                            { "plurals", Text::Convert, true },
                            { "string-array", Text::Convert, true },
                            { "xliff:g", Text::Keep, true },
                        },
                        {})
              .keepingBy({ { "translatable", "false", "true" } })
              .withEscapes();
    return vocabulary;
}

// One way to recognise a root element, and the table it leads to.
struct RootName
{
    // Never nullptr: the empty string stands for a root in no namespace.
    const char *namespaceUri;
    // The root's name, or nullptr where the namespace is enough.
    const char *name;
    // A function and not a reference, so that a table is built when a document first needs it and
    // rootNames does not depend on the order in which statics are set up.
    const XmlVocabulary &(*vocabulary)();
};

// A root in a namespace is known by the namespace alone (name nullptr); one
// in none by its name.
const RootName rootNames[] = {
    { xhtmlNamespace, nullptr, xhtml },
    { svgNamespace, nullptr, svg },
    { "http://projectmallard.org/1.0/", nullptr, mallard },
    { "http://docbook.org/ns/docbook", nullptr, docBook },
    { "urn:oasis:names:tc:xliff:document:1.2", nullptr, xliff12 },
    { "urn:oasis:names:tc:xliff:document:2.0", nullptr, xliff20 },
    { "", "TS", qtLinguist },
    { "", "resources", androidResources },
    { "", "book", docBook },
    { "", "part", docBook },
    { "", "article", docBook },
    { "", "chapter", docBook },
    { "", "appendix", docBook },
    { "", "preface", docBook },
    { "", "refentry", docBook },
    { "", "reference", docBook },
    { "", "section", docBook },
    { "", "sect1", docBook },
    { "", "set", docBook },
};

} // namespace

// Gives other units the table of xhtml(), which itself is local to this one.
const XmlVocabulary &xhtmlVocabulary()
{
    return xhtml();
}

// The name must be a valid string when the namespace is empty, because it is then compared with
// strcmp. Names are case-sensitive: "TS" is a Qt Linguist root, "ts" is not.
const XmlVocabulary &vocabularyOfRoot(const QByteArray &namespaceUri, const char *name,
                                      const QByteArray &publicIdentifier)
{
    // The first match wins. The entries exclude one another, so their order does not matter now;
    // an entry with an empty namespace and no name would hide those after it.
    for (const RootName &root : rootNames) {
        // The namespace is tested first, so a "book" in some unknown namespace does not pass for
        // DocBook. An empty QByteArray equals "", which is how a root without a namespace reaches
        // the entries by name.
        if (namespaceUri == root.namespaceUri
            && (root.name == nullptr || std::strcmp(root.name, name) == 0))
            return root.vocabulary();
    }
    // Catches DocBook roots that have no entry of their own: a "glossary" in no namespace is
    // accepted if its public identifier contains "DTD DocBook". A root with a namespace is not
    // judged by its DOCTYPE.
    if (namespaceUri.isEmpty() && publicIdentifier.contains("DTD DocBook"))
        return docBook();
    return XmlVocabulary::plain();
}

// Covers just the two vocabularies that are commonly nested in others. The pointer leads to a
// static object, so the caller must not delete it.
const XmlVocabulary *embeddedVocabulary(const QByteArray &namespaceUri)
{
    // Sized names, compared length first: this is asked at every element.
    static const QByteArray xhtmlName(xhtmlNamespace);
    // Static like the name above, so that the length is measured and the bytes are copied once and
    // not at every element.
    static const QByteArray svgName(svgNamespace);
    if (namespaceUri == xhtmlName)
        return &xhtml();
    if (namespaceUri == svgName)
        return &svg();
    // The element brings no rules of its own; this is also the answer for an empty namespace.
    return nullptr;
}

} // namespace Documents
