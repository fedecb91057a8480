# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
# How lupdate reads the texts from the code, relative to the project folder:
# the same for the update target and for the test that the .ts files are
# current. No line numbers, so that a .ts file changes only when a text does.
set(TALLYROLL_LUPDATE_ARGUMENTS -silent -locations none -no-obsolete ui app)
