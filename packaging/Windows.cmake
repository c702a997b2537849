# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# What her Windows zip and installer hold beside fumori.exe, all in one
# folder: the Qt DLLs and plug-ins she loads, the MinGW runtime, the IPA
# faces for a Windows without a Japanese gothic one, and the licences of
# each. Windows looks for DLLs beside the executable first, and Qt for its
# plug-ins in the folders platforms and styles there.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin "${qt_core}" DIRECTORY)
get_filename_component(qt_prefix "${qt_bin}" DIRECTORY)
set(FUMORI_WINDOWS_DLLS ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
    ${FUMORI_MINGW_RUNTIME})
install(FILES ${FUMORI_WINDOWS_DLLS} DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
# Debian builds neither Qt's nor the runtime's DLLs for Windows with their
# symbols stripped; a user needs none of them.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(dll \${dlls})
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")

set(ipa_fonts /usr/share/fonts/opentype/ipafont-gothic)
install(FILES ${ipa_fonts}/ipag.ttf ${ipa_fonts}/ipagp.ttf DESTINATION fonts)

# The licences: hers, and those of what she carries, each as its Debian
# package states it. tools/windows.sh notes beside its Qt which Debian
# source it was built from, and how.
set(FUMORI_QT_SOURCE_VERSION "(unknown)")
if(EXISTS ${qt_prefix}/fumori-qt-source.txt)
    file(STRINGS ${qt_prefix}/fumori-qt-source.txt qt_source REGEX "^qt6-base ")
    string(REPLACE "qt6-base " "" FUMORI_QT_SOURCE_VERSION "${qt_source}")
    install(FILES ${qt_prefix}/fumori-qt-source.txt DESTINATION licences/qt RENAME how-it-was-built.txt)
endif()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-4.0.txt
    DESTINATION licences/fumori)
install(FILES /usr/share/common-licenses/LGPL-3 /usr/share/common-licenses/GPL-3
    DESTINATION licences/qt)
install(FILES /usr/share/doc/libqt6core6/copyright DESTINATION licences/qt RENAME copyright.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licences/mingw-runtime
    RENAME gcc-copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licences/mingw-runtime
    RENAME mingw-w64-copyright.txt)
install(FILES /usr/share/doc/fonts-ipafont-gothic/copyright DESTINATION licences/ipafont
    RENAME copyright.txt)

# The zip unpacks into one folder; the installer puts the same files in
# Program Files, with a Start-menu entry, her icon and an uninstaller.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME fumori-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY fumori)
# NSIS as Debian builds it writes the installer's texts in the system's
# code page: her English name, which every Windows shows.
set(CPACK_PACKAGE_EXECUTABLES fumori "${FUMORI_NAME_EN}")
set(CPACK_NSIS_DISPLAY_NAME "${FUMORI_NAME_EN}")
set(CPACK_NSIS_PACKAGE_NAME "${FUMORI_NAME_EN}")
set(CPACK_NSIS_INSTALLED_ICON_NAME fumori.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${icon_source_dir}/fumori.ico)
set(CPACK_NSIS_MUI_UNIICON ${icon_source_dir}/fumori.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT ${FUMORI_HOMEPAGE})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for a 64-bit program: into Program Files, not its
# x86 twin, and runnable where no 32-bit Windows layer is installed.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# The uninstaller removes her key but not the vendor's key around it; left
# empty, it goes too. Only the Start-menu clean-up runs after her key is
# gone. (The backslash is escaped twice, CPack's configuration being CMake
# too; NSIS takes single quotes as well.)
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX 'Software\\\\${CPACK_PACKAGE_VENDOR}'")
