# The checker must refuse lettering of the wrong size and say which file and
# rule: a copy of the assets gets the double-size lettering in the 1x place.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${SRC}/" DESTINATION "${WORK}")
file(COPY_FILE "${SRC}/lettering@2x.png" "${WORK}/lettering.png")

execute_process(COMMAND "${CHECK}" "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "tumblebox-artcheck accepted double-size lettering as the 1x lettering")
endif()
if(NOT "${out}${err}" MATCHES "lettering\\.png: must be [0-9]+x10")
    message(FATAL_ERROR "tumblebox-artcheck failed without naming the size rule:\n${out}${err}")
endif()
message(STATUS "rejected as expected: ${err}")
