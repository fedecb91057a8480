// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "About.h"
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "busydelay.h"
#include "challenges.h"
#include "formreferences.h"
#include "gamefixture.h"
#include "help/application.h"
#include "messageboxes.h"
#include "startup.h"

#include <QAction>
#include <QPointer>
#include <QWindow>
#include <QtTest>

#include <stdexcept>

namespace {

// Describes a form through its global pointer: none while the pointer is null, before the form is
// made or after it is destroyed, otherwise whether it is visible.
QString Shown(const QWidget *window)
{
    return window ? (window->isVisible() ? "shown" : "hidden") : "none";
}

// Counts the paints of one widget.
class TPaintCount : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false lets each paint through to the widget, so counting changes nothing that
        // is drawn.
        return false;
    }
};

// Makes `windows` run `action` as soon as the started program's event loop runs.
void OnceRunning(TStartupWindows &windows, const std::function<void()> &action)
{
    // The earlier StepDone is kept and still called first, so a caller must set its own StepDone
    // before this call; setting it afterwards would drop this wrapper.
    const auto watch = windows.StepDone;
    windows.StepDone = [watch, action](const QString &step, const TApplication &application) {
        if (watch)
            watch(step, application);
        // The step callbacks run before RunProgram enters its event loop; a zero-time single shot
        // fires only once that loop processes events, so the action runs with the program already
        // running.
        if (step == "main window shown")
            QTimer::singleShot(0, qApp, action);
    };
}

void Exit()
{
    // Goes through the menu's own action, found by object name, so the path taken is the one a
    // user's Exit takes.
    GameForm->findChild<QAction *>("ExitMenuItem")->trigger();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void stepsInOrder();
    void delayRunsEveryIteration();
    void waysOut_data();
    void waysOut();
    void failedCreation_data();
    void failedCreation();
};

void TestStartup::stepsInOrder()
{
    // The splash is up and painted before anything slow happens, the other
    // windows are made hidden in their order, and the board shows last,
    // above the splash and with the keyboard.
    QStringList seen;
    TPaintCount splashPaints;
    TStartupWindows windows = TStartupWindows::Shipped();
    // Each step appends one line recording which of the four global forms exist and are visible,
    // plus a detail for some steps.
    windows.StepDone = [&](const QString &step, const TApplication &application) {
        if (step == "splash created")
            About_Form->installEventFilter(&splashPaints);
        QString line = step + ": splash " + Shown(About_Form) + ", main " + Shown(GameForm) + ", challenge "
                       + Shown(GameChallengeForm) + ", failed " + Shown(GameFailedChallengeForm);
        if (step == "title set")
            line += ", title " + application.Title();
        if (step == "help file set")
            line += ", help " + application.HelpFile;
        // A non-zero internalWinId means the main window already has a native window when it is
        // created.
        if (step == "main window created")
            line += GameForm->internalWinId() ? ", native" : ", not native";
        if (step == "splash painted")
            line += About_Form->windowHandle()->isExposed() && splashPaints.Paints > 0 ? ", painted" : ", unpainted";
        if (step == "delay run")
            line += QString(", %1 iterations").arg(DelayCounter);
        seen << line;
    };
    OnceRunning(windows, [&] {
        // Waits for the board to become the active window before recording, then exits so
        // RunProgram returns.
        const bool boardActive = TGameFixture::WaitUntilActive(GameForm);
        seen
            << QString("running: board active %1, splash active %2").arg(boardActive).arg(About_Form->isActiveWindow());
        Exit();
    });

    QCOMPARE(RunProgram(windows), 0);

    // The comparison fails on any reordered, missing or extra step.
    QCOMPARE(seen, (QStringList{
                       "splash created: splash hidden, main none, challenge none, failed none",
                       "splash shown: splash shown, main none, challenge none, failed none",
                       "title set: splash shown, main none, challenge none, failed none, title Tallyroll",
                       "help file set: splash shown, main none, challenge none, failed none, help TALYROLL.HLP",
                       "main window created: splash shown, main hidden, challenge none, failed none, native",
                       "challenge dialog created: splash shown, main hidden, challenge hidden, failed none",
                       "failed-challenge dialog created: splash shown, main hidden, challenge hidden, failed hidden",
                       "splash painted: splash shown, main hidden, challenge hidden, failed hidden, painted",
                       "delay run: splash shown, main hidden, challenge hidden, failed hidden, 900001 iterations",
                       "main window shown: splash shown, main shown, challenge hidden, failed hidden",
                       "running: board active 1, splash active 0",
                   }));
    // Null pointers after RunProgram returns show the forms were destroyed and their pointers
    // cleared.
    QCOMPARE(GameForm, nullptr);
    QCOMPARE(About_Form, nullptr);
}

