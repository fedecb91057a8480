// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "controls/messagebox.h"
#include "messageboxes.h"

#include <QtTest>

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void okBox_data();
    void okBox();
    void yesNoBox_data();
    void yesNoBox();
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

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
