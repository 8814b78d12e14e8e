# The checker must refuse a wrongly sized background and say which file and
# rule: a copy of the assets gets the banner in the background's place.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${SRC}/" DESTINATION "${WORK}")
file(COPY_FILE "${SRC}/banner.bmp" "${WORK}/background.bmp")

execute_process(COMMAND "${CHECK}" "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "tumblebox-artcheck accepted a 334x84 background")
endif()
if(NOT "${out}${err}" MATCHES "background\\.bmp: .*460")
    message(FATAL_ERROR "tumblebox-artcheck failed without naming the size rule:\n${out}${err}")
endif()
message(STATUS "rejected as expected: ${err}")
