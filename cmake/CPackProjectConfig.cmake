# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by CPack once per generator.
if(CPACK_INSTALLED_DIRECTORIES)
    message(FATAL_ERROR "The source tarball is made by `cmake --build <build> --target dist`, "
        "from the files git tracks")
endif()

if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-setup)
endif()

if(CPACK_GENERATOR STREQUAL "DEB")
    # Without these, CPack makes a package whose Depends is empty.
    foreach(tool dpkg-shlibdeps file)
        find_program(tool_${tool} ${tool})
        if(NOT tool_${tool})
            message(FATAL_ERROR "${tool} is missing, and the package's Depends cannot be computed "
                "without it (scripts/install-dependencies.sh package installs it)")
        endif()
    endforeach()

    # Every file of the package bears the time of the last commit, or the one
    # the source tarball carries, unless the caller gives a time: so that two
    # builds of one commit give the same package.
    if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
        execute_process(
            COMMAND git -C ${CPACK_SLOVOPLET_SOURCE_DIR} log -1 --format=%ct
            OUTPUT_VARIABLE epoch
            OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE result
            ERROR_QUIET)
        if(NOT result EQUAL 0 AND EXISTS ${CPACK_SLOVOPLET_SOURCE_DIR}/release.env)
            file(STRINGS ${CPACK_SLOVOPLET_SOURCE_DIR}/release.env epoch
                REGEX "^SOURCE_DATE_EPOCH=[0-9]+$")
            string(REPLACE "SOURCE_DATE_EPOCH=" "" epoch "${epoch}")
        endif()
        if(NOT epoch MATCHES "^[0-9]+$")
            message(FATAL_ERROR "Cannot tell the time of the last commit: no git history and no "
                "release.env in ${CPACK_SLOVOPLET_SOURCE_DIR}")
        endif()
        set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    endif()
endif()
