// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// The worst help files that the reader still accepts, for each bound on
// what a topic may hold and for each pair of bounds at once, and the cost
// of showing one: bench/helpbounds.sh writes them, then times each against
// the shipped help.
//
//   bench_helpbounds write <folder>   one folder a shape, each with TALYROLL.HLP
//   bench_helpbounds show <file>      prints "<ms> <peak KiB> page|notice":
//                                     reading, page writing and layout of
//                                     topic 1 at the viewer's width
#include "help/helpfile.h"
#include "help/helpmarkup.h"
#include "help/helpviewer.h"
#include "help/htmltokens.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>

#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

using TMarkup = THelpMarkup;

// A shape: its body repeated between an opening and a closing; "@" in the
// body is where a shape held inside it goes, "x" when none. Depth is how
// deep the body nests elements, so that a shape inside it nests less.
struct TShape {
    const char *Name;
    QByteArray Open;
    std::function<QByteArray(int depth)> Body;
    QByteArray Close;
    int Depth = 0;
};

QByteArray Repeat(const QByteArray &text, qsizetype times)
{
    return text.repeated(std::max<qsizetype>(times, 0));
}

QByteArray Line(int letters, qsizetype length)
{
    // Words of `letters` letters, `length` characters in all.
    const QByteArray word = QByteArray(letters, 'w') + ' ';
    return Repeat(word, length / word.size());
}

std::vector<TShape> Shapes()
{
    const int lineWords = TMarkup::MaxLine - 10;
    const QByteArray value = "#" + QByteArray(THtmlTokens::MaxAttributeValue - 1, 'v');
    QByteArray attributes;
    for (int i = 0; i < THtmlTokens::MaxAttributes; ++i)
        attributes += " href=\"" + value + "\"";
    return {
        {"nesting", "", [](int depth) { return Repeat("<ul><li>", depth / 2) + "@" + Repeat("</li></ul>", depth / 2); },
         "", TMarkup::MaxNesting},
        {"tables", "",
         [](int) {
             return Repeat("<table><tr><td>", TMarkup::MaxTableNesting) + "@"
                    + Repeat("</td></tr></table>", TMarkup::MaxTableNesting);
         },
         "", 3 * TMarkup::MaxTableNesting},
        {"word", "", [=](int) { return Line(TMarkup::MaxWord, lineWords) + "@<br>"; }, "", 0},
        {"elements", "", [](int) { return QByteArray("<b>@</b>"); }, "", 1},
        {"blocks", "<ul><li><pre>", [](int) { return QByteArray("@\n"); }, "</pre></li></ul>", 3},
        {"cells", "<table><tr>", [](int) { return QByteArray("<td>@</td>"); }, "</tr></table>", 3},
        {"line", "", [=](int) { return Line(4, lineWords) + "@<br>"; }, "", 0},
        {"page", "", [](int) { return "<p>" + Line(4, 995) + "@</p>"; }, "", 1},
        {"attributes", "", [=](int) { return "<a" + attributes + ">@</a>"; }, "", 1},
    };
}

const QByteArray Head = "<meta name=\"tallyroll-help\" content=\"1\">\n"
                        "<section id=\"contents\"><h1>Contents</h1></section>\n";

QByteArray TopicFile(const QByteArray &topic)
{
    return Head + "<section id=\"rules\" data-context=\"1\"><h1>Rules</h1>" + topic + "</section>\n";
}

bool Passes(const QByteArray &file)
{
    return THelpFile::Parse(file, QStringLiteral("TALYROLL.HLP")).Error().isEmpty();
}

// The largest `n` in [1, top] for which `make(n)` passes, or 0: the files
// grow with `n` and a bound refuses them from some `n` on.
int Largest(const std::function<QByteArray(int)> &make, int top)
{
    if (!Passes(make(1)))
        return 0;
    int good = 1, bad = top + 1;
    while (bad - good > 1) {
        const int middle = good + (bad - good) / 2;
        (Passes(make(middle)) ? good : bad) = middle;
    }
    return good;
}

