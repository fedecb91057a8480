// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "board/dieimage.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "challenges.h"
#include "gamefixture.h"
#include "language/ruletexts.h"
#include "storedlayout.h"
#include "ui_GameBoard.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

// Runs one step of a script: "roll", "fin", "chal" click a button; "dblroll",
// "dblfin" double-click one; "sq7" and "dbl7" click or double-click square 7;
// "slip7" presses on square 7 and releases off it; "key:r", "key:alt+f",
// "key:shift+c" press keys on the main window; "new"
// chooses New Game.
void RunStep(const QString &step)
{
    static const QHash<QString, const char *> buttons{
        {"roll", "RollDiceSpeedButton"}, {"fin", "FinishedSpeedButton"}, {"chal", "ChallengeSpeedButton"}};
    if (buttons.contains(step)) {
        TGameFixture::ClickButton(buttons.value(step));
    } else if (step.startsWith("dbl") && buttons.contains(step.mid(3))) {
        auto *button = qobject_cast<QPushButton *>(TGameFixture::Find(GameForm, buttons.value(step.mid(3))));
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseDClick(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    } else if (step.startsWith("slip")) {
        // Pressed on the square, released off it: no click.
        QWidget *panel = GameForm->Board()->Panel(step.mid(4).toInt());
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(30, 8));
    } else if (step.startsWith("sq")) {
        TGameFixture::ClickSquare(step.mid(2).toInt());
    } else if (step.startsWith("dbl")) {
        TGameFixture::DoubleClickSquare(step.mid(3).toInt());
    } else if (step.startsWith("key:")) {
        const QKeySequence sequence(step.mid(4));
        const QKeyCombination key = sequence[0];
        QTest::keyClick(GameForm, key.key(), key.keyboardModifiers());
    } else if (step == "new") {
        GameForm->findChild<QAction *>("NewGameMenuItem")->trigger();
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

// "7:1 8:2" as 36 owner digits.
QString OwnersOf(const QString &list)
{
    QString owners(SquareCount, '0');
    for (const QString &entry : list.split(' ', Qt::SkipEmptyParts))
        owners[entry.section(':', 0, 0).toInt() - 1] = entry.section(':', 1, 1).at(0);
    return owners;
}

const QString Pick = "Pick Panel or Finished";
const QString Ready = "Roll Dice, Finished, or Challenge";
const QString RollTwice = "You cannot roll twice in the same turn.";
const QString RollFirst = "Press the 'Roll Dice' button first.";
const QString NoChallenge =
    "A challenge cannot be made until the player presses the 'Roll Dice' button and selects a square.";

// Counts the paint events of the board's squares, dice and prompts.
class TPaintCounter : public QObject {
public:
    TPaintCounter()
    {
        for (int n = 1; n <= SquareCount; ++n)
            GameForm->Board()->Panel(n)->installEventFilter(this);
        for (int die = 1; die <= 3; ++die)
            GameForm->Board()->Die(die)->installEventFilter(this);
        for (TPlayer p : {TPlayer::Red, TPlayer::Green, TPlayer::Blue, TPlayer::Yellow})
            GameForm->Board()->PromptLabel(p)->installEventFilter(this);
    }
    QStringList Painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted << watched->objectName();
        return false;
    }
};

using TBoardLayout = TStoredLayout<Ui::GameBoard, QWidget>;

} // namespace

class TestGameForm : public QObject {
    Q_OBJECT

private slots:
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void windowFrame();
    void playScripts_data();
    void playScripts();
    void refusalsRedrawNothing_data();
    void refusalsRedrawNothing();
    void keysGoToTheMessageBoxWhileItIsUp();
    void newGameResetsInPlace();
    void paletteChangeRecoloursOnlyFreeSquares();
    void windowPixels();
    void legendInPlayerColours_data();
    void legendInPlayerColours();
    void missingFacePictureLeavesTheDie();
    void accessibleNames();
    void promptLabelsFitTheirText();
    void exitClosesTheProgram();

private:
    std::optional<TGameFixture> Game;
};

