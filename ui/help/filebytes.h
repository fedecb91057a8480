// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// The bytes of a file that is opened once and judged by what was opened:
// the open does not wait (a pipe or a file leased to another program would
// hold it), the type is asked of the open file, and the reading is given a
// bound on time, so that whatever stands at the path, the answer comes soon.
struct TFileBytes {
    enum class TOutcome {
        Read,        // Bytes holds the file, or its first `largest` + 1 bytes
        Missing,     // nothing stands at the path
        LinkNowhere, // a link to a path where nothing stands; LinkTarget says where
        LinkLoop,    // a link that leads back round to itself
        Folder,
        Device, // a device, a pipe or a socket
        Busy,   // another program holds a lease on it
        Failed, // Reason says why, in the system's words
        Slow,   // the bytes did not come in time
    };
    TOutcome Outcome = TOutcome::Missing;
    QByteArray Bytes;
    QString LinkTarget;
    QString Reason;
};

TFileBytes ReadFileBytes(const QString &path, qint64 largest, std::chrono::milliseconds patience);
