# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by CPack after it made the packages. A Debian package whose Depends
# came out empty would install without the libraries it needs, and one made
# under a umask that takes rights from the group or others would install
# folders that only root can read: either is removed and the run fails.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "[.]deb$")
        continue()
    endif()
    execute_process(
        COMMAND dpkg-deb --field ${package} Depends
        OUTPUT_VARIABLE depends
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR depends STREQUAL "")
        file(REMOVE ${package} ${package}.sha256)
        message(FATAL_ERROR "${package} came out with no Depends; it is removed")
    endif()
    execute_process(
        COMMAND dpkg-deb --contents ${package}
        OUTPUT_VARIABLE contents
        RESULT_VARIABLE result)
    string(REGEX MATCHALL "\nd[^ ]*" folderModes "\n${contents}")
    string(REPLACE "\n" "" folderModes "${folderModes}")
    list(REMOVE_DUPLICATES folderModes)
    if(NOT result EQUAL 0 OR NOT folderModes STREQUAL "drwxr-xr-x")
        file(REMOVE ${package} ${package}.sha256)
        message(FATAL_ERROR "${package} came out with folders whose mode is not 755, as under a "
            "umask other than 022; it is removed. Run cpack with umask 022.")
    endif()
endforeach()