void TestGameForm::windowFrame()
{
    // The stored layout needs a client area of exactly 426 x 379, fixed.
    QCOMPARE(GameForm->windowTitle(), QString("Tallyroll"));
    QCOMPARE(GameForm->centralWidget()->size(), QSize(426, 379));
    QCOMPARE(GameForm->centralWidget()->y(), GameForm->menuBar()->height());
    QCOMPARE(GameForm->minimumSize(), GameForm->maximumSize());
    QVERIFY(GameForm->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(GameForm->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!GameForm->windowIcon().isNull());
    QStringList bar;
    for (QAction *action : GameForm->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"&New Game", "E&xit", "&Help"}));
    QStringList help;
    for (QAction *action : GameForm->menuBar()->actions().last()->menu()->actions())
        help << action->text();
    QCOMPARE(help, (QStringList{"&Contents", "&Rules", "&Copyright", "&Ordering"}));
    // First shown in the middle of the screen.
    const QPoint offCentre = GameForm->frameGeometry().center() - GameForm->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // Texts are set in a font with 16-pixel lines, as the layout expects.
    QCOMPARE(QFontMetrics(GameForm->font()).height(), 16);
    // The legend keeps the right edge the layout gave it, in bold, and a font
    // wider than the layout's grows a label to the left so the whole name shows.
    const TBoardLayout stored;
    for (const char *legend : {"RedLegend", "BlueLegend", "GreenLegend", "YellowLegend"}) {
        auto *label = GameForm->findChild<QLabel *>(legend);
        const QRect layout = stored.Geometry(legend);
        QCOMPARE(label->geometry().right(), layout.right());
        QCOMPARE(label->geometry().top(), layout.top());
        QVERIFY(label->width() >= qMax(layout.width(), label->fontMetrics().horizontalAdvance(label->text())));
        QVERIFY(label->width() <= qMax(layout.width(), label->fontMetrics().horizontalAdvance(label->text()) + 2));
        QVERIFY(label->font().bold());
    }
    // No control takes the keyboard focus from the window.
    for (QWidget *child : GameForm->centralWidget()->findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
}

void TestGameForm::playScripts_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("owners");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QList<int>>("faces");

    const QList<int> ones{1, 1, 1}, noon{2, 5, 1};
    QTest::newRow("at creation") << "" << QStringList() << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("roll") << "roll" << QStringList() << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("roll twice") << "roll roll" << QStringList{RollTwice} << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("square before rolling")
        << "sq7" << QStringList{RollFirst} << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("claim") << "roll sq7" << QStringList() << "7:1" << QStringList{"", Ready, "", ""} << noon;
    QTest::newRow("claim after the turn passed")
        << "roll sq7 sq8" << QStringList{RollFirst} << "7:1" << QStringList{"", Ready, "", ""} << noon;
    QTest::newRow("taken square") << "roll sq7 roll sq7" << QStringList{"Already taken by red."} << "7:1"
                                  << QStringList{"", Pick, "", ""} << noon;
    QTest::newRow("taken, then a free one") << "roll sq7 roll sq7 sq36" << QStringList{"Already taken by red."}
                                            << "7:1 36:2" << QStringList{"", "", Ready, ""} << noon;
    QTest::newRow("first and last squares")
        << "roll sq1 roll sq36" << QStringList() << "1:1 36:2" << QStringList{"", "", Ready, ""} << noon;
    QTest::newRow("released off the square")
        << "roll slip9" << QStringList() << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("double click claims once")
        << "roll dbl9" << QStringList() << "9:1" << QStringList{"", Ready, "", ""} << noon;
    QTest::newRow("double click before rolling")
        << "dbl9" << QStringList{RollFirst} << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("double click on Roll Dice")
        << "dblroll" << QStringList{RollTwice} << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("double click on Finished")
        << "dblfin" << QStringList() << "" << QStringList{"", "", Ready, ""} << ones;
    QTest::newRow("four finishes") << "fin fin fin fin" << QStringList() << "" << QStringList{Ready, "", "", ""}
                                   << ones;
    QTest::newRow("challenge at the start")
        << "chal" << QStringList{NoChallenge} << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("challenge after rolling")
        << "roll sq7 roll chal" << QStringList{NoChallenge} << "7:1" << QStringList{"", Pick, "", ""} << noon;
    QTest::newRow("challenge after a turn without claim")
        << "roll sq7 roll fin chal" << QStringList{NoChallenge} << "7:1" << QStringList{"", "", Ready, ""} << noon;
    QTest::newRow("key r") << "key:r" << QStringList() << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("key Shift+R") << "key:shift+r" << QStringList() << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("key Alt+R") << "key:alt+r" << QStringList() << "" << QStringList{Pick, "", "", ""} << noon;
    QTest::newRow("key Alt+Shift+R") << "key:alt+shift+r" << QStringList() << "" << QStringList{Pick, "", "", ""}
                                     << noon;
    QTest::newRow("key f") << "key:f" << QStringList() << "" << QStringList{"", Ready, "", ""} << ones;
    QTest::newRow("key Alt+F") << "key:alt+f" << QStringList() << "" << QStringList{"", Ready, "", ""} << ones;
    QTest::newRow("key c") << "key:c" << QStringList{NoChallenge} << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("key Alt+C") << "key:alt+c" << QStringList{NoChallenge} << "" << QStringList{"Roll Dice", "", "", ""}
                               << ones;
    QTest::newRow("other keys do nothing")
        << "key:x key:ctrl+r key:1" << QStringList() << "" << QStringList{"Roll Dice", "", "", ""} << ones;
    QTest::newRow("new game keeps the dice")
        << "roll sq7 new" << QStringList() << "" << QStringList{"Roll Dice", "", "", ""} << noon;
    QTest::newRow("new game frees the first and last squares")
        << "roll sq1 roll sq36 new" << QStringList() << "" << QStringList{"Roll Dice", "", "", ""} << noon;
}

