// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "socketprobe.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Builds the address, connects without blocking, sends the request and waits for one byte;
// connecting and waiting all share the one deadline set from `wait`.
bool UnixSocketAnswers(const QByteArray &path, bool abstract, const QByteArray &request, std::chrono::milliseconds wait)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    // Clamped at 0, so poll never gets a negative timeout, which would wait with no bound; a
    // deadline already 3 ms past gives 0, and poll returns at once.
    const auto msLeft = [deadline] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        return int(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    };
    sockaddr_un address{};
    // An abstract name counts its leading zero byte; a path name needs room after it for the
    // terminating zero that `address{}` left there.
    const qsizetype used = path.size() + (abstract ? 1 : 0);
    if (path.isEmpty() || used >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + (abstract ? 1 : 0), path.constData(), size_t(path.size()));
    // A 10-byte abstract name gives offset + 11 with no terminator; a 10-byte path gives offset +
    // 10 + 1, counting its zero.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(used) + (abstract ? 0 : 1));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return false;
    // A full queue of waiting connections refuses for now: try again for a while.
    int connected = -1;
    // EAGAIN retries every 10 ms until the deadline; any other error ends the loop unconnected.
    while ((connected = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), length)) != 0 && errno == EAGAIN
           && msLeft() > 0)
        ::poll(nullptr, 0, 10);
    bool answers = false;
    if (connected == 0
        && ::send(socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL) == ssize_t(request.size())) {
        pollfd reply{socket, POLLIN, 0};
        int ready = 0;
        // An interrupted poll is asked again with only the time still left.
        while ((ready = ::poll(&reply, 1, msLeft())) < 0 && errno == EINTR) {
        }
        char byte = 0;
        // A timeout, an error or a closed peer (recv returning 0) all give false.
        answers = ready > 0 && ::recv(socket, &byte, 1, 0) == 1;
    }
    ::close(socket);
    return answers;
}
