# Installs the build into a fresh prefix and checks what a desktop gets: the
# two programs and what they read beside them in bin/, the sound module,
# their entries and their icons, and the prefix's list of what was installed,
# and nothing else; the list names every installed file once, also after a
# second install into the prefix; the install writes no list of CMake's into
# the build folder (written by root through sudo, it would fail a later
# install by the user); the entries pass desktop-file-validate without a hint;
# and each installed program starts headless.
# Run with: cmake -DBUILD_DIR=<build> -DPREFIX=<scratch folder> -DVALIDATE=<desktop-file-validate>
#   -DQUARVEL_DIR=<folder of the built quarvel> -DICON_SIZES=<sizes, comma-separated>
#   -DMEDIA_BACKEND=<the sound backend module, relative to the prefix>
#   -P install_test.cmake
foreach(var BUILD_DIR PREFIX VALIDATE QUARVEL_DIR ICON_SIZES MEDIA_BACKEND)
    if("${${var}}" STREQUAL "")
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT EXISTS "${VALIDATE}")
    message(FATAL_ERROR "desktop-file-validate is missing: scripts/install-deps.sh test installs it")
endif()
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")

file(REMOVE_RECURSE ${PREFIX})
# Lists an older install left in the build folder are CMake's own; gone, any
# found after the install was written by it.
file(GLOB build_lists ${BUILD_DIR}/install_manifest*.txt)
if(build_lists)
    file(REMOVE ${build_lists})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
file(GLOB build_lists ${BUILD_DIR}/install_manifest*.txt)
if(build_lists)
    message(FATAL_ERROR "the install wrote into the build folder: ${build_lists}")
endif()

set(expected
    bin/lorvane
    bin/quarvel
    bin/quarvel-theme.wav
    bin/pp0c.bmp
    ${MEDIA_BACKEND}
    share/applications/lorvane.desktop
    share/applications/quarvel.desktop
    share/lorvane/install_manifest.txt)
foreach(size IN LISTS ICON_SIZES)
    foreach(program lorvane quarvel)
        list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${program}.png)
    endforeach()
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " shown "${installed}")
    string(REPLACE ";" "\n  " wanted "${expected}")
    message(FATAL_ERROR "installed:\n  ${shown}\nexpected:\n  ${wanted}")
endif()

# The prefix's list: every installed file by its full path, one a line, each
# once; a second install into the same prefix leaves the same list.
set(listed_expected)
foreach(file IN LISTS expected)
    list(APPEND listed_expected ${PREFIX}/${file})
endforeach()
foreach(install first second)
    if(install STREQUAL "second")
        execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                        RESULT_VARIABLE result OUTPUT_QUIET)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "the second cmake --install failed: ${result}")
        endif()
    endif()
    file(STRINGS ${PREFIX}/share/lorvane/install_manifest.txt listed)
    list(SORT listed)
    if(NOT listed STREQUAL listed_expected)
        string(REPLACE ";" "\n  " shown "${listed}")
        string(REPLACE ";" "\n  " wanted "${listed_expected}")
        message(FATAL_ERROR
                "the list after the ${install} install:\n  ${shown}\nexpected:\n  ${wanted}")
    endif()
endforeach()

foreach(program lorvane quarvel)
    set(entry ${PREFIX}/share/applications/${program}.desktop)
    execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE result
                    OUTPUT_VARIABLE said ERROR_VARIABLE said)
    # A hint fails too: one is an entry with two main categories, which a menu
    # shows twice.
    if(NOT result EQUAL 0 OR said MATCHES "(error|warning|hint):")
        message(FATAL_ERROR "desktop-file-validate ${program}.desktop:\n${said}")
    endif()
    file(READ ${entry} text)
    foreach(line "Exec=${PREFIX}/bin/${program}" "Icon=${program}")
        string(FIND "${text}" "\n${line}\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${program}.desktop lacks the line ${line}:\n${text}")
        endif()
    endforeach()
endforeach()

foreach(size IN LISTS ICON_SIZES)
    foreach(program lorvane quarvel)
        set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${program}.png)
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        file(READ ${icon} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 w)
        string(SUBSTRING "${header}" 40 8 h)
        math(EXPR w "0x${w}")
        math(EXPR h "0x${h}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
            message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${header})")
        endif()
    endforeach()
endforeach()

# The programs take no options and stay open until the user closes them: one
# still running when timeout stops it (status 124) has started; a crash, a
# missing library or an early failure gives another status.
foreach(program lorvane quarvel)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                timeout 5 ${PREFIX}/bin/${program}
        WORKING_DIRECTORY ${PREFIX}
        RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(NOT result EQUAL 124 AND NOT result EQUAL 0)
        message(FATAL_ERROR "installed ${program} did not start (status ${result}):\n${said}")
    endif()
endforeach()
