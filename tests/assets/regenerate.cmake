# SPDX-FileCopyrightText: 2026 The fumori developers
# SPDX-License-Identifier: MIT

# Redraws every picture into an empty folder and compares it byte for byte
# with the committed one: a drawing changed without `--target frames`, or a
# generator that is no longer deterministic, fails here.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(
    COMMAND ${FRAMEGEN} --source ${SOURCE_DIR}/assets/src --assets ${WORK_DIR}/assets --docs ${WORK_DIR}/docs
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "framegen failed: ${result}")
endif()

file(GLOB_RECURSE drawn RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(LENGTH drawn count)
if(count LESS 27)
    message(FATAL_ERROR "framegen wrote only ${count} files: ${drawn}")
endif()
set(differing "")
foreach(path ${drawn})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${path} ${SOURCE_DIR}/${path}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND differing ${path})
    endif()
endforeach()
if(differing)
    message(FATAL_ERROR "these differ from what the drawing makes now "
                        "(run `cmake --build <build dir> --target frames`): ${differing}")
endif()
message(STATUS "${count} pictures match the drawing")
