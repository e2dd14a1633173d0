# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# With SLOVOPLET_SANITIZE every target of the project is built and linked with
# AddressSanitizer (leak checking included) and UndefinedBehaviorSanitizer;
# any finding stops the process.
if(SLOVOPLET_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# With SLOVOPLET_FUZZ (clang only) every target is instrumented for libFuzzer's
# coverage, and the fuzz target of the tests is built.
if(SLOVOPLET_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "SLOVOPLET_FUZZ needs clang++ (CMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
