// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "Gamefail.h"
#include "challenges.h"
#include "gamefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include <optional>

namespace {

QComboBox *NumberBox()
{
    return GameFailedChallengeForm->findChild<QComboBox *>("NumberComboBox");
}

// Opens the challenge dialog ("challenge") or the failed-challenge dialog
// ("failed") as the players would.
QWidget *OpenDialog(TGameFixture &game, const QString &which)
{
    if (which == "challenge") {
        TGameFixture::RedClaims(7);
        OpenChallenge();
        return GameChallengeForm;
    }
    Give(TPlayer::Blue, {4, 12});
    FailChallenge(game, TPlayer::Red, TPlayer::Blue);
    return GameFailedChallengeForm;
}

// Makes a choice in the open dialog that a rebuild would wipe out.
void MakeChoice(const QString &which)
{
    if (which == "challenge") {
        ChooseChallenger("Blue");
        return;
    }
    QTest::mouseClick(NumberBox()->lineEdit(), Qt::LeftButton);
    NumberBox()->lineEdit()->selectAll();
    QTest::keyClicks(NumberBox()->lineEdit(), "12");
}

// The choice as the dialog shows it.
QString Choice(const QString &which)
{
    if (which == "challenge") {
        for (QRadioButton *item : GameChallengeForm->findChildren<QRadioButton *>()) {
            if (item->isChecked())
                return item->text();
        }
        return {};
    }
    return NumberBox()->lineEdit()->text();
}

// Minimises and restores `window` as the desktop does, through its native window.
void MinimiseAndRestore(QWidget *window)
{
    window->windowHandle()->setWindowStates(Qt::WindowMinimized);
    QTRY_VERIFY(window->isMinimized());
    window->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTRY_VERIFY(!window->isMinimized());
}

} // namespace

class TestDialogForms : public QObject {
    Q_OBJECT

private slots:
    void init() { Game.emplace(); }
    void cleanup() { Game.reset(); }

    void dialogs_data();
    void sizeIsFixed_data() { dialogs_data(); }
    void sizeIsFixed();
    void desktopRestoreKeepsTheContents_data() { dialogs_data(); }
    void desktopRestoreKeepsTheContents();

private:
    std::optional<TGameFixture> Game;
};

void TestDialogForms::dialogs_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("challenge dialog") << "challenge";
    QTest::newRow("failed-challenge dialog") << "failed";
}

void TestDialogForms::sizeIsFixed()
{
    // The dialogs are laid out in pixels; a larger window would only show
    // empty space, so neither the desktop nor the program may resize them.
    QFETCH(QString, which);
    QWidget *dialog = OpenDialog(*Game, which);
    const QSize size = dialog->size();
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QCOMPARE(dialog->windowHandle()->minimumSize(), size);
    QCOMPARE(dialog->windowHandle()->maximumSize(), size);
    dialog->resize(size + QSize(40, 30));
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->grab().size(), size);
}

void TestDialogForms::desktopRestoreKeepsTheContents()
{
    // Only a show by the program starts a dialog afresh: minimising the game
    // and restoring it must not wipe a choice being made or move the focus.
    QFETCH(QString, which);
    QWidget *dialog = OpenDialog(*Game, which);
    MakeChoice(which);
    const QString choice = Choice(which);
    QWidget *focus = dialog->focusWidget();
    QVERIFY(!choice.isEmpty());
    QVERIFY(focus);

    MinimiseAndRestore(dialog);
    MinimiseAndRestore(GameForm);

    QVERIFY(dialog->isVisible());
    QCOMPARE(Choice(which), choice);
    QCOMPARE(dialog->focusWidget(), focus);
    QCOMPARE(Game->Boxes.Shown.size(), 0);
}

QTEST_MAIN(TestDialogForms)
#include "tst_dialogforms.moc"