void TestGameForm::playScripts()
{
    // Clicks and keys must reach the rules and show their results and messages.
    QFETCH(QString, steps);
    QFETCH(QStringList, messages);
    QFETCH(QString, owners);
    QFETCH(QStringList, prompts);
    QFETCH(QList<int>, faces);

    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts))
        RunStep(step);

    QCOMPARE(Game->Boxes.Texts(), messages);
    QCOMPARE(TGameFixture::Owners(), OwnersOf(owners));
    QCOMPARE(TGameFixture::Prompts(), prompts);
    QCOMPARE(TGameFixture::Faces(), faces);
    // Each die shows the picture of its own value, its top-left 64 x 64.
    for (int die = 1; die <= 3; ++die) {
        const QImage picture = QImage(QString(":/DiceBMP%1").arg(faces.at(die - 1))).copy(0, 0, 64, 64);
        QCOMPARE(GameForm->Board()->Die(die)->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 picture.convertToFormat(QImage::Format_RGB32));
    }
    for (int n = 1; n <= SquareCount; ++n) {
        const int owner = TGameFixture::Owners().at(n - 1).digitValue();
        const QColor expected = owner == 0 ? GameForm->palette().color(QPalette::Button)
                                           : QColor(PlayerColour(PlayerOfOwnerCode(owner)).Red,
                                                    PlayerColour(PlayerOfOwnerCode(owner)).Green,
                                                    PlayerColour(PlayerOfOwnerCode(owner)).Blue);
        QCOMPARE(TGameFixture::FieldColour(n), expected);
    }
    for (const TMessageBoxes::TBox &box : Game->Boxes.Shown) {
        QCOMPARE(box.Title, QString("Information"));
        QCOMPARE(box.Buttons, QStringList{"&OK"});
        QVERIFY(box.InformationIcon);
    }
}

void TestGameForm::refusalsRedrawNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("refused");

    QTest::newRow("second roll") << "roll"
                                 << "roll";
    QTest::newRow("square before rolling") << ""
                                           << "sq5";
    QTest::newRow("challenge") << ""
                               << "chal";
}

void TestGameForm::refusalsRedrawNothing()
{
    // A refused operation changes nothing on the board and redraws nothing.
    QFETCH(QString, setup);
    QFETCH(QString, refused);
    for (const QString &step : setup.split(' ', Qt::SkipEmptyParts))
        RunStep(step);
    QCoreApplication::processEvents();
    const TGameState before = TGameFixture::State();
    const QList<int> faces = TGameFixture::Faces();

    const TPaintCounter counter;
    RunStep(refused);
    QCoreApplication::processEvents();

    QCOMPARE(Game->Boxes.Shown.size(), 1);
    QVERIFY(TGameFixture::State() == before);
    QCOMPARE(TGameFixture::Faces(), faces);
    QCOMPARE(counter.Painted, QStringList());
}

void TestGameForm::keysGoToTheMessageBoxWhileItIsUp()
{
    // While a message box is up, R, F and C belong to it, not to the board.
    Game->Boxes.Answer({"Type:rfc", "&OK"});
    RunStep("sq3");
    QCOMPARE(Game->Boxes.Texts(), QStringList{RollFirst});
    QCOMPARE(TGameFixture::Prompts(), (QStringList{"Roll Dice", "", "", ""}));
    QCOMPARE(TGameFixture::Faces(), (QList<int>{1, 1, 1}));
    QCOMPARE(Game->Boxes.Shown.size(), 1);
}

