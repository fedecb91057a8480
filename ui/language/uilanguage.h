// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language the windows speak. It follows the desktop's user interface
// languages in their order of preference (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG): the first that is English or one of ours wins, and
// English stands where none is. English's counts ("One square is free.")
// come from a catalogue of their own, installed with the application object.

// How many of the languages in LANGUAGE count: the first 32, within its
// first 1024 characters. A desktop lists a handful; Qt weighs each entry
// of the list against the others, so a list of thousands held the windows
// back for seconds. Shortens LANGUAGE in the environment to that, so that
// Qt and every library read the same list. Call first thing in main(),
// before any application object exists.
inline constexpr int MostUiLanguages = 32;
inline constexpr int LongestUiLanguageList = 1024;
void BoundUiLanguageList();

// Installs the program's translation of the first matching language and
// Qt's own for the same language (its standard buttons and context menus).
// Returns the language's code ("de"), or an empty text for English. Call
// once, before any window is made.
QString InstallUiLanguage();

// The code of the language installed, or an empty text for English.
QString UiLanguage();

// Names of a language's own version of `file` to look for before `file`
// itself: "TALYROLL_de.HLP" for "TALYROLL.HLP" in German.
QStringList LocalisedFileNames(const QString &file);
