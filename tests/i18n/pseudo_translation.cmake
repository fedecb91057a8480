# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Writes a pseudo-translation of the program's texts: every translation is
# its English source between the marks "[" and "]", and with the marks and
# some "~" about 30 % longer than the source, so that a test sees at once a text that escaped
# translation (no marks) and a place too tight for a longer language.
# Accelerator marks and %1 placeholders are kept as they stand.
#
#   cmake -DTS=<any of our .ts files> -DOUT=<pseudo .ts> -P pseudo_translation.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${TS}" text)
set(result "")
while(TRUE)
    string(FIND "${text}" "<message" start)
    if(start EQUAL -1)
        break()
    endif()
    string(FIND "${text}" "</message>" end)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${text}" 0 ${start} before)
    math(EXPR length "${end} - ${start}")
    string(SUBSTRING "${text}" ${start} ${length} message)
    string(SUBSTRING "${text}" ${end} -1 text)

    string(REGEX MATCH "<source>([^<]*)</source>" ignored "${message}")
    set(source "${CMAKE_MATCH_1}")
    # Each line of the text grows by itself, as a translated line would.
    set(pseudo "")
    set(rest "${source}")
    set(marks 2)
    while(NOT rest STREQUAL "")
        string(FIND "${rest}" "\n" newline)
        if(newline EQUAL -1)
            set(line "${rest}")
            set(rest "")
            set(end "")
        else()
            string(SUBSTRING "${rest}" 0 ${newline} line)
            math(EXPR after "${newline} + 1")
            string(SUBSTRING "${rest}" ${after} -1 rest)
            set(end "\n")
        endif()
        # The length in letters, each XML entity counted as one; the marks
        # count towards the first line's growth.
        string(REGEX REPLACE "&[a-z#0-9]+;" "x" letters "${line}")
        string(LENGTH "${letters}" count)
        math(EXPR extra "(${count} * 3 + 9) / 10 - ${marks}")
        set(marks 0)
        set(padding "")
        if(extra GREATER 0)
            string(REPEAT "~" ${extra} padding)
        endif()
        string(APPEND pseudo "${line}${padding}${end}")
    endwhile()
    string(REGEX REPLACE "<translation[^>]*>[^<]*</translation>"
           "<translation>[${pseudo}]</translation>" message "${message}")
    # A text that counts has a form for each count: each is the pseudo-text.
    string(REGEX REPLACE "<translation[^>]*>" "<translation>" message "${message}")
    string(REGEX REPLACE "<numerusform>[^<]*</numerusform>" "<numerusform>[${pseudo}]</numerusform>" message
           "${message}")
    string(APPEND result "${before}${message}")
endwhile()
string(APPEND result "${text}")
file(WRITE "${OUT}" "${result}")
