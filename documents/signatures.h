// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SIGNATURES_H
#define SIGNATURES_H

#include "formats.h"

#include <QString>

namespace Documents {

// Why the file at `path` is not converted as `format`: a binary file people
// keep beside text (an office file of another kind, a PDF, a picture, an
// archive, a program, a VobSub subtitle), told by its first bytes alone and
// named with what to do; empty for any other file, which converts. A zip
// is named by its members, so a container of its own format passes.
QString refusalOfBinaryFile(const QString &path, Format format);

} // namespace Documents

#endif // SIGNATURES_H
