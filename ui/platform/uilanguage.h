// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language the windows speak. It follows the desktop's user interface
// languages in their order of preference (LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG): the first that is English or one of ours wins, and
// English stands where none is.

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