// `outer` repeated as often as passes, each body holding `inner` repeated
// as often as passes in one body; with no inner shape, "x". A nesting shape
// nests as deep as the other lets it.
QByteArray Worst(const TShape &outer, const TShape *inner)
{
    const auto fill = [&](int depth, int m) {
        if (!inner)
            return QByteArray("x");
        return inner->Open + Repeat(inner->Body(depth).replace("@", "x"), m) + inner->Close;
    };
    const auto topic = [&](int depth, int m, int n) {
        return TopicFile(outer.Open + Repeat(outer.Body(depth).replace("@", fill(depth, m)), n) + outer.Close);
    };
    int depth = TMarkup::MaxNesting;
    while (depth > 0 && !Passes(topic(depth, 1, 1)))
        --depth;
    // No file larger than the reader reads is worth making.
    const qsizetype innerBody = inner ? std::max<qsizetype>(inner->Body(depth).size(), 1) : 1;
    const int m =
        inner ? std::max(
            Largest([&](int m) { return topic(depth, m, 1); }, int(THelpFile::MaxFileSize / innerBody + 1)), 1)
              : 1;
    const qsizetype body = std::max<qsizetype>(topic(depth, m, 2).size() - topic(depth, m, 1).size(), 1);
    const int n = Largest([&](int n) { return topic(depth, m, n); }, int(THelpFile::MaxFileSize / body + 1));
    return topic(depth, m, std::max(n, 1));
}

// The file bound: as many topics as the file may hold, each as large as the
// page bound lets it be.
QByteArray WorstFile()
{
    const QByteArray topic = "<p>" + Line(4, 995) + "</p>";
    QByteArray file = TopicFile(Repeat(topic, TMarkup::MaxPage / 1000 - 1));
    const qsizetype each = (THelpFile::MaxFileSize - file.size()) / (THelpFile::MaxTopics - 2) - 40;
    const QByteArray small = "<p>" + Line(4, each - 8) + "</p>";
    for (int i = 0; i < THelpFile::MaxTopics - 2; ++i)
        file += "<section id=\"t" + QByteArray::number(i) + "\">" + small + "</section>\n";
    return file;
}

int Write(const QString &folder)
{
    const std::vector<TShape> shapes = Shapes();
    const auto save = [&](const QString &name, const QByteArray &file) {
        QDir(folder).mkpath(name);
        QFile out(QDir(folder).filePath(name + "/TALYROLL.HLP"));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return false;
        std::printf("%s\t%lld bytes\t%s\n", qPrintable(name), static_cast<long long>(file.size()),
                    Passes(file) ? "passes" : "refused");
        return true;
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!save(QString::fromLatin1(shapes[i].Name), Worst(shapes[i], nullptr)))
            return 1;
        for (std::size_t j = 0; j < shapes.size(); ++j) {
            if (j == i)
                continue;
            const QString name =
                QStringLiteral("%1+%2").arg(QLatin1String(shapes[i].Name), QLatin1String(shapes[j].Name));
            if (!save(name, Worst(shapes[i], &shapes[j])))
                return 1;
        }
    }
    if (!save(QStringLiteral("file"), WorstFile()))
        return 1;
    // Not a bound's shape but what a refused tag may cost: a file of one
    // tag whose attributes are all refused.
    const QByteArray refused = "<p" + Repeat(" a", (THelpFile::MaxFileSize - Head.size() - 200) / 2) + ">x</p>";
    if (!save(QStringLiteral("refused-attributes"), TopicFile(refused)))
        return 1;
    return 0;
}

int Show(const QString &path)
{
    const QFileInfo file(path);
    THelpViewer viewer;
    viewer.SetFolders({file.absolutePath()});
    QElapsedTimer clock;
    clock.start();
    const bool page = viewer.ShowContext(file.fileName(), 1);
    viewer.Browser()->viewport()->grab();
    // The layout goes on in steps after the first screenful: all of it.
    viewer.Browser()->document()->size();
    const qint64 shown = clock.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld %s\n", static_cast<long long>(shown), usage.ru_maxrss, page ? "page" : "notice");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("write"))
        return Write(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("show"))
        return Show(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: bench_helpbounds write <folder> | show <file named TALYROLL.HLP>\n");
    return 2;
}
