// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TRANSLATION_H
#define TRANSLATION_H

// slovoplet-convert speaks Serbian in the Cyrillic script, as the window
// does: its own texts are written so, and the reasons that the document
// converters and the file conversion give, in English for the command
// line, come through the Serbian catalogue built into it. Needs a
// QCoreApplication.
void installSerbianTranslation();

#endif // TRANSLATION_H
