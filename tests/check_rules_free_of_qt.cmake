# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
# Fails when a source file of the rules library names Qt, or holds a text
# in words: the rules speak in codes, and the windows word them in the
# players' language.
file(GLOB sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" offending REGEX "#include *<Q|Qt6|QT_|Q_OBJECT")
    if(offending)
        message(FATAL_ERROR "${source} refers to Qt: ${offending}")
    endif()
    # An exception's words are for a developer, not for the players.
    file(STRINGS "${source}" worded REGEX "^[^#/]*\"[^\"]*[A-Za-z][^\"]*\"")
    list(FILTER worded EXCLUDE REGEX "throw std::")
    if(worded)
        message(FATAL_ERROR "${source} holds a text for the players: ${worded}")
    endif()
endforeach()
