// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "Game.h"
#include "Gamechal.h"
#include "challenges.h"
#include "controls/messagebox.h"
#include "gamefixture.h"
#include "language/ruletexts.h"
#include "messageboxes.h"

#include <QPushButton>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {

// Words every box caption by the translator's note that tells it apart
// ("Information (a question)"), as a language that titles each kind of box
// otherwise would.
class TCaptionsByKind : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        if (QLatin1String(context) != QLatin1String("MessageBox")
            || QLatin1String(source) != QLatin1String("Information"))
            return {};
        return QStringLiteral("%1 (%2)").arg(QLatin1String(source), QLatin1String(disambiguation));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void okBox_data();
    void okBox();
    void yesNoBox_data();
    void yesNoBox();
    void eachKindOfBoxHasACaptionToTranslate();
};

void TestMessageBox::okBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("click") << "&OK";
    QTest::newRow("title bar") << "TitleBarClose";
    QTest::newRow("letter") << "Type:o";
}

void TestMessageBox::okBox()
{
    // Every way of closing a notice closes it, so the player is never stuck.
    QFETCH(QString, answer);
    TMessageBoxes boxes;
    boxes.Answer({answer, "not reached"});
    ShowMessage(nullptr, "Already taken by blue.");

    QCOMPARE(boxes.Shown.size(), 1);
    const TMessageBoxes::TBox &box = boxes.Shown.first();
    QCOMPARE(box.Title, QString("Information"));
    QCOMPARE(box.Text, QString("Already taken by blue."));
    QCOMPARE(box.Buttons, QStringList{"&OK"});
    QVERIFY(box.InformationIcon);
}

void TestMessageBox::yesNoBox_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");

    QTest::newRow("Enter presses the focused Yes") << "Enter" << true;
    QTest::newRow("click Yes") << "&Yes" << true;
    QTest::newRow("letter y") << "Type:y" << true;
    QTest::newRow("click No") << "&No" << false;
    QTest::newRow("letter n") << "Type:n" << false;
    QTest::newRow("Esc presses No") << "Esc" << false;
    QTest::newRow("title bar close counts as No") << "TitleBarClose" << false;
}

void TestMessageBox::yesNoBox()
{
    // Only a real Yes may settle a challenge as successful.
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    TMessageBoxes boxes;
    boxes.Answer({answer, "not reached"});
    const bool answered = AskYesNo(nullptr, "Was the challenge successful?");

    QCOMPARE(answered, yes);
    QCOMPARE(boxes.Shown.size(), 1);
    const TMessageBoxes::TBox &box = boxes.Shown.first();
    QCOMPARE(box.Title, QString("Information"));
    QCOMPARE(box.Buttons, (QStringList{"&Yes", "&No"}));
    QCOMPARE(box.FocusedButton, QString("&Yes"));
    QVERIFY(!box.Text.contains("not answered"));
}

void TestMessageBox::eachKindOfBoxHasACaptionToTranslate()
{
    // In English every box is captioned "Information"; a language may title
    // a refused move, the challenge's question and F2's report each its own
    // way, since each caption is a text of its own to translate.
    std::optional<TGameFixture> game(std::in_place);
    const auto captions = [&game] {
        game->Boxes.Shown.clear();
        game->Boxes.Answer({"&OK", "&No", "&OK", "&OK"});
        TGameFixture::ClickButton("ChallengeSpeedButton"); // nothing to challenge yet
        TGameFixture::RedClaims(5);
        OpenChallenge();
        ChooseChallenger(PlayerName(TPlayer::Green));
        DialogButton(GameChallengeForm, "OKBitBtn")->click(); // the question
        QTest::keyClick(GameForm, Qt::Key_F2);                // the report
        QStringList titles;
        for (const TMessageBoxes::TBox &box : game->Boxes.Shown)
            titles << box.Title;
        return titles;
    };
    QCOMPARE(captions(), (QStringList{"Information", "Information", "Information"}));

    game.reset();
    TCaptionsByKind byKind;
    QCoreApplication::installTranslator(&byKind);
    const auto uninstall = qScopeGuard([&byKind] { QCoreApplication::removeTranslator(&byKind); });
    game.emplace();
    const QStringList titles = captions();
    QCOMPARE(titles.size(), 3);
    QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), 3);
    for (const QString &title : titles)
        QVERIFY2(title.startsWith("Information ("), qPrintable(title));
    // Every refused move shares the notice's caption.
    game->Boxes.Shown.clear();
    game->Boxes.Answer({"&OK"});
    ShowMessage(nullptr, "Already taken by blue.");
    QCOMPARE(game->Boxes.Shown.size(), 1);
    QCOMPARE(game->Boxes.Shown.first().Title, titles.first());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
