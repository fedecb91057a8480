// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "challenges.h"
#include "gamefixture.h"
#include "help/application.h"
#include "help/helpfile.h"
#include "help/helpmarkup.h"
#include "help/helpviewer.h"
#include "help/winhelp.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString ShippedHelp = QStringLiteral(TALLYROLL_HELP_DIR "/TALYROLL.HLP");

// The shipped help files by name: English, then one for each language the
// build names.
QStringList ShippedHelpFiles()
{
    QStringList files{QStringLiteral("TALYROLL.HLP")};
    for (const QString &language : QStringLiteral(TALLYROLL_LANGUAGES).split(' ', Qt::SkipEmptyParts))
        files << QStringLiteral("TALYROLL_%1.HLP").arg(language);
    return files;
}

// Records the help requests that reach the viewer, as "command data", and
// answers each as told.
class THelpRequestLog {
public:
    THelpRequestLog()
    {
        Before = SetHelpRequests([this](QWidget *owner, const QString &file, THelpCommand command, unsigned data) {
            Requests << QString("%1 %2").arg(static_cast<unsigned>(command)).arg(data);
            Owners << owner;
            Files << file;
            return Answer;
        });
    }
    ~THelpRequestLog() { SetHelpRequests(Before); }

    QStringList Requests;
    QList<QWidget *> Owners;
    QStringList Files;
    bool Answer = true;

private:
    THelpRequests Before;
};

// Fails the test, naming the row, when the row has not ended within its
// bound: a hang there would otherwise be stopped only by the suite's
// timeout, which names nothing. The sanitizers make a run several times
// slower, so the bound grows with them.
class TRowBound {
public:
    TRowBound()
        : Row(QString("%1(%2)").arg(QTest::currentTestFunction(), QTest::currentDataTag()).toStdString()),
          Watch([this] {
              std::unique_lock<std::mutex> lock(Lock);
              if (Ended.wait_for(lock, std::chrono::seconds(Seconds), [this] { return Done; }))
                  return;
              std::fprintf(stderr, "FAIL!  : TestHelp::%s did not end within %d s\n", Row.c_str(), Seconds);
              std::fflush(stderr);
              std::_Exit(1);
          })
    {
    }
    ~TRowBound()
    {
        {
            const std::lock_guard<std::mutex> lock(Lock);
            Done = true;
        }
        Ended.notify_all();
        Watch.join();
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr int Seconds = 30;
#else
    static constexpr int Seconds = 10;
#endif
    const std::string Row;
    std::mutex Lock;
    std::condition_variable Ended;
    bool Done = false;
    std::thread Watch;
};

void PressF1(Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1, modifiers);
}

// What the players may make from their dice, as the rules teach it: each
// value used once, with + - x and / and brackets, every step a whole number
// and none below zero. Evaluates one written sum such as "(5 - 3) x 2",
// collecting the numbers it uses; empty when a step breaks the rule or the
// text is not a sum.
class TWrittenSum {
public:
    explicit TWrittenSum(const QString &text) : Text(text.simplified().remove(' ')) {}

    std::optional<int> Value()
    {
        const std::optional<int> value = Sum();
        return At == Text.size() ? value : std::nullopt;
    }
    QList<int> Used;

private:
    std::optional<int> Sum()
    {
        std::optional<int> left = Product();
        while (left && At < Text.size() && (Text[At] == '+' || Text[At] == QChar(0x2212))) {
            const bool add = Text[At++] == '+';
            const std::optional<int> right = Product();
            if (!right || (!add && *right > *left))
                return std::nullopt;
            left = add ? *left + *right : *left - *right;
        }
        return left;
    }
    std::optional<int> Product()
    {
        std::optional<int> left = Factor();
        // Times as × or, as German schools write it, a raised dot; divided
        // by as ÷ or a colon.
        static const QString times = QString(QChar(0x00D7)) + QChar(0x00B7) + QChar(0x22C5);
        static const QString dividedBy = QString(QChar(0x00F7)) + QChar(':');
        while (left && At < Text.size() && (times.contains(Text[At]) || dividedBy.contains(Text[At]))) {
            const bool multiply = times.contains(Text[At++]);
            const std::optional<int> right = Factor();
            if (!right || (!multiply && (*right == 0 || *left % *right != 0)))
                return std::nullopt;
            left = multiply ? *left * *right : *left / *right;
        }
        return left;
    }
    std::optional<int> Factor()
    {
        if (At < Text.size() && Text[At] == '(') {
            ++At;
            const std::optional<int> inner = Sum();
            if (!inner || At >= Text.size() || Text[At++] != ')')
                return std::nullopt;
            return inner;
        }
        const qsizetype start = At;
        while (At < Text.size() && Text[At].isDigit())
            ++At;
        if (At == start)
            return std::nullopt;
        Used << Text.mid(start, At - start).toInt();
        return Used.last();
    }

    QString Text;
    qsizetype At = 0;
};

// Every number that the values can make under the same rule.
QSet<int> Makeable(const QList<int> &values)
{
    if (values.size() == 1)
        return {values.first()};
    QSet<int> made;
    for (int i = 0; i < values.size(); ++i) {
        for (int j = 0; j < values.size(); ++j) {
            if (i == j)
                continue;
            const int a = values[i], b = values[j];
            QList<int> rest;
            for (int k = 0; k < values.size(); ++k) {
                if (k != i && k != j)
                    rest << values[k];
            }
            QList<int> results{a + b, a * b};
            if (a >= b)
                results << a - b;
            if (b != 0 && a % b == 0)
                results << a / b;
            for (int result : results)
                made.unite(Makeable(rest + QList<int>{result}));
        }
    }
    return made;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void keyUsedUpOnlyWhenTheViewerShowsTheTopic();
    void noHelpFileNoRequest();
    void shippedFileIsWhole_data();
    void shippedFileIsWhole();
    void workedExampleHolds_data() { shippedFileIsWhole_data(); }
    void workedExampleHolds();
    void viewerShowsEachTopic_data();
    void viewerShowsEachTopic();
    void viewerFollowsLinksAndGoesBack();
    void viewerFollowsTheDesktopsColours();
    void viewerRefuses_data();
    void viewerRefuses();
    void viewerNeverReadsTheCurrentFolder();
    void viewerLoadsNoOtherFile_data();
    void viewerLoadsNoOtherFile();
    void hostileFilesGiveAPageOrANotice_data();
    void hostileFilesGiveAPageOrANotice();
    void pageIsWrittenAfresh_data();
    void pageIsWrittenAfresh();
    void oddFilesAndTopicsAreNamed_data();
    void oddFilesAndTopicsAreNamed();
    void fileIsJudgedByWhatWasOpened_data();
    void fileIsJudgedByWhatWasOpened();
    void titlesKeepTheirDirection();
    void pageReadsAsAReaderHearsIt_data();
    void pageReadsAsAReaderHearsIt();
    void caretMovesByLine();
    void linkIsTheFocusedChildOnTab();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void escapeGivesTheKeyboardBackToTheCaller();
    void viewerOpensInsideTheScreenBesideTheBoard_data();
    void viewerOpensInsideTheScreenBesideTheBoard();
    void findIgnoresAccentsNotTyped_data();
    void findIgnoresAccentsNotTyped();

private:
    std::optional<TGameFixture> Game;
};

void TestHelp::init()
{
    Game.emplace();
    TGameFixture::Program().HelpFile = "TALYROLL.HLP";
}

void TestHelp::cleanup()
{
    Game.reset();
}