void TestStartup::delayRunsEveryIteration()
{
    // The delay is a fixed amount of work, all 900001 iterations, and the
    // compiler may not drop it: the accumulator's result is kept.
    DelayCounter = 0;
    DelayAccumulator = 0;
    // Both globals were zeroed just above, so the count and the accumulator reflect this call
    // alone.
    RunBusyDelay();
    QCOMPARE(DelayCounter, 900001);
    QVERIFY(DelayAccumulator != 0);
}

void TestStartup::waysOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit") << "exit";
    QTest::newRow("Exit while the splash is up") << "exit with splash";
    QTest::newRow("main window closed") << "close";
    QTest::newRow("main window closed with the challenge dialog open") << "close with dialog";
}

void TestStartup::waysOut()
{
    // Every way out ends the program with exit code 0 and no question, and
    // destroys every window, the splash too when it is still up.
    QFETCH(QString, how);
    // Collects the message boxes shown while it lives, so the test can require that none appeared.
    TMessageBoxes boxes;
    // Guarded pointers turn null when their widget is destroyed, so they detect destruction
    // independently of the global pointers.
    QPointer<QWidget> splash, dialog;
    TStartupWindows windows = TStartupWindows::Shipped();
    windows.StepDone = [&](const QString &step, const TApplication &) {
        if (step == "splash created")
            splash = About_Form;
        if (step == "challenge dialog created")
            dialog = GameChallengeForm;
    };
    OnceRunning(windows, [&] {
        // Except in the splash case, the splash's timer tick is run by hand and its deferred
        // deletion flushed, so the splash is gone before the way out is taken.
        if (how != "exit with splash") {
            About_Form->Timer1Timer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The dialog cases open the challenge dialog first, so the way out must also dispose of an
        // open dialog.
        if (how.endsWith("dialog")) {
            TGameFixture::RedClaims(7);
            OpenChallenge();
        }
        if (how.startsWith("exit"))
            Exit();
        else
            GameForm->close();
    });

    QCOMPARE(RunProgram(windows), 0);

    QCOMPARE(boxes.Shown.size(), 0);
    QVERIFY(splash.isNull());
    QVERIFY(dialog.isNull());
    QCOMPARE(About_Form, nullptr);
    QCOMPARE(GameForm, nullptr);
    QCOMPARE(GameChallengeForm, nullptr);
    QCOMPARE(GameFailedChallengeForm, nullptr);
}

void TestStartup::failedCreation_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("splash") << "splash";
    QTest::newRow("main window") << "game";
    QTest::newRow("challenge dialog") << "challenge";
    QTest::newRow("failed-challenge dialog") << "failed";
}

void TestStartup::failedCreation()
{
    // A window that cannot be made stops the program before its event loop:
    // a box names the error, the windows made so far go, and the exit code is 1.
    QFETCH(QString, failing);
    TMessageBoxes boxes;
    QList<QPointer<QWidget>> made;
    // Makes a window the shipped way, or fails when it is the one to fail.
    const auto maker = [&](const QString &which, auto shippedMaker) {
        // The factory captures made and failing by reference, which RunProgram uses before this
        // function returns, and which and shippedMaker by value, since maker's arguments are
        // temporaries.
        return [&made, &failing, which, shippedMaker](auto &&...collaborators) {
            if (which == failing)
                throw std::runtime_error("Not enough timers available");
            auto *window = shippedMaker(collaborators...);
            // Only windows actually made are recorded, so each can be checked for destruction
            // afterwards.
            made << window;
            return window;
        };
    };
    const TStartupWindows shipped = TStartupWindows::Shipped();
    // Starts empty, so only the four makers and the StepDone set below are supplied.
    TStartupWindows windows;
    windows.Splash = maker("splash", shipped.Splash);
    windows.Game = maker("game", shipped.Game);
    windows.Challenge = maker("challenge", shipped.Challenge);
    windows.FailedChallenge = maker("failed", shipped.FailedChallenge);
    bool delayed = false;
    // Records whether start-up got as far as the busy delay.
    windows.StepDone = [&](const QString &step, const TApplication &) { delayed |= step == "delay run"; };

    // A failed creation makes RunProgram return 1 instead of entering its event loop.
    QCOMPARE(RunProgram(windows), 1);

    QCOMPARE(boxes.Shown.size(), 1);
    QCOMPARE(boxes.Shown.first().Title, QString("Application Error"));
    QCOMPARE(boxes.Shown.first().Text, QString("Not enough timers available"));
    // Every window is made before the delay step, so any failing maker stops start-up before the
    // delay runs.
    QVERIFY(!delayed);
    for (const QPointer<QWidget> &window : made)
        QVERIFY(window.isNull());
    QCOMPARE(About_Form, nullptr);
    QCOMPARE(GameForm, nullptr);
    QCOMPARE(GameChallengeForm, nullptr);
    QCOMPARE(GameFailedChallengeForm, nullptr);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
