# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Fails when a .ts file is out of date with the code (a text added, changed
# or dropped there and not here) or holds a text not yet translated, so that
# no new text ships untranslated.
#
# English's catalogue (COUNTS_ONLY) holds only the texts that count.
#
#   cmake -DSOURCE_DIR=... -DLUPDATE=... -DWORK_DIR=... -DLANGUAGES=de;fr;es -DCOUNTS_ONLY=en
#         -P check_translations_current.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/i18n/lupdate.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(language IN LISTS LANGUAGES COUNTS_ONLY)
    set(only "")
    if(language IN_LIST COUNTS_ONLY)
        set(only -pluralonly)
    endif()
    set(committed ${SOURCE_DIR}/i18n/tallyroll_${language}.ts)
    set(updated ${WORK_DIR}/tallyroll_${language}.ts)
    file(COPY_FILE ${committed} ${updated})
    execute_process(COMMAND ${LUPDATE} ${TALLYROLL_LUPDATE_ARGUMENTS} ${only} -ts ${updated}
                    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${committed}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${committed} ${updated} RESULT_VARIABLE differs)
    if(differs)
        string(APPEND failures "\n  i18n/tallyroll_${language}.ts differs from the texts in the code")
    endif()
    file(READ ${committed} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\"" unfinished "${text}")
    foreach(entry IN LISTS unfinished)
        string(REGEX MATCH "<source>([^<]*)</source>" ignored "${entry}")
        string(APPEND failures "\n  i18n/tallyroll_${language}.ts has no translation of \"${CMAKE_MATCH_1}\"")
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "The translations are not current:${failures}\n"
        "Run `cmake --build build --target update_translations`, translate what is new, and commit the .ts files.")
endif()
message(STATUS "Every translation is current and complete")