void TestHelp::requests_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("requests"); // "command data"

    QTest::newRow("Help > Contents") << "menu ContentsMenuItem" << QStringList{"3 0"};
    QTest::newRow("Help > Rules") << "menu RulesMenuItem" << QStringList{"1 1"};
    QTest::newRow("Help > Copyright asks for 3") << "menu CopyrightMenuItem" << QStringList{"1 3"};
    QTest::newRow("Help > Ordering asks for 2") << "menu OrderingMenuItem" << QStringList{"1 2"};
    QTest::newRow("F1 on the board") << "board F1" << QStringList{"1 1"};
    QTest::newRow("Shift+F1 on the board") << "board Shift+F1" << QStringList();
    QTest::newRow("Ctrl+F1 on the board") << "board Ctrl+F1" << QStringList();
    QTest::newRow("Alt+F1 on the board") << "board Alt+F1" << QStringList();
    QTest::newRow("F1 on Cancel of the challenge") << "challenge CancelBitBtn F1" << QStringList{"1 1"};
    QTest::newRow("F1 on OK of the challenge") << "challenge OKBitBtn F1" << QStringList{"1 1"};
    QTest::newRow("F1 on a player of the challenge") << "challenge Green F1" << QStringList{"1 1"};
    QTest::newRow("Shift+F1 in the challenge") << "challenge CancelBitBtn Shift+F1" << QStringList();
    QTest::newRow("F1 in the failed challenge") << "failed CloseBitBtn F1" << QStringList();
    QTest::newRow("F1 in its number box") << "failed NumberComboBox F1" << QStringList();
    QTest::newRow("F1 in a message box") << "message F1" << QStringList();
    QTest::newRow("F1 with a menu pulled down") << "pulled F1" << QStringList();
}

void TestHelp::requests()
{
    // The Help items and F1 ask for the topics the players expect, and
    // nothing where there is no help of the program's own.
    QFETCH(QString, how);
    QFETCH(QStringList, requests);
    THelpRequestLog log;
    const QStringList words = how.split(' ');
    const auto keys = [](const QString &word) {
        Qt::KeyboardModifiers modifiers;
        if (word.startsWith("Shift+"))
            modifiers = Qt::ShiftModifier;
        else if (word.startsWith("Ctrl+"))
            modifiers = Qt::ControlModifier;
        else if (word.startsWith("Alt+"))
            modifiers = Qt::AltModifier;
        return modifiers;
    };

    if (words[0] == "menu") {
        GameForm->findChild<QAction *>(words[1])->trigger();
    } else if (words[0] == "board") {
        PressF1(keys(words[1]));
    } else if (words[0] == "challenge" || words[0] == "failed") {
        QWidget *dialog = GameChallengeForm;
        if (words[0] == "challenge") {
            TGameFixture::RedClaims(7);
            OpenChallenge();
        } else {
            Give(TPlayer::Blue, {4});
            FailChallenge(*Game, TPlayer::Red, TPlayer::Blue);
            dialog = GameFailedChallengeForm;
        }
        QWidget *control = words[1] == "Green" ? static_cast<QWidget *>(ListedChallenger("Green"))
                                               : TGameFixture::Find(dialog, qPrintable(words[1]));
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        PressF1(keys(words[2]));
    } else if (words[0] == "message") {
        // F1 is pressed while the box is up; it then closes with Esc.
        Game->Boxes.Answer({"Key:F1", "Esc"});
        TGameFixture::ClickButton("ChallengeSpeedButton");
        QCOMPARE(Game->Boxes.Shown.size(), 1);
    } else if (words[0] == "pulled") {
        QMenu *help = GameForm->menuBar()->actions().last()->menu();
        GameForm->menuBar()->setActiveAction(GameForm->menuBar()->actions().last());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTest::keyClick(help, Qt::Key_Down);
        QTest::keyClick(help, Qt::Key_F1);
        help->close();
    }

    QCOMPARE(log.Requests, requests);
    for (int i = 0; i < log.Requests.size(); ++i) {
        QCOMPARE(log.Owners.at(i), static_cast<QWidget *>(GameForm));
        QCOMPARE(log.Files.at(i), QString("TALYROLL.HLP"));
    }
}

void TestHelp::keyUsedUpOnlyWhenTheViewerShowsTheTopic()
{
    // F1 that the viewer could not answer goes on as any other key would.
    THelpRequestLog log;
    int seenByTheWindow = 0;
    struct TWatch : QObject {
        int *Seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            *Seen += event->type() == QEvent::KeyPress ? 1 : 0;
            return false;
        }
    } watch;
    watch.Seen = &seenByTheWindow;
    TGameFixture::RedClaims(7);
    OpenChallenge();
    QWidget *cancel = TGameFixture::Find(GameChallengeForm, "CancelBitBtn");
    cancel->installEventFilter(&watch);

    log.Answer = true;
    PressF1();
    QCOMPARE(seenByTheWindow, 0);
    log.Answer = false;
    PressF1();
    QCOMPARE(seenByTheWindow, 1);
    QCOMPARE(log.Requests, (QStringList{"1 1", "1 1"}));
}

void TestHelp::noHelpFileNoRequest()
{
    // Without a help file nothing reaches the viewer and nothing is shown.
    THelpRequestLog log;
    TGameFixture::Program().HelpFile.clear();
    GameForm->findChild<QAction *>("RulesMenuItem")->trigger();
    PressF1();
    QCOMPARE(log.Requests, QStringList());
    QCOMPARE(Game->Boxes.Shown.size(), 0);
}

void TestHelp::shippedFileIsWhole_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : ShippedHelpFiles())
        QTest::newRow(qPrintable(file)) << QString(TALLYROLL_HELP_DIR "/") + file;
}

void TestHelp::shippedFileIsWhole()
{
    // Each shipped help, English and each language's, has its contents and
    // the three numbered topics, each with a title, and every link between
    // topics leads somewhere.
    QFETCH(QString, file);
    const THelpFile help = THelpFile::Read(file);
    QCOMPARE(help.Error(), QString());
    QVERIFY(help.Topic("contents"));
    for (unsigned context : {1u, 2u, 3u})
        QVERIFY2(help.TopicOfContext(context), qPrintable(QString::number(context)));
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]*)\""));
    for (const THelpFile::TTopic &topic : help.Topics()) {
        QVERIFY2(!topic.Title.isEmpty(), qPrintable(topic.Id));
        for (const QRegularExpressionMatch &match : link.globalMatch(topic.Html))
            QVERIFY2(help.Topic(match.captured(1)), qPrintable(topic.Id + " links to #" + match.captured(1)));
    }
    QVERIFY(help.Topic("keys"));
    QVERIFY(help.TopicOfContext(2)->Html.contains("./bootstrap.sh run"));
    QVERIFY(help.TopicOfContext(2)->Html.contains("./bootstrap.sh test"));
    QVERIFY(help.TopicOfContext(3)->Html.contains("Permission is hereby granted"));
    if (file != ShippedHelp)
        return; // each language's terms are checked against its translation
    // The rules tell what the program leaves to the players.
    const QString rules = help.TopicOfContext(1)->Html;
    for (const char *term :
         {"Roll Dice", "Finished", "Challenge", "Was the challenge successful?", "New Game", "does not check", "Alt+X",
          "top face", "exactly once", "most squares", "house rules", "Shift+Tab"})
        QVERIFY2(rules.contains(term) || help.Topic("keys")->Html.contains(term), term);
}

