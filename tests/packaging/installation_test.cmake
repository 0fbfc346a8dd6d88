# Installs the build into a scratch prefix, and checks what a desktop takes from it: the entry, and
# an icon of each size that launchers ask for.
#   cmake -DBUILD=DIRECTORY -DPREFIX=DIRECTORY -P installation_test.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The installation failed")
endif()

set(faults)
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
