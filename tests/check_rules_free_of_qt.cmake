# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
# Fails when a source file of the rules library names Qt.
file(GLOB sources "${SOURCE_DIR}/*")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" offending REGEX "#include *<Q|Qt6|QT_|Q_OBJECT")
    if(offending)
        message(FATAL_ERROR "${source} refers to Qt: ${offending}")
    endif()
endforeach()