void TestHelp::workedExampleHolds()
{
    // The rules teach what a roll earns by one worked example; a wrong sum
    // there would teach a wrong game. Each line "n = sum" must use the
    // roll's three values once each and give n by the rule's own steps, and
    // the numbers said not to be earned must be out of the roll's reach.
    QFETCH(QString, file);
    const THelpFile help = THelpFile::Read(file);
    const QString rules = help.TopicOfContext(1)->Html;
    static const QRegularExpression example(QStringLiteral("<ul data-dice=\"([1-6]) ([1-6]) ([1-6])\">(.*?)</ul>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch roll = example.match(rules);
    QVERIFY2(roll.hasMatch(), "the rules have no worked example");
    QList<int> dice{roll.captured(1).toInt(), roll.captured(2).toInt(), roll.captured(3).toInt()};
    std::sort(dice.begin(), dice.end());
    const QSet<int> reach = Makeable(dice);

    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    int lines = 0;
    for (const QRegularExpressionMatch &line : item.globalMatch(roll.captured(4))) {
        const QString text = QTextDocumentFragment::fromHtml(line.captured(1)).toPlainText();
        const QString square = text.section('=', 0, 0).trimmed();
        TWrittenSum sum(text.section('=', 1));
        const std::optional<int> value = sum.Value();
        std::sort(sum.Used.begin(), sum.Used.end());
        QVERIFY2(value && QString::number(*value) == square, qPrintable(text));
        QVERIFY2(sum.Used == dice, qPrintable(text + ": not each value once"));
        QVERIFY2(*value >= 1 && *value <= 36, qPrintable(text));
        ++lines;
    }
    QVERIFY(lines >= 5);

    static const QRegularExpression notEarned(QStringLiteral("data-not-earned=\"([0-9 ]+)\""));
    const QRegularExpressionMatch beyond = notEarned.match(rules);
    QVERIFY2(beyond.hasMatch(), "the example names no square that the roll does not earn");
    for (const QString &square : beyond.captured(1).split(' ', Qt::SkipEmptyParts))
        QVERIFY2(!reach.contains(square.toInt()), qPrintable(square + " can be made"));
}

void TestHelp::viewerShowsEachTopic_data()
{
    QTest::addColumn<THelpCommand>("command");
    QTest::addColumn<unsigned>("data");
    QTest::addColumn<QString>("title");
    QTest::newRow("contents") << THelpCommand::Contents << 0u << "Tallyroll Help: Contents";
    QTest::newRow("rules") << THelpCommand::Context << 1u << "Tallyroll Help: Rules of the game";
    QTest::newRow("ordering") << THelpCommand::Context << 2u << "Tallyroll Help: Getting Tallyroll";
    QTest::newRow("copyright") << THelpCommand::Context << 3u << "Tallyroll Help: Copyright";
}

void TestHelp::viewerShowsEachTopic()
{
    // Each topic of the shipped file opens, with its title in the caption,
    // in one window that a second request reuses.
    QFETCH(THelpCommand, command);
    QFETCH(unsigned, data);
    QFETCH(QString, title);
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(command == THelpCommand::Contents ? viewer.ShowContents("TALYROLL.HLP")
                                              : viewer.ShowContext("TALYROLL.HLP", data));
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.windowTitle(), title);
    QVERIFY(viewer.Browser()->toPlainText().startsWith(title.section(": ", 1)));
    QVERIFY(viewer.ShowContext("TALYROLL.HLP", 3));
    QCOMPARE(viewer.windowTitle(), QString("Tallyroll Help: Copyright"));
}

void TestHelp::viewerFollowsLinksAndGoesBack()
{
    // A link leads to its topic; Back and Forward retrace the way one step
    // at a time, and a new link after Back starts a new way forward.
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContents("TALYROLL.HLP"));
    const auto button = [&viewer](const QString &text) {
        for (QToolButton *candidate : viewer.findChildren<QToolButton *>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return static_cast<QToolButton *>(nullptr);
    };
    emit viewer.Browser()->anchorClicked(QUrl("#ordering"));
    emit viewer.Browser()->anchorClicked(QUrl("#copyright"));
    QCOMPARE(viewer.TopicId(), QString("copyright"));
    QTest::mouseClick(button("&Back"), Qt::LeftButton);
    QCOMPARE(viewer.TopicId(), QString("ordering"));
    QTest::mouseClick(button("&Back"), Qt::LeftButton);
    QCOMPARE(viewer.TopicId(), QString("contents"));
    QVERIFY(!button("&Back")->isEnabled());
    QTest::mouseClick(button("&Forward"), Qt::LeftButton);
    QCOMPARE(viewer.TopicId(), QString("ordering"));
    QVERIFY(button("&Forward")->isEnabled());
    emit viewer.Browser()->anchorClicked(QUrl("#keys"));
    QCOMPARE(viewer.TopicId(), QString("keys"));
    QVERIFY(!button("&Forward")->isEnabled());
    QTest::mouseClick(button("&Forward"), Qt::LeftButton);
    QCOMPARE(viewer.TopicId(), QString("keys"));

    // Ctrl+F opens the search, which finds text in the topic and goes round
    // from the last match to the first, and back from the first to the last.
    emit viewer.Browser()->anchorClicked(QUrl("#ordering"));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    auto *find = viewer.findChild<QLineEdit *>();
    QVERIFY(find->isVisible());
    QTest::keyClicks(find, "bootstrap");
    const auto at = [&viewer] { return viewer.Browser()->textCursor().selectionStart(); };
    QList<int> forward;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(viewer.Browser()->textCursor().selectedText(), QString("bootstrap"));
        forward << at();
    }
    // The topic names ./bootstrap.sh twice: the third search is the first again.
    QVERIFY(forward[0] < forward[1]);
    QCOMPARE(forward[2], forward[0]);
    QTest::mouseClick(button("&Previous"), Qt::LeftButton);
    QCOMPARE(at(), forward[1]);
    QTest::mouseClick(button("&Previous"), Qt::LeftButton);
    QCOMPARE(at(), forward[0]);
    QTest::mouseClick(button("&Previous"), Qt::LeftButton);
    QCOMPARE(at(), forward[1]);
}

void TestHelp::viewerFollowsTheDesktopsColours()
{
    // With a dark colour scheme the topic is light text on the dark page of
    // the scheme: the help sets no colours of its own.
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(30, 30, 36));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(40, 40, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContext("TALYROLL.HLP", 1));
    const QImage page = viewer.Browser()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QApplication::setPalette(original);
    QCOMPARE(page.pixelColor(page.width() - 3, page.height() - 3), QColor(30, 30, 36));
    int light = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            light += qGray(page.pixel(x, y)) > 200 ? 1 : 0;
    }
    QVERIFY2(light > 100, qPrintable(QString("%1 light pixels").arg(light)));
}

void TestHelp::viewerRefuses_data()
{
    QTest::addColumn<QByteArray>("contents"); // of the planted file; "-" for none
    QTest::addColumn<unsigned>("context");
    QTest::addColumn<QString>("notice");
    QTest::newRow("missing file") << QByteArray("-") << 1u << "was not found";
    QTest::newRow("empty file") << QByteArray("") << 1u << "is empty";
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1u << "is not text";
    QTest::newRow("not a help file") << QByteArray("<html><body>Hello</body></html>") << 1u
                                     << "is not a Tallyroll help file";
    QTest::newRow("missing topic") << QByteArray("-shipped") << 9u << "has no topic number 9";
}

