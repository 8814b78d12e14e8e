# Installs the build (MODE=install) or builds the .deb (MODE=deb) into OUT and
# fails unless exactly the expected files ship. MODE=lintian fails on anything
# lintian reports about the .deb; MODE=purge installs it into a throwaway root,
# puts an earlier build's home.htm beside the program, purges, and fails on
# anything left.
cmake_minimum_required(VERSION 3.25)

set(expected
    games/tumblebox
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/doc/tumblebox/copyright
    share/doc/tumblebox/changelog.gz
    share/man/man6/tumblebox.6.gz)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed with ${rc}:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(build_deb)
    run(${CPACK} --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}")
    file(GLOB deb "${OUT}/*.deb")
    set(deb "${deb}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${OUT}")
if(MODE STREQUAL "lintian")
    build_deb()
    # Infos too: lintian files the hardening and stripping tags as infos.
    execute_process(COMMAND ${LINTIAN} --display-info --fail-on error,warning,info "${deb}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE tags ERROR_VARIABLE errors)
    if(NOT rc EQUAL 0 OR tags MATCHES "(^|\n)[EWIPX]: ")
        message(FATAL_ERROR "lintian (${rc}):\n${tags}${errors}")
    endif()
    return()
elseif(MODE STREQUAL "purge")
    build_deb()
    set(root "${OUT}/root")
    file(MAKE_DIRECTORY "${root}/var/lib/dpkg/info" "${root}/var/lib/dpkg/updates")
    file(TOUCH "${root}/var/lib/dpkg/status")
    # The maintainer scripts run here, not in a chroot, and find the root in DPKG_ROOT.
    # The throwaway root has no Qt, so the dependencies cannot be met. dpkg
    # looks for ldconfig on PATH, and would log to the machine's own log.
    set(dpkg ${CMAKE_COMMAND} -E env "PATH=$ENV{PATH}:/usr/sbin:/sbin"
        ${DPKG} --root=${root} --log=${OUT}/dpkg.log
        --force-script-chrootless --force-not-root --force-depends)
    run(${dpkg} --install "${deb}")
    file(GLOB program "${root}/usr/*/tumblebox")
    if(NOT program)
        message(FATAL_ERROR "the package installed no program")
    endif()
    # What earlier builds, run by root, wrote beside the installed program.
    cmake_path(REPLACE_FILENAME program home.htm OUTPUT_VARIABLE page)
    file(WRITE "${page}" "<html></html>\n")
    run(${dpkg} --purge tumblebox)
    file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    list(FILTER left EXCLUDE REGEX "^var(/lib(/dpkg(/.*)?)?)?$")
    if(left)
        list(JOIN left "\n  " l)
        message(FATAL_ERROR "left after purge:\n  ${l}")
    endif()
    return()
endif()
if(MODE STREQUAL "install")
    run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${OUT}/usr")
    file(GLOB_RECURSE shipped RELATIVE "${OUT}/usr" "${OUT}/*")
    # Also fails when the desktop entry the metainfo launches is not installed.
    string(REPLACE "," ";" appstream_options "${APPSTREAM_OPTIONS}")
    run(${APPSTREAMCLI} validate-tree ${appstream_options} "${OUT}")
    file(READ "${OUT}/usr/share/metainfo/${APP_ID}.metainfo.xml" metainfo)
    if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
        message(FATAL_ERROR "the metainfo has no release ${VERSION}")
    endif()
    file(READ "${OUT}/usr/share/applications/${APP_ID}.desktop" entry)
    if(NOT entry MATCHES "\nIcon=${APP_ID}\n")
        message(FATAL_ERROR "the desktop entry does not name the icon ${APP_ID}")
    endif()
elseif(MODE STREQUAL "deb")
    build_deb()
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
