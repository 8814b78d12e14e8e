# Installs the build (MODE=install) or builds the .deb (MODE=deb) into OUT and
# fails unless exactly the expected files ship.
cmake_minimum_required(VERSION 3.25)

set(expected
    bin/tumblebox
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/tumblebox/copyright
    share/doc/tumblebox/changelog.gz
    share/man/man6/tumblebox.6.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed with ${rc}:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${OUT}")
if(MODE STREQUAL "install")
    run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${OUT}/usr")
    file(GLOB_RECURSE shipped RELATIVE "${OUT}/usr" "${OUT}/*")
    # Also fails when the desktop entry the metainfo launches is not installed.
    run(${APPSTREAMCLI} validate-tree --no-net --strict "${OUT}")
    file(READ "${OUT}/usr/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
    if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
        message(FATAL_ERROR "the metainfo has no release ${VERSION}")
    endif()
    file(READ "${OUT}/usr/share/applications/${APP_ID}.desktop" entry)
    if(NOT entry MATCHES "\nIcon=${APP_ID}\n")
        message(FATAL_ERROR "the desktop entry does not name the icon ${APP_ID}")
    endif()
elseif(MODE STREQUAL "deb")
    run(${CPACK} --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}")
    file(GLOB deb "${OUT}/*.deb")
    run(${DPKG_DEB} --contents "${deb}")
    string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" lines "${out}")
    set(shipped "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^\\./usr/(.*)\n$" "\\1" path "${line}")
        list(APPEND shipped "${path}")
    endforeach()
    run(${DPKG_DEB} --field "${deb}" Version Depends)
    if(NOT out MATCHES "Version: ${VERSION}\n" OR NOT out MATCHES "libqt6widgets6")
        message(FATAL_ERROR "wrong version or no Qt libraries in Depends:\n${out}")
    endif()
else()
    message(FATAL_ERROR "MODE must be install or deb")
endif()

list(SORT expected)
list(SORT shipped)
if(NOT shipped STREQUAL expected)
    list(JOIN shipped "\n  " s)
    list(JOIN expected "\n  " e)
    message(FATAL_ERROR "shipped:\n  ${s}\nexpected:\n  ${e}")
endif()
