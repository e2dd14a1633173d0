// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DOCUMENTVOCABULARIES_H
#define DOCUMENTVOCABULARIES_H

#include "xmlvocabulary.h"

#include <QByteArray>

namespace Documents {

// The namespace of ITS 2.0, whose its:translate="no" keeps an element's
// content in any vocabulary.
extern const char itsNamespace[];

// XHTML's rules, which the html format and an e-book's pages read too.
const XmlVocabulary &xhtmlVocabulary();

// The vocabulary of an XML document, from its root element: by its
// namespace, else by its name, else by the public identifier of its
// DOCTYPE (DocBook 4); the plain one for any other root.
const XmlVocabulary &vocabularyOfRoot(const QByteArray &namespaceUri, const char *name,
                                      const QByteArray &publicIdentifier);

// The vocabulary that an element of the namespace brings into a document of
// another (XHTML in an SVG's foreignObject, SVG in an XHTML page), or
// nullptr.
const XmlVocabulary *embeddedVocabulary(const QByteArray &namespaceUri);

} // namespace Documents

#endif // DOCUMENTVOCABULARIES_H
