// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topleveldomains.h"

#include <algorithm>
#include <iterator>

namespace Documents {

namespace {

// Sorted, and built into the program, so that every build (the Windows one
// made on Debian too) reads the same list with no file to find at run time.
constexpr std::string_view topLevelDomains[] = {
#include "topleveldomains.inc"
};

} // namespace

bool isTopLevelDomain(std::string_view label)
{
    return std::binary_search(std::begin(topLevelDomains), std::end(topLevelDomains), label);
}

} // namespace Documents
