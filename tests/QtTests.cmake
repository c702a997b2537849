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
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=;QT_SCALE_FACTOR=1;LC_ALL=C.UTF-8"
            TIMEOUT 60)
    endforeach()
endfunction()

# Monitors on the offscreen platform, each layout a file of its own:
#   two: the primary "a" at a scale of 2 (800 x 600 device pixels, 400 x 300
#     logical) and "b" beside it at 1, lower down, so that its top-left
#     corner is at (0, 0) on neither axis;
#   l_shaped: a large monitor at the origin and a small one at its top right,
#     with a corner of the desktop on neither below the small one.
set(fumori_monitors_two [=[
{"screens": [{"name": "a", "x": 0, "y": 0, "width": 800, "height": 600},
             {"name": "b", "x": 800, "y": 300, "width": 640, "height": 480}]}
]=])
set(fumori_scales_two "QT_SCREEN_SCALE_FACTORS=a=2\\;b=1")
set(fumori_monitors_l_shaped [=[
{"screens": [{"name": "large", "x": 0, "y": 0, "width": 1280, "height": 1080},
             {"name": "small", "x": 1280, "y": 0, "width": 640, "height": 480}]}
]=])
set(fumori_scales_l_shaped "QT_SCALE_FACTOR=1")

# fumori_add_monitors_test(NAME LAYOUT EXECUTABLE FUNCTION...): the given
# test functions of a QtTest executable once more, on the monitors of LAYOUT.
# A wait that fails (QTRY_*) gives up after 5 s in each row of a table; the
# timeout leaves room for every row of the longest to do so, so that a fault
# is reported by the test's own failures, not as a run that was stopped.
function(fumori_add_monitors_test name layout executable)
    set(config ${PROJECT_BINARY_DIR}/tests/monitors_${layout}.json)
    file(WRITE ${config} "${fumori_monitors_${layout}}")
    add_test(NAME ${name} COMMAND ${executable} ${ARGN})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};QT_QPA_PLATFORMTHEME=;${fumori_scales_${layout}};LC_ALL=C.UTF-8"
        TIMEOUT 60)
endfunction()
