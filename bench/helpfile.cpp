// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// Reads a help file as the viewer does and prints the milliseconds it took
// and the topics found: bench/helpfile.sh feeds it hostile files of growing
// size to see how the time grows.
//
//   bench_helpfile <help file>
#include "help/helpfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_helpfile <help file>\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    const THelpFile help = THelpFile::Read(QString::fromLocal8Bit(argv[1]));
    std::printf("%lld ms, %lld topics\n", static_cast<long long>(clock.elapsed()),
                static_cast<long long>(help.Topics().size()));
    return 0;
}
