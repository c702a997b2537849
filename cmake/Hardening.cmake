# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The hardening Debian 12 builds its packages with (dpkg-buildflags with
# hardening=+all): a stack protector, checked string and memory functions,
# a read-only relocation table bound at start-up, and a position-independent
# executable. The presets of the builds that reach users turn it on; the
# sanitizer builds stay without, as _FORTIFY_SOURCE hides from them the very
# calls they watch.
#
# A Windows executable has no ELF relocation table to seal; there the
# linker marks it instead for address-space randomisation and data
# execution prevention, beside the stack protector and the format checks.
option(FUMORI_HARDENING "Build with the distribution's hardening flags" OFF)

if(FUMORI_HARDENING AND WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
elseif(FUMORI_HARDENING)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR APPLE)
        message(FATAL_ERROR "FUMORI_HARDENING knows only GCC and Clang on ELF systems, and mingw-w64's GCC")
    endif()
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # The checked functions need the optimiser; without it GCC only warns.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
