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
same letter table, byte for byte and in constant memory, and
slovoplet-convert, which the file managers' menus start on a selection of
documents to make converted copies beside them.")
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
    # The GNOME Files menu is an extension of nautilus-python.
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS python3-nautilus)
    # Depends, as dpkg-shlibdeps reads it off the binaries; never empty.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CheckDebianPackage.cmake)
    # Where CPack finds the time of the last commit.
    set(CPACK_SLOVOPLET_SOURCE_DIR ${PROJECT_SOURCE_DIR})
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
    # The Start menu shortcut: slovoplet.exe, named as the program calls itself,
    # in the install folder itself (CPack would look in bin\), and the finish
    # page's offer to start it.
    set(CPACK_PACKAGE_EXECUTABLES slovoplet "Словоплет")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN slovoplet.exe)
    # The licence page: the program's GPL, after a word on the licences of
    # what ships beside it, in the licenses folder.
    set(installerLicense ${PROJECT_BINARY_DIR}/installer-license.txt)
    file(READ ${PROJECT_SOURCE_DIR}/LICENSE gplText)
    file(WRITE ${installerLicense} "Словоплет is free software under the GNU General Public \
License, version 3 or later, which follows. Qt, the GCC runtime and winpthreads, which \
come with it, have licences of their own: see the folder licenses in the install folder.\n\n\
${gplText}")
    set(CPACK_RESOURCE_FILE_LICENSE ${installerLicense})
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

    # A 64-bit installer into the 64-bit Program Files; Debian's NSIS makes a
    # 32-bit one by default. CPack's uninstaller deletes the key
    # Software\<vendor>\Slovoplet but leaves the vendor's key behind it,
    # empty; the last step removes that too. Before it, the installer's own
    # version resource, which Explorer shows, and the text in the place of
    # NSIS's own name (CPACK_NSIS_BRANDING_TEXT would trim it, which
    # makensis allows only on Windows), and the Serbian pages in the script
    # of the user's Windows: NSIS matches Serbian in the Cyrillic script of
    # Serbia (sr-Cyrl-RS) with no language of its own and falls back on
    # another of the same primary language, Bosnian. Of the sublanguages of
    # that language, 2, 6, 9 and 11 are Serbian in the Latin script, whose
    # pages NSIS has as 2074, and 1, 4, 5 and 8 Croatian and Bosnian, which
    # stay; the others are Serbian in Cyrillic, NSIS's 3098. (Quotes and backslashes are
    # escaped twice: CPack writes the value into CPackConfig.cmake as it is.)
    set(CPACK_NSIS_DEFINES "Target amd64-unicode
!include FileFunc.nsh
VIProductVersion ${PROJECT_VERSION}.0
VIFileVersion ${PROJECT_VERSION}.0
VIAddVersionKey /LANG=0 ProductName \\\"Словоплет\\\"
VIAddVersionKey /LANG=0 FileDescription \\\"Словоплет ${PROJECT_VERSION}, инсталација\\\"
VIAddVersionKey /LANG=0 CompanyName \\\"${SLOVOPLET_VENDOR}\\\"
VIAddVersionKey /LANG=0 LegalCopyright \\\"© ${SLOVOPLET_VENDOR}, GPL-3.0-or-later\\\"
VIAddVersionKey /LANG=0 FileVersion ${PROJECT_VERSION}
VIAddVersionKey /LANG=0 ProductVersion ${PROJECT_VERSION}
BrandingText \\\"Словоплет ${PROJECT_VERSION}\\\"
Function chooseSerbianScript
    System::Call 'kernel32::GetUserDefaultUILanguage() i .r0'
    IntOp $1 $0 & 0x3FF
    IntCmp $1 0x1A 0 done done
    IntOp $1 $0 >> 10
    IntCmp $1 1 done
    IntCmp $1 2 latin
    IntCmp $1 4 done
    IntCmp $1 5 done
    IntCmp $1 6 latin
    IntCmp $1 8 done
    IntCmp $1 9 latin
    IntCmp $1 11 latin
    StrCpy $LANGUAGE 3098
    Goto done
latin:
    StrCpy $LANGUAGE 2074
done:
FunctionEnd
Function un.onUninstSuccess
    DeleteRegKey /ifempty SHCTX \\\"Software\\\\${SLOVOPLET_VENDOR}\\\"
FunctionEnd")
    # Apps & features shows the size the uninstall key gives, in KiB.
    set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  \\\${GetSize} \\\"$INSTDIR\\\" \\\"/S=0K\\\" $0 $1 $2
  IntFmt $0 \\\"0x%08X\\\" $0
  WriteRegDWORD SHCTX \\\"Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Slovoplet\\\" \\\"EstimatedSize\\\" \\\"$0\\\"")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
    set(CPACK_NSIS_PACKAGE_NAME "Словоплет")
    set(CPACK_NSIS_DISPLAY_NAME "Словоплет")
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/slovoplet.ico)
    set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/slovoplet.ico)
    set(CPACK_NSIS_INSTALLED_ICON_NAME slovoplet.exe)
    set(CPACK_NSIS_URL_INFO_ABOUT https://${SLOVOPLET_WEB_ADDRESS}/)
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    # The installer offers to put the install folder on PATH, for
    # slovoplet-cli.exe; the uninstaller takes it off again.
    set(CPACK_NSIS_MODIFY_PATH ON)

    # slovoplet-convert.exe in Explorer: for every extension it knows, the
    # verbs «Претвори у ћирилицу» and «Претвори у латиницу» with the
    # program's icon, under the system's associations, which hold whatever
    # program opens the file (HKLM's or HKCU's classes, as SHCTX is for an
    # installation for all or for the user); Explorer starts one process a
    # file, even for a selection of more than fifteen (MultiSelectModel
    # Player), and they join the first. The Send To shortcut passes the
    # whole selection to one process. The uninstaller removes them, and the
    # keys it made that are left empty.
    set(explorerVerbs ${PROJECT_BINARY_DIR}/explorer-verbs.nsh)
    set(convertExe "$INSTDIR\\slovoplet-convert.exe")
    set(verbsInstall)
    set(verbsUninstall)
    foreach(extension IN LISTS SLOVOPLET_CONVERTED_EXTENSIONS)
        set(shell "Software\\Classes\\SystemFileAssociations\\.${extension}\\shell")
        foreach(verb "ToCyrillic|Претвори у ћирилицу|" "ToLatin|Претвори у латиницу|--to-latin ")
            string(REPLACE "|" ";" verb "${verb}")
            list(GET verb 0 verbName)
            list(GET verb 1 verbLabel)
            list(GET verb 2 verbOption)
            set(key "${shell}\\Slovoplet.${verbName}")
            string(APPEND verbsInstall "
  WriteRegStr SHCTX \"${key}\" \"MUIVerb\" \"${verbLabel}\"
  WriteRegStr SHCTX \"${key}\" \"Icon\" \"${convertExe},0\"
  WriteRegStr SHCTX \"${key}\" \"MultiSelectModel\" \"Player\"
  WriteRegStr SHCTX \"${key}\\command\" \"\" '\"${convertExe}\" ${verbOption}\"%1\"'")
            string(APPEND verbsUninstall "
  DeleteRegKey SHCTX \"${key}\"")
        endforeach()
        string(APPEND verbsUninstall "
  DeleteRegKey /ifempty SHCTX \"${shell}\"
  DeleteRegKey /ifempty SHCTX \"Software\\Classes\\SystemFileAssociations\\.${extension}\"")
    endforeach()
    file(WRITE ${explorerVerbs} "; Made by cmake/Packaging.cmake from cmake/ConvertedFormats.cmake.
!macro installExplorerVerbs${verbsInstall}
  CreateShortCut \"$SENDTO\\Словоплет.lnk\" \"${convertExe}\" \"\" \"${convertExe}\" 0
!macroend
!macro uninstallExplorerVerbs${verbsUninstall}
  DeleteRegKey /ifempty SHCTX \"Software\\Classes\\SystemFileAssociations\"
  Delete \"$SENDTO\\Словоплет.lnk\"
!macroend
")
    string(APPEND CPACK_NSIS_DEFINES "
!include \\\"${explorerVerbs}\\\"")
    string(APPEND CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  !insertmacro installExplorerVerbs")
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  !insertmacro uninstallExplorerVerbs")
endif()

# The source tarball, `cmake --build <build> --target dist`: the tracked
# files of the last commit. CPack's own source package, which would pack the
# work tree as it lies, is refused (CPackProjectConfig.cmake).
add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${PROJECT_BINARY_DIR}/slovoplet-${PROJECT_VERSION}.tar.xz
            -P ${CMAKE_CURRENT_LIST_DIR}/SourceTarball.cmake
    VERBATIM)

# The installer's script: CMake's own, whose .onInit also picks the
# Serbian pages in the script of the user's Windows (chooseSerbianScript).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

# Settings that differ between the generators of one run.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackProjectConfig.cmake)

include(CPack)
