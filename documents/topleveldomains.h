// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TOPLEVELDOMAINS_H
#define TOPLEVELDOMAINS_H

#include <string_view>

namespace Documents {

// Whether a label in small letters is a top-level domain of the public
// suffix list (org, rs, museum), as Debian's publicsuffix package had it
// when the program was built.
bool isTopLevelDomain(std::string_view label);

} // namespace Documents

#endif // TOPLEVELDOMAINS_H
