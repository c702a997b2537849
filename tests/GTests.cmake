# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# One GoogleTest executable per *_test.cpp in the calling folder, for the
# code that does not link Qt, each test case registered with CTest.
#   fumori_add_gtests(TIMEOUT seconds LIBRARIES library...)
if(CMAKE_CROSSCOMPILING)
    # Debian's GoogleTest library is built for this machine only; a cross
    # build compiles the sources Debian ships beside it.
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
    find_package(GTest REQUIRED)
endif()
include(GoogleTest)
# Listing a program's tests starts it: under wine that can take seconds.
set(fumori_discovery_timeout 60)

function(fumori_add_gtests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TIMEOUT" "LIBRARIES")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main fumori_warnings)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${fumori_discovery_timeout}
            PROPERTIES TIMEOUT ${arg_TIMEOUT})
    endforeach()
endfunction()
