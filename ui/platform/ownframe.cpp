// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "ownframe.h"

#include "wayland.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace {

const QLatin1String TitleBarName("OwnTitleBar");

// A one-pixel line round the whole window, over its contents, so that a
// window stands apart from the one under it in the same colours.
class TOutline : public QWidget {
public:
    explicit TOutline(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The bar: the title on the left, the buttons on the right, in the
// desktop's selection colours while the window has the keyboard.
class TTitleBar : public QWidget {
public:
    TTitleBar(QWidget *window, TFrameButtons buttons) : QWidget(window), Window(window)
    {
        setObjectName(TitleBarName);
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 2, 0);
        row->setSpacing(0);
        row->addStretch();
        if (buttons == TFrameButtons::MinimiseClose) {
            //: Screen-reader name of the title-bar button that minimises the window.
            AddButton(row, QStyle::SP_TitleBarMinButton, QCoreApplication::translate("OwnFrame", "Minimise"),
                      [window] { window->showMinimized(); });
        }
        if (buttons != TFrameButtons::None) {
            //: Screen-reader name of the title-bar button that closes the window.
            AddButton(row, QStyle::SP_TitleBarCloseButton, QCoreApplication::translate("OwnFrame", "Close"),
                      [window] { window->close(); });
        }
        setFixedHeight(fontMetrics().height() + 8);
        Outline = new TOutline(window);
        window->installEventFilter(this);
    }

    // Puts the bar and the outline in place and above the contents.
    void Place()
    {
        setGeometry(0, 0, Window->width(), height());
        Outline->setGeometry(Window->rect());
        raise();
        Outline->raise();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(0, 0, Window->width(), height());
            Outline->setGeometry(Window->rect());
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const bool active = Window->isActiveWindow();
        painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
        painter.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::WindowText));
        const int buttonsLeft = childrenRect().isEmpty() ? width() : childrenRect().left();
        const QRect room(6, 0, qMax(0, buttonsLeft - 10), height());
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                         fontMetrics().elidedText(Window->windowTitle(), Qt::ElideRight, room.width()));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && Window->windowHandle())
            Window->windowHandle()->startSystemMove();
    }

private:
    template <typename TAction>
    void AddButton(QHBoxLayout *row, QStyle::StandardPixmap icon, const QString &name, TAction action)
    {
        auto *button = new QToolButton(this);
        button->setIcon(style()->standardIcon(icon, nullptr, this));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        button->setToolTip(name);
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
    }

    QWidget *Window;
    TOutline *Outline;
};

} // namespace

void DrawOwnFrame(QWidget *window, TFrameButtons buttons)
{
    const bool minimise = buttons == TFrameButtons::MinimiseClose;
    if (minimise ? FramesAreOurs() : DialogFramesAreOurs())
        AddOwnFrame(window, buttons);
}

void AddOwnFrame(QWidget *window, TFrameButtons buttons)
{
    if (window->findChild<QWidget *>(TitleBarName, Qt::FindDirectChildrenOnly))
        return;
    // The window's kind alone: Qt keeps a frame round a window that asks
    // for title-bar buttons, frameless or not.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    auto *bar = new TTitleBar(window, buttons);
    const int height = bar->height();
    if (window->layout()) {
        // The layout keeps the contents below the bar, and the window
        // grows with it.
        QMargins margins = window->contentsMargins();
        margins.setTop(margins.top() + height);
        window->setContentsMargins(margins);
    } else {
        // A stored layout of fixed positions: its controls move, as one,
        // into a client area below the bar, and keep their own positions.
        auto *client = new QWidget(window);
        client->setObjectName(QStringLiteral("OwnFrameClient"));
        client->setGeometry(0, height, window->width(), window->height());
        for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child == client || child == bar || child->isWindow() || dynamic_cast<TOutline *>(child))
                continue;
            const bool hidden = child->isHidden();
            child->setParent(client);
            child->setVisible(!hidden);
        }
        window->resize(window->width(), window->height() + height);
    }
    bar->Place();
}
