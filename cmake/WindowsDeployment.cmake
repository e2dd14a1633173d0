# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user gets in one folder, for the zip and the installer alike:
# slovoplet.exe, slovoplet-cli.exe and slovoplet-convert.exe, the DLLs they load (Qt's and the MinGW runtime's, found by
# CMake from the executable's own imports, not from a list), Qt's windows
# platform plugin and its style plugin, all stripped, and the licences.

# Whatever configuration Qt was built in: the first it has.
get_target_property(qtConfigurations Qt5::Core IMPORTED_CONFIGURATIONS)
list(GET qtConfigurations 0 qtConfiguration)
get_target_property(qtCoreDll Qt5::Core IMPORTED_LOCATION_${qtConfiguration})
get_filename_component(qtBinDir ${qtCoreDll} DIRECTORY)
get_filename_component(qtPluginDir ${qtBinDir}/../plugins ABSOLUTE)

# The folders of the compiler's runtime DLLs, asked of the compiler itself.
set(SLOVOPLET_RUNTIME_DIRS ${qtBinDir})
foreach(runtimeDll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtimeDll}
        OUTPUT_VARIABLE runtimePath OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtimePath}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${runtimeDll} is")
    endif()
    get_filename_component(runtimeDir ${runtimePath} DIRECTORY)
    list(APPEND SLOVOPLET_RUNTIME_DIRS ${runtimeDir})
endforeach()
list(REMOVE_DUPLICATES SLOVOPLET_RUNTIME_DIRS)

set(qtPlugins platforms/qwindows.dll styles/qwindowsvistastyle.dll)
foreach(plugin ${qtPlugins})
    get_filename_component(pluginDir ${plugin} DIRECTORY)
    install(FILES ${qtPluginDir}/${plugin} DESTINATION ${pluginDir})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# The licences of what ships beside the program, from Debian's copyright
# files of the packages it was built from, and a note on where the exact
# source of Qt is. The Qt for Windows is built from the source of the
# qtbase5-dev this machine has (scripts/build-windows-qt.sh).
execute_process(COMMAND dpkg-query -W -f=\${Version} qtbase5-dev
    OUTPUT_VARIABLE SLOVOPLET_QT_DEBIAN_VERSION RESULT_VARIABLE queried)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpfullversion
    OUTPUT_VARIABLE SLOVOPLET_GCC_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT queried EQUAL 0)
    message(FATAL_ERROR "qtbase5-dev is not installed: its version names the Qt source shipped")
endif()
set(SLOVOPLET_QT_VERSION ${Qt5Core_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README-licenses.txt.in
    ${PROJECT_BINARY_DIR}/licenses/README.txt @ONLY)
set(licenseSources
    /usr/share/common-licenses/LGPL-3 Qt-LGPL-3.0.txt
    /usr/share/common-licenses/GPL-3 Qt-GPL-3.0.txt
    /usr/share/doc/libqt5core5a/copyright Qt-copyright.txt
    /usr/share/doc/gcc-mingw-w64-base/copyright GCC-runtime-copyright.txt
    /usr/share/doc/mingw-w64-x86-64-dev/copyright winpthreads-copyright.txt)
install(FILES ${PROJECT_BINARY_DIR}/licenses/README.txt DESTINATION licenses)
# slovoplet-cli.exe links the document converter's parsers statically; their
# licences lie beside them, where scripts/build-windows-parsers.sh put them.
find_path(SLOVOPLET_PARSER_LICENSES NAMES expat-COPYING.txt PATHS ${CMAKE_PREFIX_PATH}
    PATH_SUFFIXES licenses NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT SLOVOPLET_PARSER_LICENSES)
    message(FATAL_ERROR "the parsers' licences are not in CMAKE_PREFIX_PATH")
endif()
install(DIRECTORY ${SLOVOPLET_PARSER_LICENSES}/ DESTINATION licenses)
while(licenseSources)
    list(POP_FRONT licenseSources source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: the Windows packages need its licence")
    endif()
    install(FILES ${source} DESTINATION licenses RENAME ${name})
endwhile()

# The DLLs are found at install time, from the built executable's imports.
install(CODE "
    set(SLOVOPLET_EXECUTABLES \"$<TARGET_FILE_NAME:slovoplet>;$<TARGET_FILE_NAME:slovoplet-cli>;$<TARGET_FILE_NAME:slovoplet-convert>\")
    set(SLOVOPLET_PLUGINS \"${qtPlugins}\")
    set(SLOVOPLET_RUNTIME_DIRS \"${SLOVOPLET_RUNTIME_DIRS}\")
    set(SLOVOPLET_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(SLOVOPLET_STRIP \"${CMAKE_STRIP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallWindowsRuntime.cmake)
