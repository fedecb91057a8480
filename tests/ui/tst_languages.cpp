// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
// Runs once for each language and scale that CTest gives it: LANGUAGE as the
// desktop sets it, EXPECTED_LANGUAGE the language the windows must speak
// ("" for English, "pseudo" for the marked pseudo-translation), and
// QT_SCALE_FACTOR.
#include "About.h"
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "board/boardnews.h"
#include "board/dieimage.h"
#include "board/gameboard.h"
#include "board/squarepanel.h"
#include "challenges.h"
#include "controls/messagebox.h"
#include "controls/radiogroup.h"
#include "gamefixture.h"
#include "help/helpviewer.h"
#include "language/ruletexts.h"
#include "language/uilanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <numeric>
#include <optional>

namespace {

QString Expected()
{
    return qEnvironmentVariable("EXPECTED_LANGUAGE");
}

bool Pseudo()
{
    return Expected() == QLatin1String("pseudo");
}

// A text as the player reads it: accelerator marks left out.
QString Shown(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// One text a player sees: where it is and what it says.
struct TSeen {
    QString Where;
    QString Text;
};

// Where a control shows itself: a one-line label its text's ink, placed by
// its alignment, since its box may be wider than its text; any other
// control its whole box.
QRect Occupied(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || label->wordWrap())
        return widget->geometry();
    const QString text = Shown(label->text());
    const QRect ink = label->fontMetrics().boundingRect(text);
    const int advance = label->fontMetrics().horizontalAdvance(text);
    const QRect box = label->geometry();
    int start = box.left();
    if (label->alignment() & Qt::AlignRight)
        start = box.right() + 1 - advance;
    else if (label->alignment() & Qt::AlignHCenter)
        start = box.left() + (box.width() - advance) / 2;
    return QRect(start + ink.left(), box.top(), ink.width(), box.height());
}

QString NameOf(const QWidget *widget)
{
    return widget->window()->objectName() + "/" + widget->objectName();
}

// Every text that `window` shows, the untranslatable ones left out: square
// numbers, the number box's numbers and the product name.
QList<TSeen> TextsOf(QWidget *window)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]*$"));
    QList<TSeen> seen;
    const auto add = [&](const QString &where, const QString &text) {
        if (!number.match(text).hasMatch() && text != QLatin1String("Tallyroll"))
            seen.append({where, text});
    };
    add(window->objectName() + " caption", window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || qobject_cast<QComboBox *>(widget->parentWidget()))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            add(NameOf(label), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty())
            add(NameOf(button), button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(NameOf(group), group->title());
    }
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            add("menu bar/" + action->objectName(), action->text());
            if (action->menu()) {
                for (QAction *item : action->menu()->actions())
                    add("menu/" + item->objectName(), item->text());
            }
        }
    }
    return seen;
}

// The accelerator letters of `texts`, and the first that repeats one.
QString RepeatedAccelerator(const QStringList &texts)
{
    QSet<QString> letters;
    for (const QString &text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return text + " has no accelerator";
        const QString letter = key.toString().toLower();
        if (letters.contains(letter))
            return text + " repeats " + letter;
        letters << letter;
    }
    return {};
}

QStringList ButtonTexts(QWidget *window)
{
    QStringList texts;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(window) && !qobject_cast<QRadioButton *>(button))
            texts << button->text();
    }
    return texts;
}

