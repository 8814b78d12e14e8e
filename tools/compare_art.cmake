# Runs tumblebox-artgen into OUT and fails unless it reproduces every picture
# in SRC byte for byte, with nothing missing and nothing extra. Other files in
# SRC (its CMakeLists.txt) are not pictures and are left out.

cmake_minimum_required(VERSION 3.25)

set(pictures *.bmp *.png *.jpg *.ico *.svg)

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GEN}" "${OUT}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tumblebox-artgen failed with ${rc}")
endif()

list(TRANSFORM pictures PREPEND "${SRC}/" OUTPUT_VARIABLE committed_patterns)
list(TRANSFORM pictures PREPEND "${OUT}/" OUTPUT_VARIABLE generated_patterns)
file(GLOB_RECURSE committed RELATIVE "${SRC}" ${committed_patterns})
file(GLOB_RECURSE generated RELATIVE "${OUT}" "${OUT}/*")
list(SORT committed)
list(SORT generated)

set(problems "")
foreach(f IN LISTS generated)
    if(NOT f IN_LIST committed)
        string(APPEND problems "\n  not committed: ${f}")
    endif()
endforeach()
foreach(f IN LISTS committed)
    if(NOT f IN_LIST generated)
        string(APPEND problems "\n  not generated any more: ${f}")
        continue()
    endif()
    file(SHA256 "${SRC}/${f}" want)
    file(SHA256 "${OUT}/${f}" got)
    if(NOT want STREQUAL got)
        string(APPEND problems "\n  differs: ${f}")
    endif()
endforeach()

if(problems)
    message(FATAL_ERROR "committed assets do not match tumblebox-artgen's output:${problems}\n"
                        "Regenerate with: tumblebox-artgen assets")
endif()
list(LENGTH committed count)
message(STATUS "all ${count} assets regenerate byte for byte")