void TestHelp::viewerRefuses()
{
    // A file or topic that cannot be shown fails the request, and the viewer
    // says so itself, naming what it looked for and where.
    QFETCH(QByteArray, contents);
    QFETCH(unsigned, context);
    QFETCH(QString, notice);
    QTemporaryDir folder;
    if (contents == "-shipped") {
        QVERIFY(QFile::copy(ShippedHelp, folder.filePath("TALYROLL.HLP")));
    } else if (contents != "-") {
        QFile file(folder.filePath("TALYROLL.HLP"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    THelpViewer viewer;
    viewer.SetFolders({folder.path()});
    QVERIFY(!viewer.ShowContext("TALYROLL.HLP", context));
    QVERIFY(viewer.isVisible());
    const QString shown = viewer.Browser()->toPlainText();
    QVERIFY2(shown.contains(notice), qPrintable(shown));
    QVERIFY2(shown.contains("TALYROLL.HLP"), qPrintable(shown));
    if (contents == "-")
        QVERIFY2(shown.contains(folder.path()), qPrintable(shown));
}

void TestHelp::viewerNeverReadsTheCurrentFolder()
{
    // A help file planted in the current folder is not opened: only the
    // program's own folders count.
    QTemporaryDir planted;
    QFile::copy(ShippedHelp, planted.filePath("TALYROLL.HLP"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(planted.path()));
    THelpViewer viewer;
    QVERIFY(!viewer.DefaultFolders().contains(planted.path()));
    const bool shown = viewer.ShowContext("TALYROLL.HLP", 1);
    QDir::setCurrent(before);
    QVERIFY(!shown);
    QVERIFY(viewer.Browser()->toPlainText().contains("was not found"));
}

void TestHelp::viewerLoadsNoOtherFile_data()
{
    QTest::addColumn<QString>("reference"); // HTML naming SECRET, a picture beside the help file
    QTest::newRow("picture by path") << "<img src=\"SECRET\">";
    QTest::newRow("picture by file URL") << "<img src=\"file://SECRET\">";
    QTest::newRow("picture by a relative path") << "<img src=\"secret.png\">";
    QTest::newRow("background in a style") << "<p style=\"background-image: url(SECRET)\">x</p>";
    QTest::newRow("table background") << "<table background=\"SECRET\"><tr><td>x</td></tr></table>";
}

void TestHelp::viewerLoadsNoOtherFile()
{
    // A help file is data: whatever it names, the viewer shows no picture,
    // style sheet or other file from outside the help text. The secret is a
    // red picture the user can read; none of its red may reach the page.
    QFETCH(QString, reference);
    const TRowBound bound;
    QTemporaryDir folder;
    QImage secret(40, 40, QImage::Format_RGB32);
    secret.fill(QColor(255, 0, 0));
    const QString secretPath = folder.filePath("secret.png");
    QVERIFY(secret.save(secretPath));
    const QString html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"tallyroll-help\" "
                         "content=\"1\"></head><body><section id=\"contents\"><h1>Contents</h1></section>"
                         "<section id=\"rules\" data-context=\"1\"><h1>Rules</h1>"
                         + QString(reference).replace("SECRET", secretPath) + "</section></body></html>";
    QFile file(folder.filePath("TALYROLL.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    file.close();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    THelpViewer viewer;
    viewer.SetFolders({folder.path()});
    (void)viewer.ShowContext("TALYROLL.HLP", 1); // the page, or a notice refusing it
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QImage page = viewer.Browser()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            red += page.pixel(x, y) == qRgb(255, 0, 0);
    }
    QCOMPARE(red, 0);
    for (const QUrl &url : {QUrl::fromLocalFile(secretPath), QUrl(secretPath), QUrl("secret.png")}) {
        // The viewer's own answer for a picture is a blank pixel, never the file.
        const QImage loaded = viewer.Browser()->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
        QVERIFY(loaded.isNull() || loaded.size() == QSize(1, 1));
    }
}

void TestHelp::hostileFilesGiveAPageOrANotice_data()
{
    QTest::addColumn<QString>("kind");        // "topic": the rules topic's text; "file": the whole file
    QTest::addColumn<QByteArray>("contents"); // FIFO and SECRET stand for paths in the row's folder
    QTest::addColumn<bool>("page");           // a page, or else a notice
    QTest::addColumn<QString>("shown");       // a part of the page or of the notice
    QTest::addColumn<QString>("caption");     // the window's caption; empty: not checked

    const auto repeat = [](const QByteArray &text, qsizetype times) { return text.repeated(times); };
    const auto notice = [](const char *row, const QByteArray &topic, const QString &shown) {
        QTest::newRow(row) << "topic" << topic << false << shown << QString();
    };
    const auto page = [](const char *row, const QByteArray &topic, const QString &shown,
                         const QString &caption = QString()) {
        QTest::newRow(row) << "topic" << topic << true << shown << caption;
    };
    const QByteArray cell = "<td>x</td>";
    // The notices of the bounds, as the reader sets them.
    const QString blocks =
        QString("has more than %1 paragraphs, list items, cells and lines in one topic").arg(THelpMarkup::MaxBlocks);
    const QString cells = QString("has more than %1 table cells in one topic").arg(THelpMarkup::MaxCells);
    const QString elements = QString("has more than %1 elements in one topic").arg(THelpMarkup::MaxElements);
    const QString tables = QString("nests tables more than %1 deep").arg(THelpMarkup::MaxTableNesting);
    const qsizetype largestFile = THelpFile::MaxFileSize;

    notice("100000 nested divisions", repeat("<div>", 100000), "has the element <div> on line 2");
    notice("tables nested 25 deep", repeat("<table><tr><td>", 25), tables + " on line 2");
    notice("lists nested 17 deep", repeat("<ul><li>", 9), "nests elements more than 16 deep on line 2");
    notice("a huge cell padding", "<table cellpadding=\"100000000\"><tr><td>x</td></tr></table>",
           "has the attribute cellpadding on line 2");
    notice("a style", "<p style=\"font-size: 900px\">x</p>", "has the attribute style");
    notice("a word as large as a file may be", QByteArray(largestFile - 1024, 'w'),
           "has a word of more than 200 letters");
    notice("a script", "\n\n<script>alert(1)</script>", "has the element <script> on line 4");
    notice("lines ended by CR alone", "\r\r<script>alert(1)</script>", "has the element <script> on line 4");
    notice("lines ended by CR LF", "\r\n\r\n<p>x\r\n</p><script>alert(1)</script>",
           "has the element <script> on line 5");
    notice("an attribute named %3", "<p %3=\"x\">x</p>", "has the attribute %3 on line 2");
    // Each attribute beyond the bound is read over, not kept.
    notice("an element with 100000 attributes", "<a" + repeat(" href=\"#x\"", 100000) + ">x</a>",
           "has a tag with too many or too long attributes on line 2");

    // Forms that an HTML reader might take for markup, though our reader
    // takes them for text or refuses them.
    page("tables nested 25 deep after \"< \"", "<h1>Rules</h1>" + repeat("< table><tr><td>", 25) + "x", "< table>");
    page("a heading naming a pipe after \"< \"", "<h1>Rules< table background=\"FIFO\"></h1>", "Rules< table",
         "Tallyroll Help: Rules< table background=\"FIFO\">");
    page("a heading naming /dev/zero after \"< \"", "<h1>Rules< table background=\"/dev/zero\"></h1>", "/dev/zero");
    page("a picture after \"< \"", "<h1>Rules</h1><p>< img src=\"FIFO\"></p>", "< img src=");
    notice("a style sheet after \"< \"", "<h1>Rules</h1>< style>p { font-size: 900px }</style>",
           "has the element <style> on line 2");
    page("a style after \"<1\"", "<h1>Rules</h1><1 style=\"font-size: 900px\">x", "<1 style=");
    page("a style after \"<?\"", "<h1>Rules</h1><?x style=\"font-size: 900px\">x", "<?x style=");
    notice("a \">\" inside a quoted value", "<h1>Rules</h1><a href=\"#x>\" style=\"font-size: 900px\">x</a>",
           "has the attribute style on line 2");
    notice("a tag over three lines", "<h1>Rules</h1>\n<p>x</p>\n<a\nhref=\"#x\"\nstyle=\"x\">x</a>\n",
           "has the attribute style on line 4");
    notice("a tag that never ends", "<h1>Rules</h1>\n<a href=\"#x>", "has a tag on line 3 that never ends");

    // Files that name another file where the old reader looked outside
    // the viewer's guard: a pipe there would block the game for ever.
    notice("a private picture in a heading", "<h1>Rules<img src=\"SECRET\"></h1>", "has the element <img>");
    notice("a pipe as a picture in a heading", "<h1>Rules<img src=\"FIFO\"></h1>", "has the element <img>");
    notice("a style sheet imported in a heading", "<h1>Rules<style>@import url(FIFO);</style></h1>",
           "has the element <style>");
    notice("a relative file in a heading", "<h1>Rules<img src=\"fifo\"></h1>", "has the element <img>");
    notice("/dev/zero in a heading", "<h1>Rules<img src=\"/dev/zero\"></h1>", "has the element <img>");
    page("a pipe as a link in a heading", "<h1>Rules <a href=\"FIFO\">here</a></h1>", "Rules here",
         "Tallyroll Help: Rules here");

    // Files that pass every element check and still cost the layout dearly.
    const QByteArray word199 = QByteArray(199, 'n');
    notice("&nbsp;-joined 199-letter words on one line", "<p>" + repeat(word199 + "&nbsp;", 4000) + "</p>",
           "has a word of more than 200 letters on line 2");
    notice("U+00A0-joined 199-letter words on one line",
           "<p>" + repeat(word199 + QString(QChar(0x00A0)).toUtf8(), 4000) + "</p>",
           "has a word of more than 200 letters on line 2");
    notice("U+202F-joined 199-letter words on one line",
           "<p>" + repeat(word199 + QString(QChar(0x202F)).toUtf8(), 4000) + "</p>",
           "has a word of more than 200 letters on line 2");
    notice("nesting 16 deep repeated", repeat(repeat("<ul><li>", 8) + "x" + repeat("</li></ul>", 8), 5000), blocks);
    notice("tables 15 deep repeated",
           repeat(repeat("<table><tr><td>", 15) + "x" + repeat("</td></tr></table>", 15), 1000), tables);
    notice("tables 20 deep", repeat("<table><tr><td>", 20) + "x", tables);
    notice("tables 22 deep", repeat("<table><tr><td>", 22) + "x", tables);
    notice("300 x 300 cells", "<table>" + repeat("<tr>" + repeat(cell, 300) + "</tr>", 300) + "</table>", cells);
    notice("100000 x 1 cells", "<table>" + repeat("<tr><td>x", 100000) + "</table>", cells);
    notice("1 x 100000 cells", "<table><tr>" + repeat(cell, 100000) + "</tr></table>", cells);
    notice("200000 list items", "<ul>" + repeat("<li>x", 200000) + "</ul>", blocks);
    notice("a long line of tags", repeat("<b>x</b> ", 100000), elements);
    notice("20000 line breaks, then a script", repeat("<br>", 20000) + "<script>x</script>", blocks);
    // A list item with a preformatted block of many short lines: each line
    // is a line of the layout.
    notice("a list item with 5000 preformatted lines", "<ul><li><pre>" + repeat("x\n", 5000) + "</pre></li></ul>",
           blocks);
    notice("a line of one character more than the bound", "<p>" + repeat("word ", THelpMarkup::MaxLine / 5) + "x</p>",
           QString("has more than %1 characters without a line break on line 2").arg(THelpMarkup::MaxLine));
    notice("a topic of one character more than the bound",
           repeat("<p>" + repeat("word ", THelpMarkup::MaxLine / 5 - 1) + "</p>",
                  THelpMarkup::MaxPage / (THelpMarkup::MaxLine - 5) + 1),
           QString("has more than %1 characters in one topic").arg(THelpMarkup::MaxPage));
    notice("a 512 KiB element name", "<" + QByteArray(512 * 1024, 'x') + ">",
           "has the element <" + QString(32, 'x') + QChar(0x2026) + "> on line 2");
    notice("control characters in an element name", "<a\x01\x7f\xc2\x85\xe2\x80\xa8z>",
           "has the element <a z> on line 2");

    // What a caption shows is plain text, without invisible characters.
    page("&#0;, U+FEFF and U+2028 in a caption",
         "<h1>Ru&#0;l\xef\xbb\xbf"
         "es\xe2\x80\xa8of &#x1;play</h1>",
         "Rules of play", "Tallyroll Help: Rules of play");
    page("a caption of 4800 letters", "<h1>" + repeat("title ", 800) + "</h1>", "title",
         "Tallyroll Help: " + QString("title ").repeated(17).left(100) + QChar(0x2026));

    // Whole files.
    const QByteArray head = "<meta name=\"tallyroll-help\" content=\"1\">\n"
                            "<section id=\"contents\"><h1>Contents</h1></section>"
                            "<section id=\"rules\" data-context=\"1\"><h1>Rules</h1></section>\n";
    QByteArray thousand = head;
    for (int i = 0; i < 998; ++i)
        thousand += "<section id=\"t" + QByteArray::number(i) + "\"><h1>T</h1></section>";
    QTest::newRow("1000 topics") << "file" << thousand << true << "Rules"
                                 << "Tallyroll Help: Rules";
    QByteArray topics = head;
    for (int i = 0; i < 20000; ++i)
        topics += "<section id=\"t" + QByteArray::number(i) + "\"><h1>T</h1></section>";
    QTest::newRow("20000 topics") << "file" << topics << false << "has more than 1000 topics, on line 3" << QString();
    const QByteArray largest(largestFile, ' ');
    const auto padded = [&head](qsizetype size) {
        return head + "<!--" + QByteArray(size - head.size() - 7, '-') + "-->";
    };
    QTest::newRow("a file of text as large as may be")
        << "topic" << repeat("<p>" + repeat("word ", 100) + "</p>\n", 2100).left(largest.size() - 200) << false
        << QString("has more than %1 characters in one topic").arg(THelpMarkup::MaxPage) << QString();
    QTest::newRow("a file as large as may be") << "file" << padded(largest.size()) << true << "Rules"
                                               << "Tallyroll Help: Rules";
    // One byte more is refused however the limit is set above it.
    QTest::newRow("a file one byte larger")
        << "file" << padded(largest.size() + 1) << false << "is too large to be a help file" << QString();
}

void TestHelp::hostileFilesGiveAPageOrANotice()
{
    // Whatever a file named TALYROLL.HLP holds, asking for help ends soon in
    // a page or in a notice that names the file and the line, the game goes
    // on, and no other file is read. Each row has its own bound, so that a
    // hang fails here, naming the row, rather than at the suite's timeout.
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(bool, page);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    const TRowBound bound;
    QTemporaryDir folder;
    const QByteArray fifo = QFile::encodeName(folder.filePath("fifo"));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QImage secret(40, 40, QImage::Format_RGB32);
    secret.fill(QColor(255, 0, 0));
    const QString secretPath = folder.filePath("secret.png");
    QVERIFY(secret.save(secretPath));
    contents.replace("FIFO", fifo).replace("SECRET", QFile::encodeName(secretPath));
    shown.replace("FIFO", QString::fromLocal8Bit(fifo));
    caption.replace("FIFO", QString::fromLocal8Bit(fifo));
    QFile file(folder.filePath("TALYROLL.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    if (kind == "topic")
        file.write("<meta name=\"tallyroll-help\" content=\"1\">\n<section id=\"contents\"><h1>Contents</h1></section>"
                   "<section id=\"rules\" data-context=\"1\">");
    file.write(contents);
    if (kind == "topic")
        file.write("</section>");
    file.close();
    // Each row is what it says: a file the reader reads, or one just too large.
    QCOMPARE(file.size() > THelpFile::MaxFileSize, shown.contains("too large"));
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });

    THelpViewer viewer;
    viewer.SetFolders({folder.path()});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(viewer.ShowContext("TALYROLL.HLP", 1), page);
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QImage painted = viewer.Browser()->viewport()->grab().toImage();
    qInfo("page or notice after %lld ms", static_cast<long long>(clock.elapsed()));
    const QString text = viewer.Browser()->toPlainText();
    QVERIFY2(text.contains(shown), qPrintable(text.left(300)));
    if (!page) {
        QVERIFY2(text.contains(folder.filePath("TALYROLL.HLP")), qPrintable(text.left(300)));
        // A notice quotes what it names in short.
        QVERIFY2(text.size() < 400, qPrintable(text.left(500)));
    }
    if (!caption.isEmpty())
        QCOMPARE(viewer.windowTitle(), caption);
    // No control character reaches the page or the caption.
    for (const QString &seen : {text, viewer.windowTitle()}) {
        for (QChar c : seen)
            QVERIFY2(c == '\n' || c == '\t' || c.category() != QChar::Other_Control, qPrintable(seen.left(300)));
    }
    // Nothing the page names was loaded: the secret's red never shows.
    int red = 0;
    const QImage rgb = painted.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            red += rgb.pixel(x, y) == qRgb(255, 0, 0);
    }
    QCOMPARE(red, 0);
    // The game still answers.
    TGameFixture::ClickButton("RollDiceSpeedButton");
    QVERIFY(TGameFixture::State().Rolled);
}

void TestHelp::pageIsWrittenAfresh_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("html"); // what the viewer is given

    QTest::newRow("case and entities") << "<P>Fish &amp; <B>chips</b>&nbsp;&copy;</P>"
                                       << QString("<p>Fish &amp; <b>chips</b>%1%2</p>").arg(QChar(0xA0), QChar(0xA9));
    QTest::newRow("a \"<\" that starts no tag") << "<p>1 < 2 <3 </ p> <?x> <!x></p>"
                                                << "<p>1 &lt; 2 &lt;3 &lt;/ p&gt; &lt;?x&gt; &lt;!x&gt;</p>";
    QTest::newRow("unknown references stay text") << "<p>&bogus; &#xZZ; & &amp</p>"
                                                  << "<p>&amp;bogus; &amp;#xZZ; &amp; &amp;amp</p>";
    QTest::newRow("characters no text holds") << "<p>a&#0;b&#xD800;c&#x110000;d\xef\xbb\xbf"
                                                 "e\x01"
                                                 "f</p>"
                                              << "<p>abcde f</p>";
    QTest::newRow("quotes in a link") << "<a href='#r\"x&lt;'>go</a>"
                                      << "<a href=\"#r&quot;x&lt;\">go</a>";
    QTest::newRow("a repeated attribute") << "<a href=\"#a\" HREF=\"#b\">go</a>"
                                          << "<a href=\"#a\">go</a>";
    QTest::newRow("items and paragraphs end each other") << "<ul><li>one<li>two</ul><p>a<p>b"
                                                         << "<ul><li>one</li><li>two</li></ul><p>a</p><p>b</p>";
    QTest::newRow("cells and rows end each other") << "<table><tr><td>a<td>b<tr><th>c</table>"
                                                   << "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>";
    QTest::newRow("crossed and stray end tags") << "</p><b><i>x</b>y</i></td>"
                                                << "<b><i>x</i></b>y";
    QTest::newRow("comments and line breaks") << "<!-- <script> --><p>x<br/>y<br></p>"
                                              << "<p>x<br>y<br></p>";
    QTest::newRow("data of the worked example")
        << "<ul data-dice=\"1 2 3\"><li>6</li></ul><p data-not-earned=\"35 36\">x</p>"
        << "<ul data-dice=\"1 2 3\"><li>6</li></ul><p data-not-earned=\"35 36\">x</p>";
    QTest::newRow("preformatted text") << "<pre>  a\n\tb\xe2\x80\xa8"
                                          "c</pre>"
                                       << "<pre>  a<br>\tb c</pre>";
}

void TestHelp::pageIsWrittenAfresh()
{
    // What Qt's rich-text reader is given is written by our reader from the
    // elements it accepted: the file's own markup never reaches it, so Qt
    // cannot read a tag that our check did not see.
    QFETCH(QString, topic);
    QFETCH(QString, html);
    QTemporaryDir folder;
    QFile file(folder.filePath("TALYROLL.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        ("<meta name=\"tallyroll-help\" content=\"1\"><section id=\"contents\">" + topic + "</section>").toUtf8());
    file.close();
    const THelpFile help = THelpFile::Read(file.fileName());
    QCOMPARE(help.Error(), QString());
    QCOMPARE(help.Topic("contents")->Html, html);
}

void TestHelp::oddFilesAndTopicsAreNamed_data()
{
    QTest::addColumn<QString>("kind"); // what stands under the help file's name, or "file"
    QTest::addColumn<QByteArray>("topics");
    QTest::addColumn<QString>("notice");

    const QByteArray contents = "<section id=\"contents\"><h1>Contents</h1><a href=\"#nosuch\">x</a></section>";
    QTest::newRow("a folder") << "folder" << QByteArray() << "is a folder, not a file";
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "is a device or a pipe, not a file";
    QTest::newRow("a link to nothing") << "dangling" << QByteArray() << "is a link to";
    // A write lease would hold an open that waits for 45 s.
    QTest::newRow("a file leased to another program") << "leased" << QByteArray() << "is in use by another program";
    QTest::newRow("a link to itself") << "loop" << QByteArray() << "is a link in a loop of links";
    // Root reads any file whatever its mode: /proc/self/mem opens for anyone
    // and fails at the first read.
    QTest::newRow("a file that cannot be read") << "unreadable" << QByteArray() << "cannot be read: ";
    // /proc/self/pagemap claims a size of 0 and would give without end: it is
    // read up to the limit and no further.
    QTest::newRow("a link to an endless file") << "endless" << QByteArray() << "is too large to be a help file";
    QTest::newRow("two topics by one name") << "file" << contents + "<section id=\"contents\"><h1>Again</h1></section>"
                                            << "has two topics named contents";
    QTest::newRow("two topics by one number") << "file"
                                              << contents
                                                     + "<section id=\"a\" data-context=\"1\"><h1>A</h1></section>"
                                                       "<section id=\"b\" data-context=\"1\"><h1>B</h1></section>"
                                              << "has two topics numbered 1";
    QTest::newRow("a link to a missing topic") << "link" << contents << "has no topic nosuch";
}

void TestHelp::oddFilesAndTopicsAreNamed()
{
    // A notice says what is really wrong: not "not found" for something
    // that is there but no file, and never nothing for a link that leads
    // nowhere or a topic that stands twice.
    QFETCH(QString, kind);
    QFETCH(QByteArray, topics);
    QFETCH(QString, notice);
    const TRowBound bound;
    QTemporaryDir folder;
    const QString path = folder.filePath("TALYROLL.HLP");
    pid_t holder = 0;
    const auto endHolder = qScopeGuard([&holder] {
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        }
    });
    if (kind == "folder") {
        QVERIFY(QDir(folder.path()).mkdir("TALYROLL.HLP"));
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(folder.filePath("gone.hlp"), path));
    } else if (kind == "leased") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<meta name=\"tallyroll-help\" content=\"1\">" + topics);
        file.close();
        // A child takes the lease and holds it until it is ended; it says
        // through the pipe when the lease is taken.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const QByteArray name = QFile::encodeName(path);
        holder = ::fork();
        if (holder == 0) {
            // A holder that lets the lease run out rather than be ended by
            // the signal telling it that another program wants the file.
            ::signal(SIGIO, SIG_IGN);
            // Nor does it outlive the test, should the test end first.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int leased = ::open(name.constData(), O_RDONLY);
            const char taken = leased >= 0 && ::fcntl(leased, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &taken, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char taken = 'n';
        QCOMPARE(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        QCOMPARE(taken, 'y');
    } else if (kind == "loop") {
        QVERIFY(QFile::link(path, path));
    } else if (kind == "unreadable") {
        QVERIFY(QFile::link("/proc/self/mem", path));
    } else if (kind == "endless") {
        QVERIFY(QFile::link("/proc/self/pagemap", path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<meta name=\"tallyroll-help\" content=\"1\">" + topics);
    }
    THelpViewer viewer;
    viewer.SetFolders({folder.path()});
    const bool shown = viewer.ShowContents("TALYROLL.HLP");
    if (kind == "link") {
        QVERIFY(shown);
        emit viewer.Browser()->anchorClicked(QUrl("#nosuch"));
    } else {
        QVERIFY(!shown);
    }
    QVERIFY2(viewer.Browser()->toPlainText().contains(notice), qPrintable(viewer.Browser()->toPlainText()));
}

void TestHelp::fileIsJudgedByWhatWasOpened_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a pipe") << false;
    QTest::newRow("a link to a pipe") << true;
}

void TestHelp::fileIsJudgedByWhatWasOpened()
{
    // The reader is given the path of a pipe that no program writes to: a
    // pipe swapped in after a check by name would block an open that waits.
    // The open is the check, so a notice comes at once.
    QFETCH(bool, link);
    const TRowBound bound;
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString path = link ? folder.filePath("TALYROLL.HLP") : fifo;
    if (link)
        QVERIFY(QFile::link(fifo, path));
    const THelpFile help = THelpFile::Read(path);
    QVERIFY(help.Topics().isEmpty());
    QCOMPARE(help.Error(), QString("The help file %1 is a device or a pipe, not a file.").arg(path));
}

void TestHelp::titlesKeepTheirDirection()
{
    // Controls that turn the direction of text never reach a caption.
    QTemporaryDir folder;
    QFile file(folder.filePath("TALYROLL.HLP"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString("<meta name=\"tallyroll-help\" content=\"1\"><section id=\"contents\"><h1>Con%1tents%2</h1>"
                       "</section>")
                   .arg(QChar(0x202E))
                   .arg(QChar(0x2066))
                   .toUtf8());
    file.close();
    THelpViewer viewer;
    viewer.SetFolders({folder.path()});
    QVERIFY(viewer.ShowContents("TALYROLL.HLP"));
    QCOMPARE(viewer.windowTitle(), QString("Tallyroll Help: Contents"));
}

namespace {

// The viewer's page as a screen reader knows it.
QAccessibleTextInterface *ReaderTextOf(THelpViewer &viewer)
{
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(viewer.Browser());
    return page ? page->textInterface() : nullptr;
}

// The lines a screen reader finds, one by one from the start, with the
// line boundary it asks for.
QStringList ReaderLinesOf(QAccessibleTextInterface &text)
{
    QStringList lines;
    for (int offset = 0; offset < text.characterCount();) {
        int start = -1, end = -1;
        lines << text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (start != offset || end <= offset)
            return lines << QString("(a line from %1 to %2 at %3)").arg(start).arg(end).arg(offset);
        offset = end;
    }
    return lines;
}

QToolButton *ViewerButton(THelpViewer &viewer, const QString &text)
{
    for (QToolButton *candidate : viewer.findChildren<QToolButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

} // namespace

void TestHelp::pageReadsAsAReaderHearsIt_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("line"); // one the reader must find whole, or empty
    for (const QString &file : ShippedHelpFiles()) {
        for (const char *topic : {"contents", "rules", "keys", "ordering", "copyright"}) {
            const bool english = file == "TALYROLL.HLP";
            const QString line = !english ? "" : QString(topic) == "keys" ? "F Finished" : "";
            QTest::addRow("%s %s", qPrintable(file), topic) << file << topic << line;
        }
    }
}

void TestHelp::pageReadsAsAReaderHearsIt()
{
    // A screen reader gets the help's text without the text engine's marks
    // (which it speaks as odd sounds or skips with the line around them),
    // each table row as one line with its cells parted by a space, and
    // lines that follow each other from the start of the text to its end,
    // so that the caret, a line and a character agree.
    QFETCH(QString, file);
    QFETCH(QString, topic);
    QFETCH(QString, line);
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContents(file));
    if (topic != "contents")
        emit viewer.Browser()->anchorClicked(QUrl("#" + topic));
    QCOMPARE(viewer.TopicId(), topic);
    QAccessibleTextInterface *text = ReaderTextOf(viewer);
    QVERIFY(text);
    const QString all = text->text(0, text->characterCount());
    QCOMPARE(all.size(), viewer.Browser()->toPlainText().size());
    for (int i = 0; i < all.size(); ++i) {
        const char16_t c = all[i].unicode();
        const bool mark = (c >= 0xFDD0 && c <= 0xFDEF) || c == 0x2028 || c == 0x2029 || c == 0xFFFC;
        QVERIFY2(!mark, qPrintable(QString("U+%1 at %2: %3").arg(int(c), 4, 16).arg(i).arg(all.mid(i - 20, 40))));
    }
    const QStringList lines = ReaderLinesOf(*text);
    QCOMPARE(lines.join(QString()), all);
    for (const QString &one : lines)
        QVERIFY2(!one.chopped(1).contains('\n'), qPrintable(one));
    QVERIFY2(lines.size() > 1, qPrintable(all));
    if (!line.isEmpty())
        QVERIFY2(lines.contains(line + '\n'), qPrintable(lines.join('|')));
    // Every word the page shows is in what the reader hears.
    QCOMPARE(all.simplified(), viewer.Browser()->toPlainText().simplified());
}

void TestHelp::caretMovesByLine()
{
    // The help text has a caret that the arrows, Home, End and the page
    // keys move, and the line at the caret is the line the screen reader
    // says: Down reads the next line, not nothing, and never the topic.
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContext("TALYROLL.HLP", 1));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QTextBrowser *page = viewer.Browser();
    page->setFocus();
    QAccessibleTextInterface *text = ReaderTextOf(viewer);
    QVERIFY(text);
    const QStringList lines = ReaderLinesOf(*text);
    const auto lineAtCaret = [text] {
        int start = -1, end = -1;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    };
    QCOMPARE(text->cursorPosition(), 0);
    QCOMPARE(lineAtCaret(), QString("Rules of the game\n"));
    QTest::keyClick(page, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), lines[1]);
    QVERIFY(lineAtCaret().startsWith("The board is a ring of 36 squares"));
    QTest::keyClick(page, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), lines[2]);
    QTest::keyClick(page, Qt::Key_End);
    const int end = text->cursorPosition();
    QCOMPARE(lineAtCaret(), lines[2]);
    QTest::keyClick(page, Qt::Key_Home);
    QVERIFY(text->cursorPosition() < end);
    QCOMPARE(lineAtCaret(), lines[2]);
    QCOMPARE(text->cursorPosition(), int(lines[0].size() + lines[1].size()));
    QTest::keyClick(page, Qt::Key_Up);
    QCOMPARE(lineAtCaret(), lines[1]);
    QTest::keyClick(page, Qt::Key_PageDown);
    QVERIFY2(lines.indexOf(lineAtCaret()) > 3, qPrintable(lineAtCaret()));
    const qsizetype after = lines.indexOf(lineAtCaret());
    QTest::keyClick(page, Qt::Key_PageUp);
    QVERIFY(lines.indexOf(lineAtCaret()) < after);
    QTest::keyClick(page, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(lineAtCaret(), lines.last());
    // Each key still does its work: Escape closes the help.
    QTest::keyClick(page, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
}

void TestHelp::linkIsTheFocusedChildOnTab()
{
    // Tab in the text goes to the next link, which is then the text's
    // focused child, with the link's own text, so that a screen reader says
    // the link and "where am I" names it; leaving the link gives the focus
    // back to the text. (That the reader is told at once is checked with
    // Orca: this platform sends no accessibility events.)
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContents("TALYROLL.HLP"));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QTextBrowser *page = viewer.Browser();
    page->setFocus();
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(page);
    // Its links, after its own children (the scroll bars).
    const auto links = [text] {
        QStringList names;
        for (int i = 0; i < text->childCount(); ++i) {
            if (text->child(i)->role() == QAccessible::Link)
                names << text->child(i)->text(QAccessible::Name);
        }
        return names;
    };
    QCOMPARE(links(), (QStringList{"Rules of the game", "Keys", "Getting Tallyroll", "Copyright"}));
    QCOMPARE(text->focusChild(), nullptr);
    QTest::keyClick(page, Qt::Key_Tab);
    QAccessibleInterface *link = text->focusChild();
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QString("Rules of the game"));
    QVERIFY(link->state().focused);
    QCOMPARE(link->parent(), text);
    QCOMPARE(text->child(text->indexOfChild(link)), link);
    QTest::keyClick(page, Qt::Key_Tab);
    QCOMPARE(text->focusChild()->text(QAccessible::Name), QString("Keys"));
    // Down leaves the link for the text, and the text has the focus again.
    QTest::keyClick(page, Qt::Key_Down);
    QCOMPARE(text->focusChild(), nullptr);
    // Enter on a link follows it, as before.
    QTest::keyClick(page, Qt::Key_Tab);
    QVERIFY(text->focusChild());
    const QString name = text->focusChild()->text(QAccessible::Name);
    QTest::keyClick(page, Qt::Key_Return);
    QVERIFY2(viewer.windowTitle().endsWith(": " + name), qPrintable(viewer.windowTitle() + " after " + name));
    QCOMPARE(text->focusChild(), nullptr);
    QCOMPARE(links().size(), THelpFile::Read(ShippedHelp).Topic(viewer.TopicId())->Html.count("<a "));
}