// The lines a label's text takes as the label paints it: each of its lines,
// wrapped at word ends to the label's width where it wraps, and an
// accelerator mark shown as the underline it is where the label has a buddy.
int PaintedLines(const QLabel *label)
{
    const int width = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    const QString text = label->buddy() ? Shown(label->text()) : label->text();
    int lines = 0;
    for (const QString &paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return lines;
}

// A text whose translator's note names the most lines it may take ("two
// centred lines of at most 274 pixels"): the text as the language shows
// it, each placeholder standing for anything, and those lines.
struct TLineLimit {
    QRegularExpression Text;
    int Lines = 0;
    QString Note;
};

// The line limits of every text, read from the notes in the language's
// catalogue (English's texts are the sources of any of them).
QList<TLineLimit> LineLimits()
{
    static const QRegularExpression named(QStringLiteral("\\b(one|two|three|four|five) (?:[a-z]+ )?lines?\\b"));
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    const QStringList counts{"one", "two", "three", "four", "five"};
    QFile file(QStringLiteral(TALLYROLL_I18N_DIR "/tallyroll_%1.ts").arg(Expected().isEmpty() ? "de" : Expected()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TLineLimit> limits;
    QXmlStreamReader ts(&file);
    QString source, note, translation;
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isStartElement() && ts.name() == QLatin1String("message")) {
            source.clear();
            note.clear();
            translation.clear();
        } else if (ts.isStartElement() && ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.isStartElement() && ts.name() == QLatin1String("extracomment")) {
            note = ts.readElementText();
        } else if (ts.isStartElement() && ts.name() == QLatin1String("translation")) {
            translation = ts.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (ts.isEndElement() && ts.name() == QLatin1String("message")) {
            const QRegularExpressionMatch match = named.match(note);
            if (!match.hasMatch())
                continue;
            QStringList pieces;
            for (const QString &piece : (Expected().isEmpty() ? source : translation).split(placeholder))
                pieces << QRegularExpression::escape(piece);
            limits.append({QRegularExpression(QRegularExpression::anchoredPattern(pieces.join("(.*)")),
                                              QRegularExpression::DotMatchesEverythingOption),
                           int(counts.indexOf(match.captured(1))) + 1, note});
        }
    }
    return limits;
}

// Brings the board to a state in which `player` is to move, at least one
// turn having ended.
void TurnOf(TPlayer player)
{
    do
        TGameFixture::ClickButton("FinishedSpeedButton");
    while (TGameFixture::State().CurrentPlayer != player);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void languageFollowsTheDesktop();
    void cataloguesAreStoredUnpacked();
    void englishIsWordForWord();
    void everyTextFits_data();
    void everyTextFits();
    void acceleratorsAreUnique();
    void boardKeysFollowTheCaptions();
    void helpSpeaksTheLanguage();
    void nothingEscapesTranslation();
    void listsJoinAsTheLanguageJoinsThem();
    void countsTakeTheLanguagesForms();

private:
    // Shows the state a row of everyTextFits names, and returns the window.
    QWidget *Show(const QString &what);

    std::optional<TGameFixture> Game;
};

void TestLanguages::initTestCase()
{
    if (Pseudo()) {
        auto *pseudo = new QTranslator(qApp);
        QVERIFY(pseudo->load(qEnvironmentVariable("PSEUDO_TRANSLATION")));
        QCoreApplication::installTranslator(pseudo);
    } else {
        InstallUiLanguage();
    }
}

void TestLanguages::languageFollowsTheDesktop()
{
    // The first of the desktop's languages that we have is the one spoken;
    // English where we have none of them.
    if (Pseudo())
        QSKIP("the pseudo-translation is installed by the test");
    QCOMPARE(UiLanguage(), Expected());
    const QString roll = TGameFixture::Find(GameForm, "RollDiceSpeedButton")->property("text").toString();
    QCOMPARE(roll == "&Roll Dice", Expected().isEmpty());

    // Qt's own texts speak the same language: a text field's context menu
    // and a standard dialog button.
    const QHash<QString, QStringList> qtTexts{{"", {"&Copy", "Cancel"}},
                                              {"de", {"&Kopieren", "Abbrechen"}},
                                              {"fr", {"Cop&ier", "Annuler"}},
                                              {"es", {"&Copiar", "Cancelar"}}};
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList items = [&] {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().section('\t', 0, 0);
        return texts;
    }();
    QVERIFY2(qtTexts.contains(Expected()),
             qPrintable("add Qt's own words for \"" + Expected() + "\" to this test's table"));
    QVERIFY2(items.contains(qtTexts[Expected()][0]), qPrintable(items.join('|')));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(Shown(buttons.button(QDialogButtonBox::Cancel)->text()), qtTexts[Expected()][1]);
}

void TestLanguages::cataloguesAreStoredUnpacked()
{
    // A packed catalogue would be unpacked into memory, through a
    // decompressor loaded for it alone, as the program starts; English's
    // catalogue of counts is loaded in every language.
    for (const QString &language : QString(TALLYROLL_LANGUAGES " en").split(' ')) {
        const QResource catalogue(QStringLiteral(":/i18n/tallyroll_%1.qm").arg(language));
        QVERIFY2(catalogue.isValid(), qPrintable(language));
        QCOMPARE(catalogue.compressionAlgorithm(), QResource::NoCompression);
    }
}

void TestLanguages::englishIsWordForWord()
{
    // In English every text is exactly the one players know.
    if (!Expected().isEmpty())
        QSKIP("not English");
    QCOMPARE(PromptText(TPrompt::RollFinishOrChallenge), QString("Roll Dice, Finished, or Challenge"));
    QCOMPARE(AlreadyTakenMessage(OwnerCodeOf(TPlayer::Yellow)), QString("Already taken by yellow."));
    QStringList board;
    for (const TSeen &seen : TextsOf(GameForm))
        board << seen.Text;
    QCOMPARE(board.join('|'), QString("&Roll Dice|Red:|Blue:|Green:|Yellow:|Roll Dice|&Finished|&Challenge|&New "
                                      "Game|E&xit|&Help|&Contents|&Rules|&Copyright|&Ordering"));
    TGameFixture::RedClaims(5);
    OpenChallenge();
    QCOMPARE(GameChallengeForm->windowTitle(), QString("Tallyroll: Challenge"));
    QCOMPARE(GameChallengeForm->findChild<QLabel *>("Label1")->text(), QString("Red choose 5; challenge it?"));
    QCOMPARE(GameChallengeForm->findChild<QGroupBox *>()->title(), QString(" &Player Challenging "));
}

QWidget *TestLanguages::Show(const QString &what)
{
    const QStringList words = what.split(' ');
    if (words[0] == "board") {
        if (words[1] == "pick")
            TGameFixture::ClickButton("RollDiceSpeedButton");
        else if (words[1] == "ready")
            TGameFixture::ClickButton("FinishedSpeedButton");
        return GameForm;
    }
    if (words[0] == "challenge") {
        const auto claimer = static_cast<TPlayer>(words[1].toInt());
        TurnOf(claimer);
        TGameFixture::ClickButton("RollDiceSpeedButton");
        TGameFixture::ClickSquare(36);
        OpenChallenge();
        return GameChallengeForm;
    }
    if (words[0] == "failed") {
        const auto taker = static_cast<TPlayer>(words[1].toInt());
        const auto challenger = static_cast<TPlayer>(words[2].toInt());
        Give(challenger, {1});
        FailChallenge(*Game, taker, challenger, 36);
        return GameFailedChallengeForm;
    }
    // The splash, made as start-up makes it.
    About_Form = new TAbout_Form;
    About_Form->setObjectName("About_Form");
    About_Form->show();
    return About_Form;
}

void TestLanguages::everyTextFits_data()
{
    QTest::addColumn<QString>("what");
    for (const char *board : {"board roll", "board pick", "board ready"})
        QTest::newRow(board) << board;
    for (int claimer = 0; claimer < PlayerCount; ++claimer)
        QTest::addRow("challenge of %s", qPrintable(PlayerName(TPlayer(claimer))))
            << QString("challenge %1").arg(claimer);
    for (int taker = 0; taker < PlayerCount; ++taker) {
        for (int challenger = 0; challenger < PlayerCount; ++challenger) {
            if (taker != challenger)
                QTest::addRow("failed, %d takes from %d", taker, challenger)
                    << QString("failed %1 %2").arg(taker).arg(challenger);
        }
    }
    QTest::newRow("splash") << "splash";
}

void TestLanguages::everyTextFits()
{
    // The stored layouts keep their places in every language and at every
    // scale: each text shows whole where its layout puts it, a label grown
    // to its text runs onto no neighbour, and nothing was shrunk.
    QFETCH(QString, what);
    QWidget *window = Show(what);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto cleanupSplash = qScopeGuard([&] {
        if (window == About_Form)
            delete About_Form;
    });

    // The controls the stored layout places: on the board its client area's.
    QWidget *surface = window == GameForm ? window->findChild<QWidget *>("GameBoard") : window;
    QList<QWidget *> placed;
    for (QWidget *widget : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        auto *empty = qobject_cast<QLabel *>(widget);
        if (!widget->isVisibleTo(window) || (empty && empty->text().isEmpty()))
            continue;
        placed << widget;
        const QString where = NameOf(widget);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(where + " is cut"));
            } else {
                const QSize needed = label->sizeHint();
                QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 1,
                         qPrintable(QString("%1 needs %2 x %3, has %4 x %5")
                                        .arg(where)
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(label->width())
                                        .arg(label->height())));
            }
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            // Text and glyph inside the button's frame.
            const int text = button->fontMetrics().horizontalAdvance(Shown(button->text()));
            const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            QVERIFY2(text + glyph <= button->width() - 4,
                     qPrintable(QString("%1 needs %2, has %3").arg(where).arg(text + glyph).arg(button->width() - 4)));
        } else if (auto *group = qobject_cast<TRadioGroup *>(widget)) {
            const int caption = group->fontMetrics().horizontalAdvance(Shown(group->title()));
            QVERIFY2(caption <= group->width() - 16, qPrintable(where + " caption runs out of its frame"));
            for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
                QVERIFY2(item->sizeHint().width() <= item->width(), qPrintable(where + " item " + item->text()));
                QVERIFY2(group->rect().contains(item->geometry()), qPrintable(where + " item " + item->text()));
            }
        }
    }
    // A text wraps into no more lines than its note allows the translator:
    // a third line is a layout the players were never meant to see, even
    // where the window has room for it. The pseudo-translation is longer
    // than any language on purpose.
    if (!Pseudo()) {
        static const QList<TLineLimit> limits = LineLimits();
        QVERIFY2(!limits.isEmpty(), "no translator's note names a number of lines");
        int limited = 0;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!label->isVisibleTo(window) || label->text().isEmpty())
                continue;
            for (const TLineLimit &limit : limits) {
                if (!limit.Text.match(label->text()).hasMatch())
                    continue;
                ++limited;
                const int lines = PaintedLines(label);
                QVERIFY2(lines <= limit.Lines, qPrintable(QString("%1 takes %2 lines, its note allows %3 (\"%4\"): %5")
                                                              .arg(NameOf(label))
                                                              .arg(lines)
                                                              .arg(limit.Lines)
                                                              .arg(limit.Note, label->text())));
                break;
            }
        }
        // The splash's notice and each dialog's question have a limit.
        if (window != GameForm)
            QVERIFY2(limited > 0, "no text of this window has a limit of lines");
    }
    // Nothing runs onto a neighbour.
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = i + 1; j < placed.size(); ++j) {
            if (placed[i]->parentWidget() == placed[j]->parentWidget())
                QVERIFY2(!Occupied(placed[i]).intersects(Occupied(placed[j])),
                         qPrintable(NameOf(placed[i]) + " runs onto " + NameOf(placed[j])));
        }
    }
    // A dialog's caption fits its title bar beside the desktop's icon and
    // buttons: openbox writes it in bold sans of 11 pixels and, as seen on
    // its screen, elides a caption longer than about 158 pixels in a
    // 268-pixel dialog. Only a real language is held to that: the desktop
    // elides a longer caption rather than cutting it, and the dialogs'
    // width is fixed.
    if (window->windowFlags() & Qt::WindowTitleHint && window != GameForm && !Pseudo()) {
        QFont bold = window->font();
        bold.setPixelSize(11);
        bold.setBold(true);
        const int caption = QFontMetrics(bold).horizontalAdvance(window->windowTitle());
        QVERIFY2(caption <= window->width() - 110, qPrintable(QString("the caption \"%1\" needs %2 of %3")
                                                                  .arg(window->windowTitle())
                                                                  .arg(caption)
                                                                  .arg(window->width() - 110)));
    }
    if (auto *bar = window->findChild<QMenuBar *>())
        QVERIFY2(bar->sizeHint().width() <= window->width(), "the menu bar is wider than the window");
}

