# Installs the build into a scratch prefix, and checks what a desktop takes from it: the entry, and
# an icon of each size that launchers ask for. The README installs right after ./run, which builds
# only PROGRAM, so everything that the installation takes from the build must come with it.
#   cmake -DBUILD=DIRECTORY -DPREFIX=DIRECTORY -DNINJA=PROGRAM -DPROGRAM=TARGET
#       -P installation_test.cmake

cmake_minimum_required(VERSION 3.25)

# The files that building a target makes, named as ninja names them.
function(made_by target result)
    execute_process(COMMAND ${NINJA} -C ${BUILD} -t graph ${target}
        OUTPUT_VARIABLE graph RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ninja cannot show what ${target} is built from")
    endif()
    string(REGEX MATCHALL "label=\"[^\"]+\"" labels "${graph}")
    list(TRANSFORM labels REPLACE "^label=\"(.*)\"$" "\\1")
    set(${result} ${labels} PARENT_SCOPE)
endfunction()

set(faults)
made_by(${PROGRAM} made_with_program)
made_by(all made_with_all)
file(GLOB_RECURSE scripts ${BUILD}/cmake_install.cmake)
foreach(script ${scripts})
    file(READ ${script} text)
    string(REGEX MATCHALL "file\\(INSTALL[^)]*\\)" commands "${text}")
    string(REGEX MATCHALL "\"[^\"]+\"" paths "${commands}")
    foreach(path ${paths})
        string(REPLACE "\"" "" path ${path})
        cmake_path(IS_PREFIX BUILD ${path} NORMALIZE in_build)
        if(NOT in_build)
            continue()
        endif()
        # Files that the configuration writes are there before any build.
        file(RELATIVE_PATH file ${BUILD} ${path})
        if(file IN_LIST made_with_all AND NOT file IN_LIST made_with_program)
            list(APPEND faults "building ${PROGRAM} does not make ${file}, which is installed")
        endif()
    endforeach()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    list(APPEND faults "the installation failed")
endif()

file(STRINGS ${PREFIX}/share/applications/kelm.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=kelm %F")
    list(APPEND faults "the desktop entry runs '${exec}', not 'kelm %F'")
endif()

set(icons ${PREFIX}/share/icons/hicolor)
if(NOT EXISTS ${icons}/32x32/apps/kelm.xpm)
    list(APPEND faults "the 32-pixel picture is missing")
endif()
foreach(size 16 24 48 64 128 256)
    set(png ${icons}/${size}x${size}/apps/kelm.png)
    if(NOT EXISTS ${png})
        list(APPEND faults "${size}x${size}/apps/kelm.png is missing")
        continue()
    endif()
    # The signature, then the width and height at the head of the first chunk.
    file(READ ${png} signature LIMIT 8 HEX)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${dimensions} 0 8 width)
    string(SUBSTRING ${dimensions} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        list(APPEND faults "${size}x${size}/apps/kelm.png is not a PNG of ${size} by ${size}")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
