// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

#include <functional>

class QPainter;
class QRectF;

// Draws a picture into `target`, at whatever size it is.
using TIconDrawing = std::function<void(QPainter &painter, const QRectF &target)>;

// An icon that is drawn afresh for each size in device pixels that it is
// asked for, instead of being stretched from a stored picture, so that it
// stays crisp at any scale.
QIcon DrawnIcon(TIconDrawing drawing);
