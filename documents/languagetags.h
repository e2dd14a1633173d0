// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LANGUAGETAGS_H
#define LANGUAGETAGS_H

#include "documentconverter.h"

#include <QByteArray>

namespace Documents {

// Whether a BCP 47 tag (lang, xml:lang) names Serbian in any script: sr,
// sr-Latn, sr-Cyrl-RS.
bool isSerbianTag(const QByteArray &tag);

// The tag for the converted text: sr-Latn(-RS) becomes sr-Cyrl(-RS); going
// to Latin, sr-Cyrl(-RS) becomes sr-Latn(-RS), and a Serbian tag with no
// script, which LibreOffice and Windows read as Cyrillic, gets Latn: sr
// becomes sr-Latn and sr-RS sr-Latn-RS.
// Any other tag comes back as it is.
QByteArray switchedLanguageTag(const QByteArray &tag, Direction direction);

// The same for gettext's locale names: sr@latin and sr_RS@latin become sr
// and sr_RS, sr@ijekavianlatin becomes sr@ijekavian, and back.
QByteArray switchedLocaleName(const QByteArray &locale, Direction direction);

} // namespace Documents

#endif // LANGUAGETAGS_H
