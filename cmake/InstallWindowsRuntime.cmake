# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` of the Windows build: copies beside slovoplet.exe
# every DLL that it and its Qt plugins import, directly or through another
# DLL, and that the build's runtime folders hold; what none of them holds is
# Windows' own (KERNEL32.dll and the like). Then strips what it installed.
#
# file(GET_RUNTIME_DEPENDENCIES) would do the walk, but it lowercases the
# names as Windows may, and so finds no Qt5Core.dll on this case-sensitive
# file system.

cmake_policy(VERSION 3.16)

set(destination ${CMAKE_INSTALL_PREFIX})
if(DEFINED ENV{DESTDIR})
    set(destination $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX})
endif()

# Every DLL file of the runtime folders, by lowercase name.
foreach(dir ${SLOVOPLET_RUNTIME_DIRS})
    file(GLOB dlls ${dir}/*.dll)
    foreach(dll ${dlls})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} key)
        if(NOT DEFINED available_${key})
            set(available_${key} ${dll})
        endif()
    endforeach()
endforeach()

set(pending)
foreach(executable ${SLOVOPLET_EXECUTABLES})
    list(APPEND pending ${destination}/${executable})
endforeach()
foreach(plugin ${SLOVOPLET_PLUGINS})
    list(APPEND pending ${destination}/${plugin})
endforeach()
set(stripped ${pending})
set(seen)
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND ${SLOVOPLET_OBJDUMP} -p ${binary}
        OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    foreach(import ${imports})
        string(REPLACE "DLL Name: " "" name "${import}")
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen OR NOT DEFINED available_${key})
            continue()
        endif()
        list(APPEND seen ${key})
        file(INSTALL ${available_${key}} DESTINATION ${destination})
        get_filename_component(installedName ${available_${key}} NAME)
        list(APPEND pending ${destination}/${installedName})
        list(APPEND stripped ${destination}/${installedName})
    endforeach()
endwhile()

execute_process(COMMAND ${SLOVOPLET_STRIP} --strip-unneeded ${stripped} COMMAND_ERROR_IS_FATAL ANY)
