// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef EXPATPOSITIONS_H
#define EXPATPOSITIONS_H

#include <QtGlobal>

#include <expat.h>

namespace Documents {

// Expat 2.9 gives positions as 64-bit numbers and deprecates the calls that
// give them in its own types, which are all that earlier versions have.
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 9)
inline qint64 currentByteIndex(XML_Parser parser)
{
    return XML_GetCurrentByteIndex64(parser);
}
inline qint64 currentByteCount(XML_Parser parser)
{
    return XML_GetCurrentByteCount64(parser);
}
inline qint64 currentLine(XML_Parser parser)
{
    return qint64(XML_GetCurrentLineNumber64(parser));
}
inline qint64 currentColumn(XML_Parser parser)
{
    return qint64(XML_GetCurrentColumnNumber64(parser));
}
#else
inline qint64 currentByteIndex(XML_Parser parser)
{
    return XML_GetCurrentByteIndex(parser);
}
inline qint64 currentByteCount(XML_Parser parser)
{
    return XML_GetCurrentByteCount(parser);
}
inline qint64 currentLine(XML_Parser parser)
{
    return qint64(XML_GetCurrentLineNumber(parser));
}
inline qint64 currentColumn(XML_Parser parser)
{
    return qint64(XML_GetCurrentColumnNumber(parser));
}
#endif

} // namespace Documents

#endif // EXPATPOSITIONS_H
