// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// The stop signals against the real start-up, each case in a process of
// its own (the test runs itself again as that process): a signal is kept
// from any moment of start-up and ends the program before the board shows,
// a second one ends it at once, and the process ends a few seconds after a
// signal the event loop never answers, or after its event loop has ended
// whatever the teardown does.
#include "Game.h"
#include "formreferences.h"
#include "help/application.h"
#include "startup.h"
#include "stopsignals.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

const char *const ChildOption = "--stop-signals-case";

// What the case's process prints, one line each: the start-up steps, then
// "returned <status>" if start-up returned at all.
void Say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Blocks this thread for good, as a stuck toolkit would; only a signal's
// handler can end the process now.
[[noreturn]] void Stuck()
{
    for (;;)
        ::pause();
}

// The process of one case: starts the program as main() does, and at the
// step `at` does what `what` says.
int RunCase(int argc, char *argv[], const QString &what, const QString &at)
{
    CatchStopSignals();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    StopOnSignals([] {
        if (GameForm)
            GameForm->ExitMenuItemClick();
        else
            QCoreApplication::quit();
    });
    if (what == QLatin1String("teardown stuck")) {
        EndWithin(at.toInt());
        Stuck();
    }
    TStartupWindows windows = TStartupWindows::Shipped();
    windows.StepDone = [&](const QString &step, const TApplication &) {
        Say(step);
        if (step != at)
            return;
        if (what == QLatin1String("signal")) {
            ::raise(SIGTERM);
        } else if (what == QLatin1String("two signals")) {
            ::raise(SIGTERM);
            ::raise(SIGINT);
        } else if (what == QLatin1String("loop stuck")) {
            ::raise(SIGHUP);
            Stuck();
        }
    };
    const int status = RunProgram(windows);
    Say(QStringLiteral("returned %1").arg(status));
    return status;
}

} // namespace

class TestStopSignals : public QObject {
    Q_OBJECT

private slots:
    void signalWhileStarting_data();
    void signalWhileStarting();
    void endsAnyway_data();
    void endsAnyway();

private:
    // Runs one case in a process of its own; its output lines and status.
    static QStringList RunInOwnProcess(const QString &what, const QString &at, int *status);
    // Set once a case has hung: the cases after it would most likely hang
    // too, each for the whole bound, and together outlast the test's time
    // limit; they fail at once instead, saying why.
    static inline bool SomeCaseHung = false;
};

QStringList TestStopSignals::RunInOwnProcess(const QString &what, const QString &at, int *status)
{
    if (SomeCaseHung) {
        qWarning("not run: an earlier case hung");
        *status = -1;
        return {QStringLiteral("(not run: an earlier case hung)")};
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildOption), what, at});
    // Turns a hang into this row's failure; a case takes a few seconds.
    if (!process.waitForFinished(20000)) {
        qWarning("the case hung: killed after 20 s");
        SomeCaseHung = true;
        process.kill();
        process.waitForFinished();
        *status = -1;
        return {QStringLiteral("(hung)")};
    }
    *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A signal at each step of start-up, before the event loop runs: kept, and
// start-up ends with status 0 without showing the board. After the board
// shows, the event loop answers it as Exit.
void TestStopSignals::signalWhileStarting_data()
{
    QTest::addColumn<QString>("at");
    QTest::addColumn<bool>("boardShown");
    for (const char *step :
         {"splash created", "splash shown", "title set", "help file set", "main window created",
          "challenge dialog created", "failed-challenge dialog created", "splash painted", "delay run"})
        QTest::newRow(step) << QString::fromLatin1(step) << false;
    QTest::newRow("main window shown") << QStringLiteral("main window shown") << true;
}

void TestStopSignals::signalWhileStarting()
{
    QFETCH(QString, at);
    QFETCH(bool, boardShown);
    int status = 0;
    const QStringList lines = RunInOwnProcess(QStringLiteral("signal"), at, &status);
    QCOMPARE(status, 0);
    QVERIFY2(lines.contains(at), qPrintable(lines.join(u'|')));
    QCOMPARE(lines.contains(QStringLiteral("main window shown")), boardShown);
    QCOMPARE(lines.last(), QStringLiteral("returned 0"));
}

// When nothing answers: a second signal ends the process at once, a signal
// the stuck event loop never hears ends it a few seconds later, and a
// teardown stuck after the loop has ended ends with the loop's status.
void TestStopSignals::endsAnyway_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("at");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("two signals while starting")
        << QStringLiteral("two signals") << QStringLiteral("splash painted") << 0 << QStringLiteral("splash painted");
    QTest::newRow("two signals with the board up")
        << QStringLiteral("two signals") << QStringLiteral("main window shown") << 0
        << QStringLiteral("main window shown");
    QTest::newRow("a signal the stuck loop never hears")
        << QStringLiteral("loop stuck") << QStringLiteral("main window shown") << 0
        << QStringLiteral("main window shown");
    QTest::newRow("a stuck teardown after Exit")
        << QStringLiteral("teardown stuck") << QStringLiteral("0") << 0 << QString();
    QTest::newRow("a stuck teardown after a failed start")
        << QStringLiteral("teardown stuck") << QStringLiteral("1") << 1 << QString();
}

void TestStopSignals::endsAnyway()
{
    QFETCH(QString, what);
    QFETCH(QString, at);
    QFETCH(int, status);
    QFETCH(QString, lastLine);
    int ended = 0;
    const QStringList lines = RunInOwnProcess(what, at, &ended);
    QCOMPARE(ended, status);
    QCOMPARE(lines.isEmpty() ? QString() : lines.last(), lastLine);
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], ChildOption) == 0)
        return RunCase(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QApplication app(argc, argv);
    TestStopSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stopsignals.moc"
