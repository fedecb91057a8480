// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "menubarkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {

// Marks the menu bar's current item while the menu bar has the keyboard,
// as it is marked while its menu is open. Some styles (Fusion among them)
// mark an item only while its menu is open, so that the keyboard mode,
// in which Enter chooses the item, would show nothing at all.
class TKeyboardModeStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The keys with which the menu bar is worked once it has the keyboard.
bool WorksMenuBar(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // A modifier pressed alone is the start of a key, not a key.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

QAction *ItemWithLetter(const QMenuBar *bar, int key)
{
    for (QAction *item : bar->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        if (item->isVisible() && item->isEnabled() && !letter.isEmpty() && letter[0].key() == key)
            return item;
    }
    return nullptr;
}

} // namespace

TMenuBarKeys::TMenuBarKeys(QMenuBar *bar, QWidget *board) : QObject(bar), Bar(bar), Board(board)
{
    Bar->installEventFilter(this);
    // After the menu bar's own filter on the window, so that this one sees
    // the window's events first.
    Board->installEventFilter(this);
    auto *style = new TKeyboardModeStyle;
    style->setParent(Bar);
    Bar->setStyle(style);
    // A command chosen by its shortcut leaves Qt's keyboard mode on when it
    // was on: give the keyboard back once the command has run.
    connect(Bar, &QMenuBar::triggered, this, [this] { QTimer::singleShot(0, this, &TMenuBarKeys::GiveBack); });
}

bool TMenuBarKeys::Holding() const
{
    return Bar->isVisible() && Bar->window()->focusWidget() == Bar && !QApplication::activePopupWidget();
}

void TMenuBarKeys::GiveBack()
{
    if (!Holding())
        return;
    // Esc is Qt's own way out of the keyboard mode.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Bar, &escape);
    if (Bar->window()->focusWidget() == Bar || !Bar->window()->focusWidget())
        Board->setFocus(Qt::OtherFocusReason);
}

void TMenuBarKeys::Open()
{
    if (Holding() || !Bar->isVisible())
        return;
    // What Qt's menu bar takes for Alt pressed and let go alone.
    Opening = true;
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(Bar->window(), &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(Bar->window(), &altUp);
    Opening = false;
}

bool TMenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Board) {
        // A screen reader's bridge holds each key until the reader says it
        // did not take it, and then delivers a copy again, with no time
        // of its own. Qt's menu bar takes the copies of an Alt pressed and
        // let go for a lone Alt, though the letter pressed between them,
        // a button's shortcut, was delivered long before: Alt and F, Alt
        // let go first, then opened the menu bar after Finished had acted.
        // A key the desktop sends always has its time.
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta) && key->timestamp() == 0 && !Opening)
                return true;
        }
        return false;
    }
    if (watched == Bar) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Watch(true);
            break;
        case QEvent::FocusOut:
            Watch(Holding());
            break;
        case QEvent::KeyPress:
            return Holding() && MenuBarKey(event);
        default:
            break;
        }
        return false;
    }
    // The whole program, while the menu bar has the keyboard.
    if (!Holding()) {
        Watch(false);
        return false;
    }
    switch (event->type()) {
    case QEvent::Shortcut:
        // A button's letter with a latched Alt, or a command's: it acts,
        // and then the board has the keyboard.
        if (InWindow(watched))
            QTimer::singleShot(0, this, &TMenuBarKeys::GiveBack);
        break;
    case QEvent::MouseButtonPress:
        if (InWindow(watched) && watched != Bar)
            GiveBack();
        break;
    default:
        break;
    }
    return false;
}

bool TMenuBarKeys::MenuBarKey(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    if (WorksMenuBar(key->key()))
        return false;
    QAction *item = ItemWithLetter(Bar, key->key());
    if (item && item->menu())
        return false; // Qt opens the menu
    GiveBack();
    if (item) {
        item->trigger();
        return true;
    }
    QKeyEvent again(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    QCoreApplication::sendEvent(Board, &again);
    return true;
}

bool TMenuBarKeys::InWindow(QObject *object) const
{
    return object->isWidgetType() && static_cast<QWidget *>(object)->window() == Bar->window();
}

void TMenuBarKeys::Watch(bool on)
{
    if (on == Watching)
        return;
    Watching = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}