void TestGameForm::newGameResetsInPlace()
{
    // New Game clears the board off screen and puts the window back where it was.
    RunStep("roll");
    RunStep("sq7");
    RunStep("roll");
    GameForm->move(GameForm->pos() + QPoint(17, 9));
    const QPoint where = GameForm->pos();

    RunStep("new");

    QVERIFY(GameForm->isVisible());
    QCOMPARE(GameForm->pos(), where);
    QVERIFY(TGameFixture::State() == TGameState{});
    QCOMPARE(TGameFixture::Owners(), OwnersOf(""));
    QCOMPARE(TGameFixture::FieldColour(7), GameForm->palette().color(QPalette::Button));
    QCOMPARE(TGameFixture::Prompts(), (QStringList{"Roll Dice", "", "", ""}));
    QCOMPARE(TGameFixture::Faces(), (QList<int>{2, 5, 1}));
    // Red may roll at once, and nothing can be challenged.
    RunStep("chal");
    RunStep("roll");
    QCOMPARE(Game->Boxes.Texts(), QStringList{NoChallenge});
    QCOMPARE(TGameFixture::Prompts(), (QStringList{Pick, "", "", ""}));
}

void TestGameForm::paletteChangeRecoloursOnlyFreeSquares()
{
    // A dark colour scheme chosen while playing recolours free squares and the
    // background at once; owned squares keep their player's colour.
    RunStep("roll");
    RunStep("sq7");
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Button, QColor(40, 44, 52));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();

    QCOMPARE(TGameFixture::FieldColour(8), QColor(40, 44, 52));
    QCOMPARE(TGameFixture::FieldColour(7), QColor(255, 0, 0));
    const QImage client = GameForm->centralWidget()->grab().toImage();
    QCOMPARE(client.pixel(60, 200), QColor(40, 44, 52).rgb());
    QApplication::setPalette(original);
}

void TestGameForm::windowPixels()
{
    // Spot checks of the drawn window against the layout: a well, a field,
    // a die's frame and its top corner, a legend colour.
    const QImage client = GameForm->centralWidget()->grab().toImage();
    QCOMPARE(client.size(), QSize(426, 379));
    const QPalette palette = GameForm->palette();
    // Square 1's panel at (365, 353): bevels, then the field.
    QCOMPARE(client.pixel(365, 353), palette.color(QPalette::Dark).rgb());
    QCOMPARE(client.pixel(366, 360), palette.color(QPalette::Dark).rgb());
    QCOMPARE(client.pixel(380, 368), palette.color(QPalette::Light).rgb());
    QCOMPARE(client.pixel(379, 360), palette.color(QPalette::Light).rgb());
    QCOMPARE(client.pixel(367, 355), palette.color(QPalette::Button).rgb());
    QCOMPARE(client.pixel(378, 366), palette.color(QPalette::Button).rgb());
    // The left die at (102, 62): its picture's grey frame and the black upper
    // corner of the top face. The picture's last two columns and rows are cut
    // off: the die ends with the outline's first column, and the grey frame
    // shows on the left and top only.
    QCOMPARE(client.pixel(102, 62), QColor(192, 192, 192).rgb());
    QCOMPARE(client.pixel(102 + 32, 62 + 2), QColor(0, 0, 0).rgb());
    QCOMPARE(client.pixel(102 + 62, 62 + 30), QColor(255, 255, 255).rgb());
    QCOMPARE(client.pixel(102 + 63, 62 + 30), QColor(0, 0, 0).rgb());
    QCOMPARE(client.pixel(102 + 64, 62 + 30), palette.color(QPalette::Button).rgb());
    QCOMPARE(client.pixel(102 + 10, 62 + 63), QColor(255, 255, 255).rgb());
    QCOMPARE(client.pixel(102 + 10, 62 + 64), palette.color(QPalette::Button).rgb());

    RunStep("roll");
    RunStep("sq19");
    const QImage claimed = GameForm->centralWidget()->grab().toImage();
    QCOMPARE(claimed.pixel(46 + 8, 7 + 8), QColor(255, 0, 0).rgb());
    QCOMPARE(claimed.pixel(46 + 1, 7 + 1), palette.color(QPalette::Dark).rgb());
}