void TestHelp::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("topic"); // shown after the press
    QTest::newRow("Return on Contents") << int(Qt::Key_Return) << "&Contents"
                                        << "contents";
    QTest::newRow("Enter on Contents") << int(Qt::Key_Enter) << "&Contents"
                                       << "contents";
    QTest::newRow("Return on Back") << int(Qt::Key_Return) << "&Back"
                                    << "keys";
    QTest::newRow("Space on Back") << int(Qt::Key_Space) << "&Back"
                                   << "keys";
}

void TestHelp::enterPressesTheFocusedButton()
{
    // Enter and Return press the focused button of the help window as
    // Space does, as they do in the game's own windows.
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, topic);
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContext("TALYROLL.HLP", 1));
    emit viewer.Browser()->anchorClicked(QUrl("#keys"));
    emit viewer.Browser()->anchorClicked(QUrl("#ordering"));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QToolButton *pressed = ViewerButton(viewer, button);
    QVERIFY(pressed);
    pressed->setFocus();
    QCOMPARE(QApplication::focusWidget(), pressed);
    QTest::keyClick(pressed, Qt::Key(key));
    QTRY_COMPARE(viewer.TopicId(), topic);
}

void TestHelp::escapeGivesTheKeyboardBackToTheCaller()
{
    // Help asked for from the challenge window gives the keyboard back to
    // that window when it closes, not to the board behind it.
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    const THelpRequests before =
        SetHelpRequests([&viewer](QWidget *owner, const QString &file, THelpCommand, unsigned data) {
            viewer.SetOwner(owner);
            return viewer.ShowContext(file, data);
        });
    const auto restore = qScopeGuard([&before] { SetHelpRequests(before); });
    TGameFixture::RedClaims(7);
    OpenChallenge();
    QVERIFY(QTest::qWaitForWindowActive(GameChallengeForm));
    PressF1();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QCOMPARE(viewer.TopicId(), QString("rules"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(GameChallengeForm));
}

void TestHelp::viewerOpensInsideTheScreenBesideTheBoard_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<bool>("beside");

    // Where the board's left edge is, as a part of the screen's width; the
    // board is a quarter of the screen wide (800 pixels at scale 1, 400 at
    // scale 2, where no side has room).
    QTest::newRow("board on the left") << 0.0 << true;
    QTest::newRow("board on the right") << 0.75 << true;
    QTest::newRow("board in the middle") << 0.375 << false;
}

