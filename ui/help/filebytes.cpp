// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "filebytes.h"

#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the reading thread and the one that waits for it share: the thread
// may outlive the wait when a read blocks.
struct TShared {
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    QByteArray Bytes;
    int Error = 0;
};

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

TFileBytes ReadFileBytes(const QString &path, qint64 largest, std::chrono::milliseconds patience)
{
    TFileBytes result;
    const QByteArray name = QFile::encodeName(path);
    // Links are followed, as for any file the program is given; O_NONBLOCK
    // keeps a pipe or a leased file from holding the open.
    const int file = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        const int error = errno;
        using TOutcome = TFileBytes::TOutcome;
        if (error == ENOENT || error == ENOTDIR) {
            // Only to say why nothing was opened: a link whose target is
            // missing is named as such.
            QByteArray target(4096, '\0');
            const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
            result.Outcome = length >= 0 ? TOutcome::LinkNowhere : TOutcome::Missing;
            if (length >= 0)
                result.LinkTarget = QFile::decodeName(target.left(length));
        } else if (error == EWOULDBLOCK || error == EAGAIN) {
            // Only a lease taken by another program makes the open wait.
            result.Outcome = TOutcome::Busy;
        } else if (error == ELOOP) {
            result.Outcome = TOutcome::LinkLoop;
        } else {
            result.Outcome = TOutcome::Failed;
            result.Reason = SystemReason(error);
        }
        return result;
    }
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = errno;
        if (S_ISDIR(status.st_mode)) {
            result.Outcome = TFileBytes::TOutcome::Folder;
        } else if (status.st_mode != 0) {
            result.Outcome = TFileBytes::TOutcome::Device;
        } else {
            result.Outcome = TFileBytes::TOutcome::Failed;
            result.Reason = SystemReason(error);
        }
        ::close(file);
        return result;
    }

    // A regular file's read may still block (a file system that does not
    // answer, a file under /proc that waits for news): the thread reads, and
    // if it takes too long it is left to end on its own with the file.
    auto shared = std::make_shared<TShared>();
    std::thread([shared, file, largest] {
        QByteArray bytes;
        int error = 0;
        // The bytes read are counted, not the size the file claims: a file
        // under /proc claims none and may give without end. Whole chunks are
        // asked for, as some of those files want.
        constexpr qsizetype Chunk = 64 * 1024;
        while (bytes.size() <= largest) {
            const qsizetype at = bytes.size();
            bytes.resize(at + Chunk);
            const ssize_t got = ::read(file, bytes.data() + at, size_t(Chunk));
            bytes.resize(at + std::max<ssize_t>(got, 0));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                error = errno;
            if (got <= 0)
                break;
        }
        if (bytes.size() > largest + 1)
            bytes.truncate(largest + 1);
        ::close(file);
        const std::lock_guard<std::mutex> lock(shared->Lock);
        shared->Bytes = std::move(bytes);
        shared->Error = error;
        shared->Done = true;
        shared->Ended.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->Lock);
    if (!shared->Ended.wait_for(lock, patience, [&shared] { return shared->Done; })) {
        result.Outcome = TFileBytes::TOutcome::Slow;
        return result;
    }
    if (shared->Error != 0) {
        result.Outcome = TFileBytes::TOutcome::Failed;
        result.Reason = SystemReason(shared->Error);
        return result;
    }
    result.Outcome = TFileBytes::TOutcome::Read;
    result.Bytes = std::move(shared->Bytes);
    return result;
}
