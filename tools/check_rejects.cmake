# The checker must refuse a copy of the assets with one picture put in
# another's place, and say which file and rule:
#   -DCHECK=checker -DSRC=assets -DWORK=scratch folder
#   -DFROM=picture -DTO=picture it replaces -DRULE=regex the message must match

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${SRC}/" DESTINATION "${WORK}")
file(COPY_FILE "${SRC}/${FROM}" "${WORK}/${TO}")

execute_process(COMMAND "${CHECK}" "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
    message(FATAL_ERROR "tumblebox-artcheck accepted ${FROM} as ${TO}")
endif()
if(NOT "${out}${err}" MATCHES "${RULE}")
    message(FATAL_ERROR "tumblebox-artcheck failed without naming the rule (${RULE}):\n${out}${err}")
endif()
message(STATUS "rejected as expected: ${err}")
