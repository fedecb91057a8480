// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// A stand-in for a system library, placed in a folder the program is
// started from: if the loader ever takes it, it leaves a mark there.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void LeaveMark()
{
    const int file = ::open("standin-library-loaded", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file >= 0)
        ::close(file);
}
