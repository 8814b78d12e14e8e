# The program must not load a library from the folder it is started in: here
# that folder holds a broken C library under the real one's name. The program
# runs offscreen until `timeout` ends it (124); a loader that looked in the
# folder would stop at once with "file too short" (127).

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(name libc.so.6 libQt6Core.so.6 libstdc++.so.6)
    file(WRITE "${WORK}/${name}" "not a library")
endforeach()
execute_process(COMMAND timeout 3 "${EXE}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 124)
    message(FATAL_ERROR "tumblebox ended with ${rc} when started in a folder with a broken libc.so.6:\n${out}${err}")
endif()
