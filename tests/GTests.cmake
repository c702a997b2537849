# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# One GoogleTest executable per *_test.cpp in the calling folder, for the
# code that does not link Qt, each test case registered with CTest.
#   fumori_add_gtests(TIMEOUT seconds LIBRARIES library...)
find_package(GTest REQUIRED)
include(GoogleTest)

function(fumori_add_gtests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TIMEOUT" "LIBRARIES")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main fumori_warnings)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endforeach()
endfunction()
