# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DLIST=public_suffix_list.dat -DOUTPUT=topleveldomains.inc -P TopLevelDomains.cmake
# Writes the top-level domains of the public suffix list, the last label of
# each rule in ASCII, sorted and each once, as C string literals.
file(STRINGS "${LIST}" rules ENCODING UTF-8 REGEX "^[^/ ]")
set(domains)
foreach(rule IN LISTS rules)
    string(STRIP "${rule}" rule)
    string(REGEX MATCH "[^.!*]+$" domain "${rule}")
    string(TOLOWER "${domain}" domain)
    if(domain MATCHES "^[a-z0-9-]+$")
        list(APPEND domains "${domain}")
    endif()
endforeach()
list(REMOVE_DUPLICATES domains)
list(SORT domains)
list(LENGTH domains count)
if(count LESS 100)
    message(FATAL_ERROR "${LIST} holds only ${count} top-level domains")
endif()
set(content "// Generated from ${LIST} by TopLevelDomains.cmake.\n")
foreach(domain IN LISTS domains)
    string(APPEND content "\"${domain}\",\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${content}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
