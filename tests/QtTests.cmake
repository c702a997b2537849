# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# One QtTest executable per *_test.cpp in the calling folder, linked to the
# given libraries and registered with CTest. They run on the offscreen
# platform, which takes its fonts from fontconfig: the same IPA faces the
# program uses on a desktop without the MS ones.
find_package(Qt6 REQUIRED COMPONENTS Test)

function(fumori_add_qt_tests)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        qt_add_executable(${name} ${source})
        target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test fumori_warnings)
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8"
            TIMEOUT 60)
    endforeach()
endfunction()
