// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include "controls/form.h"

#include <memory>

namespace Ui {
class TAbout_Form;
}
class QTimer;

// The splash window shown while the program starts: the product name, the
// version, a maker's notice and the program's icon on a bordered panel
// without title bar in the middle of the screen. It never takes the focus,
// so the board's keys work while it is up. Its timer, started when it is
// made, closes it five seconds later at the earliest; a close hides it at
// once and destroys it when the event loop next runs, so nothing can show
// it again.
class TAbout_Form : public TForm {
    Q_OBJECT

public:
    static constexpr int CloseAfterMs = 5000;

    explicit TAbout_Form(QWidget *parent = nullptr);
    ~TAbout_Form() override;

    QTimer *Timer1;

public slots:
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();

    std::unique_ptr<Ui::TAbout_Form> Ui;
};
