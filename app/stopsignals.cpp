// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "stopsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Long enough for a loaded machine to close the windows and tear down the
// toolkit, short enough that a player who asked to stop sees it happen.
constexpr unsigned GraceSeconds = 5;

int Pipe[2] = {-1, -1};
volatile sig_atomic_t StopAsked = 0;
volatile sig_atomic_t Ending = 0;
volatile sig_atomic_t EndStatus = 0;

// Ends the process at once, with no clean-up of any kind: straight to the
// kernel, since a sanitizer build's _exit() first scans for leaks, which
// hangs while another thread is stuck holding the allocator.
[[noreturn]] void EndNow()
{
    ::syscall(SYS_exit_group, int(EndStatus));
    for (;;) // not reached
        ::pause();
}

extern "C" void OnAlarm(int)
{
    EndNow();
}

extern "C" void OnStopSignal(int)
{
    // Only what a signal handler may do: a flag, one write, an alarm;
    // errno left as it was.
    if (StopAsked || Ending)
        EndNow(); // asked again, or the loop is over: no more waiting
    const int saved = errno;
    StopAsked = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(Pipe[1], &byte, 1);
    ::alarm(GraceSeconds);
    errno = saved;
}

void InstallHandler(int signal, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

void CatchStopSignals()
{
    if (Pipe[0] >= 0)
        return;
    // Without the pipe a signal still sets the flag and the alarm.
    [[maybe_unused]] const int made = ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe);
    InstallHandler(SIGALRM, OnAlarm);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        InstallHandler(signal, OnStopSignal);
}

void StopOnSignals(std::function<void()> stop)
{
    CatchStopSignals();
    if (Pipe[0] < 0)
        return; // the program still ends on a signal, only not gently
    auto *notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [stop = std::move(stop)] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(Pipe[0], &byte, 1);
        stop();
    });
}

bool StopRequested()
{
    return StopAsked != 0;
}

void EndWithin(int status)
{
    InstallHandler(SIGALRM, OnAlarm);
    EndStatus = status;
    Ending = 1;
    ::alarm(GraceSeconds);
}
