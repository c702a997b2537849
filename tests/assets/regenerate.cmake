# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Redraws every picture twice into empty folders. The two must be the same
# byte for byte: a generator that is no longer deterministic fails here. And
# what it draws must be the committed pictures, exactly where they are flat
# and within a small tolerance on their anti-aliased edges, which each Qt
# renders a little differently (same_pictures says how): a drawing changed
# without `--target frames` fails here on every supported Qt.
file(REMOVE_RECURSE ${WORK_DIR})
foreach(run first second)
    file(MAKE_DIRECTORY ${WORK_DIR}/${run})
    execute_process(
        COMMAND ${FRAMEGEN} --source ${SOURCE_DIR}/assets/src
                            --assets ${WORK_DIR}/${run}/assets --docs ${WORK_DIR}/${run}/docs
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "framegen failed: ${result}")
    endif()
endforeach()

file(GLOB_RECURSE drawn RELATIVE ${WORK_DIR}/first ${WORK_DIR}/first/*)
list(LENGTH drawn count)
if(count LESS 27)
    message(FATAL_ERROR "framegen wrote only ${count} files: ${drawn}")
endif()
file(GLOB_RECURSE again RELATIVE ${WORK_DIR}/second ${WORK_DIR}/second/*)
if(NOT drawn STREQUAL again)
    message(FATAL_ERROR "two runs of framegen wrote other files: ${drawn} and ${again}")
endif()
set(unsteady "")
foreach(path ${drawn})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/first/${path} ${WORK_DIR}/second/${path}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND unsteady ${path})
    endif()
endforeach()
if(unsteady)
    message(FATAL_ERROR "two runs of framegen drew these differently: ${unsteady}")
endif()

execute_process(COMMAND ${SAME_PICTURES} ${SOURCE_DIR} ${WORK_DIR}/first ${drawn} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "these differ from what the drawing makes now "
                        "(run `cmake --build <build dir> --target frames`)")
endif()
message(STATUS "${count} pictures match the drawing")
