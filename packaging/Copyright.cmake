# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# The package's machine-readable copyright file, made from what the
# repository already says for `reuse`: the top-level CMakeLists.txt's own
# header names the licence of everything not listed otherwise, .reuse/dep5
# lists the files that differ, and LICENSES/ holds each licence's text. Sets
# FUMORI_PROJECT_LICENSE (the SPDX expression of the whole, for AppStream)
# and FUMORI_COPYRIGHT_HOLDER.

# The tags are spelt in two halves so that `reuse` does not take this file's
# code for a statement about the file itself.
set(spdx "SPDX")
set(copyright_tag "${spdx}-FileCopyrightText:")
set(licence_tag "${spdx}-License-Identifier:")

# Continuation lines of a DEP-5 field: one space in front, "." for a blank line.
function(_fumori_dep5_text out text)
    string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
    string(REGEX REPLACE "\n+$" "" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text " ${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(fumori_debian_copyright output)
    set(dep5 ${PROJECT_SOURCE_DIR}/.reuse/dep5)
    set(top ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dep5} ${top})

    file(READ ${top} header LIMIT 400)
    if(NOT header MATCHES "${copyright_tag} ([^\n]+)\n.*${licence_tag} ([^\n]+)")
        message(FATAL_ERROR "${top} has no SPDX header to take the project's licence from")
    endif()
    set(default_copyright ${CMAKE_MATCH_1})
    set(licences ${CMAKE_MATCH_2})

    file(READ ${dep5} text)
    string(REGEX REPLACE "(^|\n)#[^\n]*" "" text "${text}")
    string(REGEX REPLACE "^\n+" "" text "${text}")
    if(text MATCHES ";")
        message(FATAL_ERROR "${dep5}: a semicolon would split its paragraphs here")
    endif()
    string(REGEX REPLACE "\n\n+" ";" paragraphs "${text}")
    list(POP_FRONT paragraphs head)
    if(NOT head MATCHES "^Format:")
        message(FATAL_ERROR "${dep5} does not start with its Format: paragraph")
    endif()

    string(STRIP "${head}" head)
    set(copyright "${head}\n\nFiles: *\nCopyright: ${default_copyright}\nLicense: ${licences}\n")
    foreach(paragraph IN LISTS paragraphs)
        string(STRIP "${paragraph}" paragraph)
        if(paragraph MATCHES "\nLicense: ([^\n]+)")
            list(APPEND licences ${CMAKE_MATCH_1})
        endif()
        string(APPEND copyright "\n${paragraph}\n")
    endforeach()
    list(REMOVE_DUPLICATES licences)

    foreach(licence IN LISTS licences)
        set(file ${PROJECT_SOURCE_DIR}/LICENSES/${licence}.txt)
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "no text for ${licence}: ${file} is missing")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
        file(READ ${file} body)
        _fumori_dep5_text(body "${body}")
        string(APPEND copyright "\nLicense: ${licence}\n${body}\n")
    endforeach()
    set(old "")
    if(EXISTS ${output})
        file(READ ${output} old)
    endif()
    if(NOT old STREQUAL copyright)
        file(WRITE ${output} "${copyright}")
    endif()

    list(JOIN licences " AND " expression)
    string(REGEX REPLACE "^[-0-9, ]+" "" holder "${default_copyright}")
    set(FUMORI_PROJECT_LICENSE "${expression}" PARENT_SCOPE)
    set(FUMORI_COPYRIGHT_HOLDER "${holder}" PARENT_SCOPE)
endfunction()
