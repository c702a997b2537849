# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The one warning policy: every target links fumori_warnings, so a warning
# means the same in the program, its tools, tests and benchmarks. The test,
# asan and fuzz presets make warnings errors (CMAKE_COMPILE_WARNING_AS_ERROR).
add_library(fumori_warnings INTERFACE)
target_compile_options(fumori_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
        -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Wformat=2 -Wimplicit-fallthrough>
    $<$<CXX_COMPILER_ID:GNU>:-Wmissing-declarations -Wduplicated-cond -Wlogical-op>)
