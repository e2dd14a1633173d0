# SPDX-FileCopyrightText: 2026 The Slovoplet developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Packages made by CPack from the install rules: a Debian package on Linux;
# a portable zip and an installer on Windows. `cpack` in the build folder
# makes them all.
set(CPACK_PACKAGE_NAME slovoplet)
set(CPACK_PACKAGE_VENDOR ${SLOVOPLET_VENDOR})
set(CPACK_PACKAGE_CONTACT ${SLOVOPLET_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Serbian Latin to Cyrillic converter")
set(CPACK_PACKAGE_DESCRIPTION "\
Словоплет turns Serbian text written in the Latin script into the Cyrillic
script. Paste the Latin text into its window, press Конвертуј and read the
Cyrillic text below; Обриши empties both boxes.

The package also holds slovoplet-cli, which converts files and pipes with the
same letter table, byte for byte and in constant memory.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://${SLOVOPLET_WEB_ADDRESS}/)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(NOT WIN32)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_RELEASE ${SLOVOPLET_DEBIAN_RELEASE})
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # Depends, as dpkg-shlibdeps reads it off the binaries.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # Files and folders owned by root with Debian's modes, whatever the
    # umask of the build.
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
else()
    set(CPACK_GENERATOR ZIP NSIS)
    set(CPACK_PACKAGE_FILE_NAME slovoplet-${PROJECT_VERSION}-win64)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Slovoplet)
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Slovoplet)
    # The Start menu shortcut: slovoplet.exe, named as the program calls itself.
    set(CPACK_PACKAGE_EXECUTABLES slovoplet "Словоплет")

    # A 64-bit installer into the 64-bit Program Files; Debian's NSIS makes a
    # 32-bit one by default. CPack's uninstaller deletes the key
    # Software\<vendor>\Slovoplet but leaves the vendor's key behind it,
    # empty; the last step removes that too. (Quotes and backslashes are
    # escaped twice: CPack writes the value into CPackConfig.cmake as it is.)
    set(CPACK_NSIS_DEFINES "Target amd64-unicode
Function un.onUninstSuccess
    DeleteRegKey /ifempty SHCTX \\\"Software\\\\${SLOVOPLET_VENDOR}\\\"
FunctionEnd")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
    set(CPACK_NSIS_PACKAGE_NAME "Словоплет")
    set(CPACK_NSIS_DISPLAY_NAME "Словоплет")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/slovoplet.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/slovoplet.ico)
    set(CPACK_NSIS_INSTALLED_ICON_NAME slovoplet.exe)
    set(CPACK_NSIS_URL_INFO_ABOUT https://${SLOVOPLET_WEB_ADDRESS}/)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_MODIFY_PATH OFF)
endif()

# The source tarball, `cpack --config CPackSourceConfig.cmake`: the tree as
# git holds it, without the build folders made in it.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME slovoplet-${PROJECT_VERSION})
# CPack matches these against absolute paths, so they start at the source
# folder, its regex characters bracketed.
string(REGEX REPLACE "([.+*?()|$])" "[\\1]" sourcePattern "^${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "${sourcePattern}/[.]git(/|$)" "${sourcePattern}/build[^/]*/" "${sourcePattern}/[.]cache/")

# Settings that differ between the generators of one run.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)

include(CPack)
