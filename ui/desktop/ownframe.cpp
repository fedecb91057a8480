// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "ownframe.h"

#include "drawing/readablecolours.h"
#include "wayland.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <numbers>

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

// The bar's colours: the desktop's selection colours while the window has
// the keyboard, its mid tone otherwise, each with a text colour that reads
// on it whatever the desktop's colours are.
TReadablePair BarColours(const QWidget *window)
{
    const QPalette &palette = window->palette();
    if (window->isActiveWindow()) {
        return ReadablePair(palette.color(QPalette::Active, QPalette::Highlight),
                            palette.color(QPalette::Active, QPalette::HighlightedText));
    }
    return ReadablePair(palette.color(QPalette::Inactive, QPalette::Mid),
                        palette.color(QPalette::Inactive, QPalette::WindowText));
}

// The title's font: the application's, the same on every window's bar
// whatever font the window itself uses. Every property is marked as set:
// a painter fills the unset ones from the widget's font, which is the
// window's.
QFont TitleFont()
{
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

enum class TGlyph { Minimise, Close };

// A title-bar button drawn here rather than with the style's icons, whose
// grey glyphs can all but vanish on the desktop's selection colour: its
// glyph in the title's colour, on the bar's colour or a shade of it while
// the pointer is on it or it is held down.
class TBarButton : public QToolButton {
public:
    TBarButton(QWidget *bar, TGlyph glyph, int side) : QToolButton(bar), Glyph(glyph)
    {
        setFixedSize(side, side);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const TReadablePair colours = BarColours(window());
        // Device pixels from here on, so that the strokes sit on whole
        // pixels at any scale.
        const QTransform toDevice = painter.deviceTransform();
        painter.setWorldTransform(toDevice.inverted());
        const QRect box = toDevice.mapRect(QRectF(rect())).toAlignedRect();
        painter.fillRect(box, colours.Background);
        const int side = qMin(box.width(), box.height());
        if (isDown() || underMouse()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ShadeBehind(colours, isDown() ? 2 : 1));
            const int diameter = side * 4 / 5;
            painter.drawEllipse(QRect(box.left() + (box.width() - diameter) / 2,
                                      box.top() + (box.height() - diameter) / 2, diameter, diameter));
        }
        DrawGlyph(painter, box, side, colours.Text);
    }

private:
    void DrawGlyph(QPainter &painter, const QRect &box, int side, const QColor &colour) const
    {
        // Whole device pixels in the title's colour, no blended edges, so
        // that every pixel of the glyph reads as well as the title does.
        const int stroke = qMax(1, int(std::lround(side / 10.0)));
        int glyph = int(std::lround(side * 0.36));
        if ((box.width() - glyph) % 2 != 0)
            ++glyph;
        const int left = box.left() + (box.width() - glyph) / 2;
        const int top = box.top() + (box.height() - glyph) / 2;
        if (Glyph == TGlyph::Minimise) {
            painter.fillRect(QRect(left, top + (glyph - stroke + 1) / 2, glyph, stroke), colour);
            return;
        }
        // Each diagonal a staircase of squares, one pixel apart: a row of
        // it is 2 * square - 1 pixels wide, a stroke's width across.
        const int square = qMax(1, int(std::lround((stroke * std::numbers::sqrt2 + 1) / 2)));
        for (int step = 0; step <= glyph - square; ++step) {
            painter.fillRect(QRect(left + step, top + step, square, square), colour);
            painter.fillRect(QRect(left + glyph - square - step, top + step, square, square), colour);
        }
    }

    TGlyph Glyph;
};

// The bar: the title on the left, the buttons on the right, close the
// rightmost, in the colours of BarColours.
class TTitleBar : public QWidget {
    // Room above and below the title; before it; between it and the
    // buttons; and after the buttons.
    static constexpr int TitlePadding = 4;
    static constexpr int TitleInset = 6;
    static constexpr int TitleToButtons = 4;
    static constexpr int ButtonsInset = 2;

public:
    TTitleBar(QWidget *window, TFrameButtons buttons) : QWidget(window), Window(window), Font(TitleFont())
    {
        setObjectName(TitleBarName);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedHeight(QFontMetrics(Font).height() + 2 * TitlePadding);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, ButtonsInset, 0);
        row->setSpacing(0);
        row->addStretch();
        if (buttons == TFrameButtons::MinimiseClose) {
            //: Screen-reader name of the title-bar button that minimises the window.
            AddButton(row, TGlyph::Minimise, QCoreApplication::translate("OwnFrame", "Minimise"),
                      [window] { window->showMinimized(); });
        }
        if (buttons != TFrameButtons::None) {
            //: Screen-reader name of the title-bar button that closes the window.
            AddButton(row, TGlyph::Close, QCoreApplication::translate("OwnFrame", "Close"),
                      [window] { window->close(); });
        }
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
        case QEvent::PaletteChange:
            update();
            for (QWidget *button : findChildren<TBarButton *>())
                button->update();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const TReadablePair colours = BarColours(Window);
        painter.fillRect(rect(), colours.Background);
        painter.setPen(colours.Text);
        painter.setFont(Font);
        const int buttonsLeft = childrenRect().isEmpty() ? width() : childrenRect().left();
        const QRect room(TitleInset, 0, qMax(0, buttonsLeft - TitleInset - TitleToButtons), height());
        painter.drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(Font).elidedText(Window->windowTitle(), Qt::ElideRight, room.width()));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && Window->windowHandle())
            Window->windowHandle()->startSystemMove();
    }

private:
    template <typename TAction> void AddButton(QHBoxLayout *row, TGlyph glyph, const QString &name, TAction action)
    {
        auto *button = new TBarButton(this, glyph, height());
        button->setAccessibleName(name);
        button->setToolTip(name);
        connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
    }

    QWidget *Window;
    QFont Font;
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
