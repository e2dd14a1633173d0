# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# slovoplet_gzip(<file>)
# Compresses <file> into <file>.gz as part of the build, whenever <file>
# changes, as Debian's policy wants manual pages and changelogs: gzip -9
# without a name or time stamp, so the same source always gives the same
# bytes.
function(slovoplet_gzip file)
    get_filename_component(name ${file} NAME)
    add_custom_command(OUTPUT ${file}.gz
        COMMAND gzip -9 --no-name --force --keep ${file}
        DEPENDS ${file}
        COMMENT "Compressing ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER ${name} id)
    add_custom_target(compress_${id} ALL DEPENDS ${file}.gz)
endfunction()

# slovoplet_install_man_page(<page>.<section>.in)
# Fills in the page's @VARIABLES@ and installs it compressed.
function(slovoplet_install_man_page source)
    get_filename_component(page ${source} NAME_WLE)
    string(REGEX MATCH "[1-9]$" section ${page})
    set(configured ${CMAKE_CURRENT_BINARY_DIR}/${page})
    configure_file(${source} ${configured} @ONLY)
    slovoplet_gzip(${configured})
    install(FILES ${configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
