// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "buscheck.h"

#include "socketprobe.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <chrono>

namespace {

constexpr auto AnswerTime = std::chrono::milliseconds(1000);

// The socket of the first address in a bus address list, such as
// "unix:path=/run/user/1000/bus" or "unix:abstract=/tmp/dbus-x,guid=…";
// empty when that address is no Unix socket.
struct TBusSocket {
    QByteArray Path;
    bool Abstract = false;
};

TBusSocket FirstUnixSocket(const QByteArray &addresses)
{
    const QByteArray first = addresses.split(';').constFirst();
    if (!first.startsWith("unix:"))
        return {};
    for (const QByteArray &pair : first.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        if (key == "path")
            return {value, false};
        if (key == "abstract")
            return {value, true};
    }
    return {};
}

} // namespace

void SkipSilentSessionBus()
{
    const TBusSocket bus = FirstUnixSocket(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    if (bus.Path.isEmpty())
        return;
    // The protocol opens with a zero byte; a bare AUTH asks which ways to
    // log in there are, which every bus answers at once.
    if (UnixSocketAnswers(bus.Path, bus.Abstract, QByteArray("\0AUTH\r\n", 7), AnswerTime))
        return;
    // Not a socket: the connection is refused at once. An empty address
    // would not do: the bus library would then start a bus of its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}
