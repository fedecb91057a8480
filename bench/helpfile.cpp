// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// Reads a help file as the viewer does and prints the milliseconds it took
// and the topics found, then the milliseconds from asking the viewer for a
// topic to its page or notice, painted: bench/helpfile.sh feeds it hostile
// files of growing size to see how the time grows.
//
//   bench_helpfile <help file named TALYROLL.HLP> [topic number]
#include "help/helpfile.h"
#include "help/helpviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextBrowser>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: bench_helpfile <help file named TALYROLL.HLP> [topic number]\n");
        return 2;
    }
    const QFileInfo file(QString::fromLocal8Bit(argv[1]));
    QElapsedTimer clock;
    clock.start();
    const THelpFile help = THelpFile::Read(file.filePath());
    const qint64 read = clock.elapsed();

    THelpViewer viewer;
    viewer.SetFolders({file.absolutePath()});
    clock.restart();
    viewer.ShowContext(file.fileName(), argc == 3 ? QByteArray(argv[2]).toUInt() : 1);
    viewer.Browser()->viewport()->grab();
    const qint64 shown = clock.elapsed();
    // The layout goes on in steps after the first screenful: all of it.
    viewer.Browser()->document()->size();
    std::printf("%lld ms to read, %lld topics, %lld ms to a page or notice, %lld ms to lay all of it out\n",
                static_cast<long long>(read), static_cast<long long>(help.Topics().size()),
                static_cast<long long>(shown), static_cast<long long>(clock.elapsed()));
    return 0;
}
