# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With SLOVOPLET_DEBIAN_BUILDFLAGS, everything is compiled and linked as
# Debian builds its own packages: with the flags dpkg-buildflags gives, every
# hardening feature included (fortified functions, the stack protector, PIE,
# read-only relocations bound at start), and without the paths of the source
# and build folders in the binaries, so that the package is the same wherever
# it is built.
if(NOT SLOVOPLET_DEBIAN_BUILDFLAGS)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "SLOVOPLET_DEBIAN_BUILDFLAGS needs dpkg-buildflags, from dpkg-dev "
        "(scripts/install-dependencies.sh package installs it)")
endif()

# slovoplet_read_buildflags(<kind> <variable>)
function(slovoplet_read_buildflags kind variable)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    set(${variable} "${flags}" PARENT_SCOPE)
endfunction()

slovoplet_read_buildflags(CPPFLAGS cppFlags)
slovoplet_read_buildflags(CXXFLAGS cxxFlags)
slovoplet_read_buildflags(LDFLAGS ldFlags)
# dpkg-buildflags maps the folder it runs in; the build folder may lie
# anywhere, so both folders are mapped here.
string(REGEX REPLACE "-ffile-prefix-map=[^ ]*" "" cxxFlags "${cxxFlags}")
string(APPEND cxxFlags
    " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
    " -ffile-prefix-map=${PROJECT_BINARY_DIR}=.")

string(APPEND CMAKE_CXX_FLAGS " ${cppFlags} ${cxxFlags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldFlags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldFlags}")
message(STATUS "Debian's build flags: ${cppFlags} ${cxxFlags} ${ldFlags}")
