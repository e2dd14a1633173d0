// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ENCODINGDECLARATIONS_H
#define ENCODINGDECLARATIONS_H

#include <QByteArray>

namespace Documents {

// Where a document says its encoding, read from its first bytes as the
// format's own readers read them: an html <meta> by the WHATWG prescan, the
// XML declaration's encoding, a PO header's charset. The bytes are those of
// an encoding that writes ASCII as ASCII (UTF-8 once decoded, or the raw
// input), so one reading serves both to find the encoding and to rewrite
// its name in place.
struct EncodingDeclaration
{
    enum class Status { Found, Absent, NeedsMore };
    Status status = Status::Absent;
    // The name as written, and where it stands in the bytes.
    int start = 0;
    int length = 0;
    QByteArray name;
};

enum class DeclarationKind { Html, Xml, Po };

// With `atEnd`, the bytes are the whole document; else NeedsMore says that
// more of it would be read before an answer. `window` bounds the bytes read,
// as the WHATWG prescan reads 1024.
EncodingDeclaration findDeclaration(DeclarationKind kind, const QByteArray &bytes, bool atEnd,
                                    int window);

// The first bytes of a document in which its readers look for a declaration.
int declarationWindow(DeclarationKind kind);

} // namespace Documents

#endif // ENCODINGDECLARATIONS_H