void TestLanguages::acceleratorsAreUnique()
{
    // In each window and menu every accelerator letter is one control's
    // own. English keeps the letter that Contents and Copyright share in
    // the Help menu, as the game always had it.
    QStringList board = ButtonTexts(GameForm);
    QStringList help;
    for (QAction *action : GameForm->findChild<QMenuBar *>()->actions()) {
        board << action->text();
        if (action->menu()) {
            for (QAction *item : action->menu()->actions())
                help << item->text();
        }
    }
    QCOMPARE(RepeatedAccelerator(board), QString());
    if (!Expected().isEmpty() && !Pseudo()) // the pseudo-translation keeps the English letters
        QCOMPARE(RepeatedAccelerator(help), QString());

    TGameFixture::RedClaims(7);
    OpenChallenge();
    QCOMPARE(
        RepeatedAccelerator(ButtonTexts(GameChallengeForm) << GameChallengeForm->findChild<QGroupBox *>()->title()),
        QString());
    GameChallengeForm->hide();
    GameForm->activateWindow();
    QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    for (int taker = 0; taker < PlayerCount; ++taker) {
        const auto challenger = TPlayer((taker + 1) % PlayerCount);
        Give(challenger, {20 + taker});
        FailChallenge(*Game, TPlayer(taker), challenger, 30 + taker);
        QCOMPARE(RepeatedAccelerator(ButtonTexts(GameFailedChallengeForm)
                                     << GameFailedChallengeForm->findChild<QLabel *>("Label1")->text()),
                 QString());
        GameFailedChallengeForm->hide();
        // The offscreen platform activates nothing when a window closes.
        GameForm->activateWindow();
        QVERIFY(TGameFixture::WaitUntilActive(GameForm));
    }
    Game->Boxes.Answer({"&No"});
    AskYesNo(GameForm, "?");
    QCOMPARE(RepeatedAccelerator(Game->Boxes.Shown.last().Buttons), QString());

    THelpViewer viewer;
    QStringList viewerTexts = ButtonTexts(&viewer);
    for (QToolButton *button : viewer.findChildren<QToolButton *>())
        if (!viewerTexts.contains(button->text()))
            viewerTexts << button->text();
    for (QLabel *label : viewer.findChildren<QLabel *>())
        viewerTexts << label->text();
    QCOMPARE(RepeatedAccelerator(viewerTexts), QString());
}

