# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# Fails, naming them, when any registered test has no time limit of its
# own (a hang would then hold the whole run until ctest's default of
# 25 minutes, or for good).
#
#   cmake -DCTEST=<ctest> -DBUILD_DIR=<build folder> -P check_every_test_bounded.cmake
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest could not list the tests: ${errors}")
endif()
string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
    message(FATAL_ERROR "ctest lists no tests")
endif()
math(EXPR last "${count} - 1")
set(unbounded)
foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    set(timeout "")
    string(JSON properties ERROR_VARIABLE no_properties GET "${listing}" tests ${index} properties)
    if(NOT no_properties)
        string(JSON property_count LENGTH "${properties}")
        if(property_count GREATER 0)
            math(EXPR last_property "${property_count} - 1")
            foreach(p RANGE ${last_property})
                string(JSON property_name GET "${properties}" ${p} name)
                if(property_name STREQUAL "TIMEOUT")
                    string(JSON timeout GET "${properties}" ${p} value)
                endif()
            endforeach()
        endif()
    endif()
    if(NOT timeout OR timeout LESS_EQUAL 0)
        list(APPEND unbounded ${name})
    endif()
endforeach()
if(unbounded)
    list(JOIN unbounded ", " names)
    message(FATAL_ERROR "tests without a time limit of their own: ${names}")
endif()
message(STATUS "all ${count} tests have a time limit")