void TestGameForm::legendInPlayerColours_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TPlayer>("player");
    QTest::newRow("Red") << "RedLegend"
                         << "Red:" << TPlayer::Red;
    QTest::newRow("Green") << "GreenLegend"
                           << "Green:" << TPlayer::Green;
    QTest::newRow("Blue") << "BlueLegend"
                          << "Blue:" << TPlayer::Blue;
    QTest::newRow("Yellow") << "YellowLegend"
                            << "Yellow:" << TPlayer::Yellow;
}

void TestGameForm::legendInPlayerColours()
{
    // The legend tells the players which colour is whose: each name must be
    // painted in its own player's colour and in no other player's.
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(TPlayer, player);
    auto *legend = GameForm->findChild<QLabel *>(label);
    QCOMPARE(legend->text(), text);
    QSet<QRgb> painted;
    const QImage image = legend->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            painted.insert(image.pixel(x, y));
    }
    for (TPlayer other : {TPlayer::Red, TPlayer::Green, TPlayer::Blue, TPlayer::Yellow}) {
        const TRgb rgb = PlayerColour(other);
        const bool shown = painted.contains(qRgb(rgb.Red, rgb.Green, rgb.Blue));
        QVERIFY2(shown == (other == player), qPrintable(PlayerName(other)));
    }
}

void TestGameForm::missingFacePictureLeavesTheDie()
{
    // A face picture that could not be loaded leaves the die as it was.
    TDieImage *die = GameForm->Board()->Die(1);
    const QImage before = die->Surface();
    die->ShowFace(QImage(), 4);
    QCOMPARE(die->Surface(), before);
    QCOMPARE(die->Value(), 1);
}

void TestGameForm::accessibleNames()
{
    // Screen readers can name every square, die and prompt without focus.
    RunStep("roll");
    RunStep("sq7");
    QCOMPARE(GameForm->Board()->Panel(7)->accessibleName(), QString("Square 7, Red"));
    QCOMPARE(GameForm->Board()->Panel(8)->accessibleName(), QString("Square 8, free"));
    QCOMPARE(GameForm->Board()->Die(1)->accessibleName(), QString("Left die, 2"));
    QCOMPARE(GameForm->Board()->Die(2)->accessibleName(), QString("Middle die, 5"));
    QCOMPARE(GameForm->Board()->Die(3)->accessibleName(), QString("Right die, 1"));
    QCOMPARE(GameForm->Board()->PromptLabel(TPlayer::Green)->accessibleName(), QString("Green: " + Ready));
    QCOMPARE(GameForm->Board()->PromptLabel(TPlayer::Red)->accessibleName(), QString("Red: "));
}

void TestGameForm::promptLabelsFitTheirText()
{
    // A prompt label grows to the right with its text, from where the layout
    // put it, and shrinks back to its stored size when empty.
    const TBoardLayout stored;
    QLabel *red = GameForm->Board()->PromptLabel(TPlayer::Red);
    QLabel *green = GameForm->Board()->PromptLabel(TPlayer::Green);
    const QRect redLayout = stored.Geometry("RedLabel");
    const QRect greenLayout = stored.Geometry("GreenLabel");
    QCOMPARE(green->geometry(), greenLayout);
    // Wide enough for the text, and no wider than a pixel or two of spare.
    const auto holds = [](QLabel *label, const QRect &layout, const QString &text) {
        const int needed = label->fontMetrics().horizontalAdvance(text);
        return label->pos() == layout.topLeft() && label->height() == layout.height() && label->width() >= needed
               && label->width() <= needed + 2;
    };
    RunStep("roll");
    QVERIFY(holds(red, redLayout, Pick));
    RunStep("fin");
    QCOMPARE(red->geometry(), redLayout);
    QVERIFY(holds(green, greenLayout, Ready));
}

void TestGameForm::exitClosesTheProgram()
{
    // Exit ends the program even with a dialog open.
    RunStep("roll");
    RunStep("sq7");
    RunStep("chal");
    QVERIFY(GameChallengeForm->isVisible());
    QTimer::singleShot(0, GameForm->findChild<QAction *>("ExitMenuItem"), &QAction::trigger);
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(3); }); // a fuse, should the quit not come
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!GameForm->isVisible());
}

QTEST_MAIN(TestGameForm)
#include "tst_gameform.moc"
