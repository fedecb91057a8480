// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <chrono>

// Whether a server on a Unix socket answers, asked with a bound: start-up
// asks the display server and the session bus before Qt does, since Qt
// would wait for a silent one for good (or for over half a minute).

// True when a program accepts a connection on the Unix socket `path` (in
// the abstract namespace when `abstract`) and, sent `request`, answers
// with at least one byte within `wait`. A socket file with nothing behind
// it answers nothing, nor does a server that is stuck.
bool UnixSocketAnswers(const QByteArray &path, bool abstract, const QByteArray &request,
                       std::chrono::milliseconds wait);
