// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

// A piece of a help file as a caption or a notice may quote it: on one line,
// without control characters, invisible marks or the controls that turn
// the direction of text (so that it reads as written), its spaces
// collapsed, and cut to at most `most` characters and an ellipsis.
QString Excerpt(QStringView text, qsizetype most);
