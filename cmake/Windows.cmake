# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The cross build for Windows: the MinGW runtime her executable needs beside
# it, and wine to run the tests with.
if(NOT (WIN32 AND CMAKE_CROSSCOMPILING))
    return()
endif()

# libstdc++, libgcc and winpthread, as the compiler in use links them, and
# the stack protector's libssp where the hardening asks for it.
set(FUMORI_MINGW_RUNTIME "")
set(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
if(FUMORI_HARDENING)
    list(APPEND runtime libssp-0.dll)
endif()
foreach(dll ${runtime})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${dll}")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND FUMORI_MINGW_RUNTIME "${path}")
endforeach()

# Tests run under wine, through a script that hands the Qt variables on
# (wine passes its programs none of them) and finds the DLLs.
if(FUMORI_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(FUMORI_WINE wine REQUIRED)
    get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
    get_filename_component(FUMORI_WINE_QT_BIN "${qt_core}" DIRECTORY)
    set(FUMORI_WINE_DLL_DIRS "${FUMORI_WINE_QT_BIN}")
    foreach(dll ${FUMORI_MINGW_RUNTIME})
        get_filename_component(dir "${dll}" DIRECTORY)
        list(APPEND FUMORI_WINE_DLL_DIRS "${dir}")
    endforeach()
    list(REMOVE_DUPLICATES FUMORI_WINE_DLL_DIRS)
    # A Windows list: wine's drive Z: is the root of this machine.
    list(TRANSFORM FUMORI_WINE_DLL_DIRS PREPEND "Z:")
    set(FUMORI_WINE_PREFIX "${PROJECT_BINARY_DIR}/wineprefix")
    configure_file(${PROJECT_SOURCE_DIR}/tests/wine/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh
        @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)
endif()
