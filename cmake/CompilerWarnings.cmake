# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# slovoplet_set_warnings(<target>)
# Turns on the warnings the project keeps clean with both g++ and clang++.
function(slovoplet_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic
            -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow)
        if(SLOVOPLET_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
    # Every literal states its encoding, which matters for the Cyrillic texts.
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
endfunction()