void TestHelp::viewerOpensInsideTheScreenBesideTheBoard()
{
    // The help opens whole on the screen, at any scale, and beside the
    // board where the screen has room for it; it opens over the board only
    // where it has none.
    QFETCH(double, left);
    QFETCH(bool, beside);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(area.x() + int(area.width() * left), area.y() + area.height() / 8, area.width() / 4,
                      area.height() / 2);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    viewer.SetOwner(&owner);
    QVERIFY(viewer.ShowContents("TALYROLL.HLP"));
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QVERIFY2(area.contains(viewer.frameGeometry()), qPrintable(QString("the help at %1,%2 %3x%4 leaves the screen")
                                                                   .arg(viewer.x())
                                                                   .arg(viewer.y())
                                                                   .arg(viewer.width())
                                                                   .arg(viewer.height())));
    const bool roomBeside = area.width() - owner.frameGeometry().width() >= 400;
    QCOMPARE(!viewer.frameGeometry().intersects(owner.frameGeometry()), beside && roomBeside);
}

void TestHelp::findIgnoresAccentsNotTyped_data()
{
    // A page of our own holds each word with and without its accents; each
    // shipped help is searched for its own accented words, typed without.
    QTest::addColumn<QString>("file");      // empty for the page of our own
    QTest::addColumn<QString>("typed");     // empty: the topic's own accented words
    QTest::addColumn<QStringList>("among"); // matches that must be found, in lower case
    QTest::newRow("desafio") << ""
                             << "desafio" << QStringList{"desafío", "desafio"};
    QTest::newRow("DESAFIO") << ""
                             << "DESAFIO" << QStringList{"desafío", "desafio"};
    QTest::newRow("desafío") << ""
                             << "desafío" << QStringList{"desafío"};
    QTest::newRow("désafio") << ""
                             << "désafio" << QStringList();
    QTest::newRow("uber") << ""
                          << "uber" << QStringList{"über", "uber"};
    QTest::newRow("UBER") << ""
                          << "UBER" << QStringList{"über", "uber"};
    QTest::newRow("Über") << ""
                          << "Über" << QStringList{"über"};
    QTest::newRow("regles") << ""
                            << "regles" << QStringList{"règles", "regles"};
    QTest::newRow("rêgles") << ""
                            << "rêgles" << QStringList();
    for (const char *file : {"TALYROLL.HLP", "TALYROLL_de.HLP", "TALYROLL_fr.HLP", "TALYROLL_es.HLP"})
        QTest::newRow(file) << file << "" << QStringList();
}