void TestLanguages::boardKeysFollowTheCaptions()
{
    // A plain letter on the board presses the button whose caption has it
    // after "&", in every language: the key the players see underlined.
    const auto press = [](const char *button) {
        const QString text = TGameFixture::Find(GameForm, button)->property("text").toString();
        const QKeySequence letter = QKeySequence::mnemonic(text);
        QVERIFY2(!letter.isEmpty(), button);
        QTest::keyClick(GameForm, letter[0].key());
    };
    press("RollDiceSpeedButton");
    QVERIFY(TGameFixture::State().Rolled);
    QCOMPARE(Game->Boxes.Shown.size(), 0);
    press("FinishedSpeedButton");
    QCOMPARE(TGameFixture::State().CurrentPlayer, TPlayer::Green);
    QVERIFY(!TGameFixture::State().Rolled);
    Game->Boxes.Answer({"Enter"});
    press("ChallengeSpeedButton");
    QCOMPARE(Game->Boxes.Texts(), QStringList{CannotChallengeMessage()});
}

void TestLanguages::helpSpeaksTheLanguage()
{
    // The help opens in the players' language and calls every button,
    // menu and question by the name the windows give it; its Keys topic
    // names the letters the board answers to in that language.
    if (Pseudo())
        QSKIP("the pseudo-translation has no help of its own");
    THelpViewer viewer;
    viewer.SetFolders({TALLYROLL_HELP_DIR});
    QVERIFY(viewer.ShowContext("TALYROLL.HLP", 1));
    const QString rules = viewer.Browser()->toPlainText();
    QVERIFY(viewer.ShowContents("TALYROLL.HLP"));
    const QString viewerTitle = QCoreApplication::translate("THelpViewer", "Tallyroll Help");
    QVERIFY(viewer.windowTitle().startsWith(viewerTitle));
    QCOMPARE(viewer.windowTitle() == "Tallyroll Help: Contents", Expected().isEmpty());
    emit viewer.Browser()->anchorClicked(QUrl("#keys"));
    const QString keys = viewer.Browser()->toPlainText();

    QStringList named;
    for (const char *button : {"RollDiceSpeedButton", "FinishedSpeedButton", "ChallengeSpeedButton"}) {
        const QString caption = TGameFixture::Find(GameForm, button)->property("text").toString();
        named << Shown(caption);
        const QString letter = QKeySequence::mnemonic(caption).toString().section('+', -1);
        QVERIFY2(keys.contains(QRegularExpression("(^|\\n)" + letter + "\\s")), qPrintable("no key " + letter));
    }
    for (const char *item : {"NewGameMenuItem", "ExitMenuItem"}) {
        const QString text = GameForm->findChild<QAction *>(item)->text();
        named << Shown(text);
        QVERIFY2(keys.contains("Alt+" + QKeySequence::mnemonic(text).toString().section('+', -1).toUpper()),
                 qPrintable(text));
    }
    named << QCoreApplication::translate("TGameChallengeForm", "Was the challenge successful?")
          << QCoreApplication::translate("TGameFailedChallengeForm", "Please select a number in the drop down list.")
          << Shown(QCoreApplication::translate("TGameChallengeForm", " &Player Challenging ")).trimmed()
          << Shown(QCoreApplication::translate("TGameChallengeForm", "&Cancel"));
    // The page's text holds a no-break space as a plain one.
    for (QString name : named) {
        name.replace(QChar(0xA0), ' ');
        QVERIFY2(rules.contains(name) || keys.contains(name), qPrintable("the help never names " + name));
    }
}

