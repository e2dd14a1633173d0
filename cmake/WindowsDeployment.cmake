# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user gets in one folder, for the zip and the installer alike:
# slovoplet.exe, the DLLs it loads (Qt's and the MinGW runtime's, found by
# CMake from the executable's own imports, not from a list), Qt's windows
# platform plugin and its style plugin, all stripped, and the licence.

get_target_property(qtCoreDll Qt5::Core IMPORTED_LOCATION_RELEASE)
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

# The DLLs are found at install time, from the built executable's imports.
install(CODE "
    set(SLOVOPLET_EXECUTABLE \"$<TARGET_FILE_NAME:slovoplet>\")
    set(SLOVOPLET_PLUGINS \"${qtPlugins}\")
    set(SLOVOPLET_RUNTIME_DIRS \"${SLOVOPLET_RUNTIME_DIRS}\")
    set(SLOVOPLET_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(SLOVOPLET_STRIP \"${CMAKE_STRIP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallWindowsRuntime.cmake)