void TestHelp::findIgnoresAccentsNotTyped()
{
    // The find bar finds a word as players type it: in any case, and
    // without its accents when they typed none ("desafio" finds
    // "desafío"); typed with accents it finds only those accents. Every
    // match, round the whole topic, is the word asked for.
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QStringList, among);
    // A text in lower case and, unless it is to keep them, without accents.
    const auto folded = [](const QString &text, bool keepAccents) {
        QString plain;
        for (QChar letter :
             text.normalized(keepAccents ? QString::NormalizationForm_C : QString::NormalizationForm_D)) {
            if (keepAccents || letter.category() != QChar::Mark_NonSpacing)
                plain += letter;
        }
        return plain.toLower();
    };
    QTemporaryDir folder;
    if (file.isEmpty()) {
        file = "OWN.HLP";
        QFile own(folder.filePath(file));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("<meta name=\"tallyroll-help\" content=\"1\"><section id=\"contents\"><h1>Contents</h1>"
                  "</section><section id=\"rules\" data-context=\"1\"><h1>Rules</h1>"
                  "<p>Un desafío, un desafio y un DESAFÍO.</p><p>Über und uber.</p><p>Les règles, les regles.</p>"
                  "</section>");
    }
    THelpViewer viewer;
    viewer.SetFolders({folder.path(), TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContext(file, 1));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    auto *find = viewer.findChild<QLineEdit *>();
    QVERIFY(find->hasFocus());

    // The shipped topic's accented words, each typed without its accents,
    // one in capitals; where it has none, a long word in capitals.
    QStringList words{typed};
    if (typed.isEmpty()) {
        words.clear();
        static const QRegularExpression word(QStringLiteral("\\w{4,}"), QRegularExpression::UseUnicodePropertiesOption);
        const QString text = viewer.Browser()->toPlainText();
        for (const QRegularExpressionMatch &match : word.globalMatch(text)) {
            const QString candidate = match.captured().toLower();
            if (folded(candidate, false) != candidate && !among.contains(candidate))
                among << candidate;
        }
        among = among.mid(0, 3);
        if (among.isEmpty())
            among << word.match(text.mid(text.size() / 2)).captured().toLower();
        QVERIFY2(file == "TALYROLL.HLP" || folded(among.first(), false) != among.first(), "no accented word");
        for (const QString &accented : among)
            words << folded(accented, false);
        words.last() = words.last().toUpper();
    }
    for (const QString &search : words) {
        // Typed as a keyboard or an input method types it: each letter a
        // key that brings its text.
        find->clear();
        for (QChar letter : search)
            QTest::sendKeyEvent(QTest::Click, find, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QCOMPARE(find->text(), search);
        const bool accented = folded(search, false) != search.toLower();
        QStringList found;
        QSet<int> starts;
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(find, Qt::Key_Return);
            const QTextCursor selection = viewer.Browser()->textCursor();
            if (!selection.hasSelection() || starts.contains(selection.selectionStart()))
                break;
            starts << selection.selectionStart();
            found << selection.selectedText().toLower();
        }
        QVERIFY2(!found.isEmpty() || among.isEmpty(), qPrintable(search + " finds nothing"));
        for (const QString &match : found)
            QVERIFY2(folded(match, accented) == folded(search, accented), qPrintable(search + " finds " + match));
        if (typed.isEmpty()) {
            const QString wanted = among[words.indexOf(search)];
            QVERIFY2(found.contains(wanted), qPrintable(search + " finds " + found.join('|') + ", not " + wanted));
        } else {
            for (const QString &wanted : among)
                QVERIFY2(found.contains(wanted), qPrintable(search + " finds " + found.join('|') + ", not " + wanted));
        }
    }
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
