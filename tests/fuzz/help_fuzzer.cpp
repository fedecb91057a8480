// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// A libFuzzer target over everything a help file goes through before a
// player sees it: the file is read and checked, each topic's page is
// written afresh, and each page, or the notice that takes the place of a
// file that cannot be shown, is laid out in the viewer's own page at the
// viewer's width and read as a screen reader reads it.
#include "help/helpfile.h"
#include "help/helppage.h"
#include "help/helpviewer.h"
#include "help/readertext.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What lives for the whole run: the application on Qt's offscreen
// platform, the folder the input is written to, and a viewer, shown, whose
// page lays every input out.
struct TRun {
    QTemporaryDir Folder;
    QString File;
    THelpViewer *Viewer = nullptr;
    THelpPage *Page = nullptr;
};
TRun *Run = nullptr;

// Lays the page's document out in full, as the viewer does by the time
// the page has been painted and scrolled through, and reads it as a screen
// reader would.
void LayOut(THelpPage &page)
{
    QTextDocument &document = *page.document();
    const QSizeF size = document.documentLayout()->documentSize();
    const QList<TTextRange> lines = ReaderLines(document);
    const QString heard = ReaderText(document);
    // The reader's lines cover the text it hears from start to end, each
    // holding some of it, with nothing left out and nothing twice.
    int start = 0;
    for (const TTextRange &line : lines) {
        if (line.Start != start || line.End <= line.Start || line.End > heard.size()) {
            std::fprintf(stderr, "help_fuzzer: a reader's line %d..%d, after one ending at %d, in a text of %lld\n",
                         line.Start, line.End, start, static_cast<long long>(heard.size()));
            std::abort();
        }
        start = line.End;
    }
    if (!lines.isEmpty() && start != heard.size()) {
        std::fprintf(stderr, "help_fuzzer: the reader's lines end at %d, in a text of %lld\n", start,
                     static_cast<long long>(heard.size()));
        std::abort();
    }
    if (size.width() < 0 || size.height() < 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The fuzzer's own arguments are none of Qt's business.
    static int argc = 1;
    static char name[] = "help_fuzzer";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The viewer as every player gets it, whatever the developer's desktop
    // says about scale, fonts or style.
    for (const char *setting :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(setting);
    // Made once and never destroyed, as libFuzzer ends the process with
    // exit(): an application destroyed among the statics would outlive the
    // ones our accessibility code keeps, which the program's own, ended
    // with main(), never does.
    new QApplication(argc, argv);
    Run = new TRun;
    if (!Run->Folder.isValid()) {
        std::fprintf(stderr, "help_fuzzer: no temporary folder: %s\n", qPrintable(Run->Folder.errorString()));
        std::exit(1);
    }
    Run->File = Run->Folder.filePath(QStringLiteral("TALYROLL.HLP"));
    Run->Viewer = new THelpViewer;
    Run->Page = Run->Viewer->findChild<THelpPage *>();
    if (!Run->Page) {
        std::fprintf(stderr, "help_fuzzer: the viewer has no help page\n");
        std::exit(1);
    }
    // Shown, so that its layout gives the page the width a player sees.
    Run->Viewer->show();
    QCoreApplication::processEvents();
    std::fprintf(stderr, "help_fuzzer: pages are laid out %d pixels wide\n", Run->Page->viewport()->width());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(Run->File);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const THelpFile help = THelpFile::Read(Run->File);
    if (!help.Error().isEmpty()) {
        if (!help.Topics().isEmpty())
            std::abort(); // a file with a notice shows no topic
        Run->Page->ShowPlainText(help.Error());
        LayOut(*Run->Page);
    }
    for (const THelpFile::TTopic &topic : help.Topics()) {
        Run->Page->ShowHtml(topic.Html);
        LayOut(*Run->Page);
    }
    // The page drops each document it no longer shows on the next turn of
    // the event loop: here, after each input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
