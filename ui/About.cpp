// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "About.h"

#include "drawing/storedpictures.h"
#include "drawing/textfit.h"
#include "ui_About.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTimer>

namespace {

// The splash's texts: sans, 11 pixels high.
QFont SplashFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    return font;
}

// The headings' font: the same, bold.
QFont HeadingFont()
{
    QFont font = SplashFont();
    font.setBold(true);
    return font;
}

// A heading, bold, keeps its left edge and takes the size of its text.
void FitHeading(QLabel *label)
{
    label->setFont(HeadingFont());
    // The scheme's text colour, which is black in the default scheme; a
    // fixed black would vanish on a dark scheme's button face.
    label->setForegroundRole(QPalette::WindowText);
    WidenToText(label, QRect(label->pos(), QSize(0, label->fontMetrics().height())));
}

} // namespace

TAbout_Form::TAbout_Form(QWidget *parent)
    : TForm(parent, TBorder::Popup), Timer1(new QTimer(this)), Ui(std::make_unique<Ui::TAbout_Form>())
{
    setFont(SplashFont());
    // Both fonts load before the labels are made: the first label's text has
    // Qt set up its bridge to screen readers, which waits for the session
    // bus, and the fonts load while the connection is being made.
    QFontMetrics(SplashFont()).height();
    QFontMetrics(HeadingFont()).height();
    Ui->setupUi(this);
    FitHeading(Ui->ProductName);
    FitHeading(Ui->Version);
    // The notice keeps its centred lines; a longer one wraps down towards the icon.
    Ui->MakersNotice->setWordWrap(true);
    WrapToText(Ui->MakersNotice, Ui->MakersNotice->geometry(), Ui->MakersNotice->width(), Ui->MakersNotice->height());
    Ui->ProgramIcon->setPixmap(QPixmap::fromImage(StoredPicture(QStringLiteral(":/MAINICON"))));

    // The five seconds count from here; a coarse timer could act up to 5% early.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(CloseAfterMs);
    connect(Timer1, &QTimer::timeout, this, &TAbout_Form::Timer1Timer);
    Timer1->start();
}

TAbout_Form::~TAbout_Form() = default;

void TAbout_Form::Timer1Timer()
{
    close();
}

void TAbout_Form::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TAbout_Form::FormClose()
{
    // Released, not deleted here: the close is still running on this window.
    Timer1->stop();
    deleteLater();
}
