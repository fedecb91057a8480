// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "radiogroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include "access/accessiblewidget.h"
#include "access/announcer.h"
#include "access/screenplaces.h"
#include "drawing/pixelgrid.h"

#include <QPainter>
#include <QStyle>

namespace {
// Room between the frame and the items, and where the caption starts.
constexpr int Margin = 8;

// An item as a screen reader knows it. Qt names each child of a group box
// after the box's caption, and screen readers then say the caption again
// at every arrow; the caption is said once, as the keyboard enters the
// group, without it.
class TAccessibleRadioItem : public TAccessiblePressable {
public:
    explicit TAccessibleRadioItem(QRadioButton *item) : TAccessiblePressable(item, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessiblePressable::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> kept;
        for (const auto &relation : TAccessiblePressable::relations(match)) {
            if (!(relation.second == QAccessible::Label && qobject_cast<QGroupBox *>(relation.first->object())))
                kept.append(relation);
        }
        return kept;
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *MakeAccessibleRadioItem(QWidget *item)
{
    return new TAccessibleRadioItem(static_cast<QRadioButton *>(item));
}

// An item that an arrow key selects as it moves to it, as in the desktop's
// own radio groups; Qt's moves only the focus while none is selected.
class TRadioItem : public QRadioButton {
    Q_OBJECT

public:
    TRadioItem(const QString &text, QWidget *parent, TAnnouncer *news) : QRadioButton(text, parent), News(news)
    {
        RegisterAccessible(staticMetaObject, MakeAccessibleRadioItem);
        // A click takes the keyboard only once it has chosen the item, so
        // that a screen reader meets the item chosen, not as it was.
        setFocusPolicy(Qt::TabFocus);
        connect(this, &QAbstractButton::clicked, this, [this] { setFocus(Qt::MouseFocusReason); });
    }

protected:
    // A screen reader takes a click for its own user's and may keep quiet
    // on the focus that follows it; a friend at the table clicks a name
    // for the player who listens, so the choice is said aloud.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool wasChecked = isChecked();
        QRadioButton::mouseReleaseEvent(event);
        if (!wasChecked && isChecked()) {
            //: Spoken when someone clicks a name in a list of choices (the
            //: challengers): %1 the name chosen ("Blue").
            News->Say(
                QCoreApplication::translate("TRadioGroup", "%1 chosen.").arg(QString(text()).remove(QLatin1Char('&'))));
        }
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        QRadioButton::keyPressEvent(event);
        const int key = event->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right)
            return;
        auto *reached = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        if (reached && reached != this && reached->parentWidget() == parentWidget() && !reached->isChecked())
            reached->click();
    }

private:
    TAnnouncer *News;
};

} // namespace

TRadioGroup::TRadioGroup(QWidget *parent)
    // The notices stand beside the group, not in it: a screen reader would
    // name the group again with each of them.
    : QGroupBox(parent), Buttons(new QButtonGroup(this)), News(new TAnnouncer(parent ? parent : this))
{
    Buttons->setExclusive(true);
}

void TRadioGroup::setColumns(int columns)
{
    Columns = qMax(1, columns);
    Arrange();
}

void TRadioGroup::Clear()
{
    const QList<QAbstractButton *> items = Buttons->buttons();
    for (QAbstractButton *item : items) {
        Buttons->removeButton(item);
        delete item;
    }
    Ids.clear();
}

void TRadioGroup::AddItem(const QString &text, int id)
{
    Ids.append(id);
    // Read last when the window is read line by line: its bottom corner.
    const QWidget *window = News->parentWidget();
    News->move(window->width() - 1, window->height() - 1);
    auto *item = new TRadioItem(text, this, News);
    item->setAccessibleName(text);
    Buttons->addButton(item, Count());
    Arrange();
    item->show();
}

int TRadioGroup::Count() const
{
    return static_cast<int>(Buttons->buttons().size());
}

int TRadioGroup::ItemIndex() const
{
    return Buttons->checkedId();
}

int TRadioGroup::ItemId() const
{
    const int index = ItemIndex();
    return index < 0 ? -1 : Ids.at(index);
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return qobject_cast<QRadioButton *>(Buttons->button(index));
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    Arrange();
}

void TRadioGroup::Arrange()
{
    const int count = Count();
    if (count == 0)
        return;
    // The items share the room below the caption and inside the frame,
    // whose lines are two pixels wide on each side.
    constexpr int FrameLine = 2;
    const int top = fontMetrics().height();
    const int rows = (count + Columns - 1) / Columns;
    const int columnWidth = (width() - 2 * Margin) / Columns;
    const int rowHeight = (height() - top - 2 * FrameLine) / rows;
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        Item(i)->setGeometry(Margin + column * columnWidth, top + row * rowHeight, columnWidth, rowHeight);
    }
}

void TRadioGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int frameTop = metrics.height() / 2;
    {
        // An etched frame: a shadow line with a highlight line beside it.
        TPixelGrid grid(painter);
        const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);
        grid.Outline(frame.translated(1, 1), palette().color(QPalette::Light));
        grid.Outline(frame, palette().color(QPalette::Dark));
    }
    // The caption stands in the frame's top edge, on the dialog's background.
    const QString caption = title();
    const int captionWidth = metrics.horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    const QRect captionRect(CaptionIndent, 0, captionWidth, metrics.height());
    painter.fillRect(captionRect,
                     palette().color(parentWidget() ? parentWidget()->backgroundRole() : backgroundRole()));
    style()->drawItemText(&painter, captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption, foregroundRole());
}

void TRadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Arrange();
}

#include "radiogroup.moc"
