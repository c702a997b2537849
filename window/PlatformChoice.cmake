# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The choice of windowing platform is plain C++, so it is built as its own
# library: the program links it, and its test runs without any display.
if(NOT TARGET fumori_platform)
    add_library(fumori_platform STATIC ${CMAKE_CURRENT_LIST_DIR}/PlatformChoice.cpp)
    set_target_properties(fumori_platform PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_include_directories(fumori_platform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_compile_features(fumori_platform PUBLIC cxx_std_20)
    target_compile_options(fumori_platform PRIVATE
        $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion>)
endif()