void TestLanguages::nothingEscapesTranslation()
{
    // Under the pseudo-translation every text a player reads carries its
    // marks: a text without them never went through translation.
    if (!Pseudo())
        QSKIP("only the pseudo-translation marks its texts");
    QList<TSeen> seen = TextsOf(GameForm);
    TGameFixture::ClickSquare(3);                      // before a roll
    TGameFixture::ClickButton("ChallengeSpeedButton"); // nothing to challenge
    TGameFixture::ClickButton("RollDiceSpeedButton");
    TGameFixture::ClickButton("RollDiceSpeedButton"); // a second roll
    seen << TextsOf(GameForm);
    TGameFixture::ClickSquare(3);
    TGameFixture::ClickButton("RollDiceSpeedButton");
    TGameFixture::ClickSquare(3); // taken
    seen << TextsOf(GameForm);
    for (int square = 1; square <= 2; ++square) {
        TGameFixture::ClickButton("FinishedSpeedButton");
        TGameFixture::ClickButton("RollDiceSpeedButton");
        TGameFixture::ClickSquare(square);
        seen.append({"square", GameForm->Board()->Panel(square)->accessibleName()});
    }
    seen.append({"die", GameForm->Board()->Die(1)->accessibleName()});
    seen.append({"free square", GameForm->Board()->Panel(30)->accessibleName()});
    seen.append({"prompt", GameForm->Board()->PromptLabel(TPlayer::Red)->accessibleName()});

    OpenChallenge();
    seen << TextsOf(GameChallengeForm);
    DialogButton(GameChallengeForm, "OKBitBtn")->click(); // nobody chosen
    Game->Boxes.Answer({"&No"});
    ChooseChallenger(PlayerName(TPlayer::Blue));
    DialogButton(GameChallengeForm, "OKBitBtn")->click();
    QVERIFY(TGameFixture::WaitUntilActive(GameFailedChallengeForm));
    seen << TextsOf(GameFailedChallengeForm);
    DialogButton(GameFailedChallengeForm, "OKBitBtn")->click(); // not yet checked
    for (const TMessageBoxes::TBox &box : Game->Boxes.Shown) {
        seen.append({"message box caption", box.Title});
        seen.append({"message box", box.Text});
        for (const QString &button : box.Buttons)
            seen.append({"message box button", button});
    }
    QCOMPARE(Game->Boxes.Shown.size(), 7);

    About_Form = new TAbout_Form;
    About_Form->setObjectName("About_Form");
    seen << TextsOf(About_Form);
    delete About_Form;

    THelpViewer viewer;
    viewer.setObjectName("help");
    viewer.SetFolders({});
    QVERIFY(!viewer.ShowContents("TALYROLL.HLP"));
    seen.append({"help notice", viewer.Browser()->toPlainText()});
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier); // the search bar
    seen << TextsOf(&viewer);

    QStringList escaped;
    for (const TSeen &text : seen) {
        if (!text.Text.startsWith('[') || !text.Text.endsWith(']'))
            escaped << text.Where + ": " + text.Text;
    }
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join('\n')));
    QVERIFY(seen.size() > 40);
}

void TestLanguages::listsJoinAsTheLanguageJoinsThem()
{
    // The squares a colour holds are read out in the language's own list:
    // an English "and" in a German sentence is heard at once.
    if (Pseudo())
        QSKIP("the pseudo-translation has no list of its own");
    const QHash<QString, QString> joined{
        {"", "7, 12, and 30"}, {"de", "7, 12 und 30"}, {"fr", "7, 12 et 30"}, {"es", "7, 12 y 30"}};
    TGameState state;
    for (int square : {7, 12, 30})
        state.Owners[square] = OwnerCodeOf(TPlayer::Red);
    QVERIFY2(joined.contains(Expected()),
             qPrintable("add how \"" + Expected() + "\" joins a list to this test's table"));
    const QString report = StateReport(state, std::nullopt);
    QVERIFY2(report.contains(joined.value(Expected())), qPrintable(report));
}

void TestLanguages::countsTakeTheLanguagesForms()
{
    // A count is worded by the language's own forms: one square is not "1
    // squares", in any language, and English keeps its sentences word for
    // word.
    if (Pseudo())
        QSKIP("the pseudo-translation has one form for every count");
    const auto lines = [](const std::vector<std::pair<TPlayer, std::vector<int>>> &holdings) {
        TGameState state;
        for (const auto &[player, squares] : holdings) {
            for (int square : squares)
                state.Owners[square] = OwnerCodeOf(player);
        }
        return StateReport(state, std::nullopt).split('\n');
    };
    std::vector<int> all(35);
    std::iota(all.begin(), all.end(), 1);
    // Red holds one square and Blue two, 33 are free; then one is free.
    const QStringList some = lines({{TPlayer::Red, {12}}, {TPlayer::Blue, {4, 9}}});
    const QStringList full = lines({{TPlayer::Green, all}});
    const QString oneHeld = some[3], twoHeld = some[5], manyFree = some.last(), oneFree = full.last();
    if (Expected().isEmpty()) {
        QCOMPARE(oneHeld, QString("Red holds square 12."));
        QCOMPARE(twoHeld, QString("Blue holds 2 squares: 4 and 9."));
        QCOMPARE(manyFree, QString("33 squares are free."));
        QCOMPARE(oneFree, QString("One square is free."));
    }
    // The form for one is not the form for many with a 1 in it.
    QVERIFY2(!twoHeld.contains(QString(" 1 ")), qPrintable(twoHeld));
    QVERIFY2(oneHeld
                 != QString(twoHeld)
                        .replace(PlayerName(TPlayer::Blue), PlayerName(TPlayer::Red))
                        .replace(QRegularExpression(" 2 "), " 1 ")
                        .replace(QRegularExpression("4[^0-9]+9"), "12"),
             qPrintable(oneHeld + " | " + twoHeld));
    QVERIFY2(oneFree != QString(manyFree).replace("33", "1"), qPrintable(oneFree + " | " + manyFree));
    for (const QString &line : {oneHeld, twoHeld, manyFree, oneFree})
        QVERIFY2(!line.contains('%') && !line.contains("(s)"), qPrintable(line));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
