// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "screenplaces.h"

#include "desktop/x11window.h"

#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QtMath>

namespace {

// Where the X server has the top-level `window`; elsewhere where Qt puts
// it, which scales each screen about its top-left corner.
QRect ScreenFrameOf(const QWidget *window)
{
    if (const std::optional<QRect> server = ServerGeometry(window))
        return *server;
    const qreal factor = window->devicePixelRatioF();
    const QScreen *screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QPoint place = window->mapToGlobal(QPoint(0, 0));
    return QRect(origin + (QPointF(place - origin) * factor).toPoint(),
                 QSize(qRound(window->width() * factor), qRound(window->height() * factor)));
}

// The point in Qt's scaled pixels that covers the screen's pixel `screen`
// of `window`.
QPoint ScaledPointOf(const QPoint &screen, const QWidget *window)
{
    const qreal factor = window->devicePixelRatioF();
    const QPointF within = QPointF(screen - ScreenFrameOf(window).topLeft()) / factor;
    return window->mapToGlobal(QPoint(qFloor(within.x()), qFloor(within.y())));
}

class TScreenPlaced;

// Each wrapper by what it wraps.
QHash<QAccessibleInterface *, TScreenPlaced *> &WrapperOf()
{
    static QHash<QAccessibleInterface *, TScreenPlaced *> wrappers;
    return wrappers;
}

// The wrappers, to tell them from Qt's own objects.
QSet<const QAccessibleInterface *> &Wrappers()
{
    static QSet<const QAccessibleInterface *> wrappers;
    return wrappers;
}

// The objects whose own accessible object Qt is making for a wrapper.
QSet<QObject *> &BeingWrapped()
{
    static QSet<QObject *> objects;
    return objects;
}

QAccessibleInterface *Wrap(QAccessibleInterface *inner);

const QAccessibleInterface *Unwrapped(const QAccessibleInterface *iface);

QList<QAccessibleInterface *> Wrapped(const QList<QAccessibleInterface *> &inners)
{
    QList<QAccessibleInterface *> wrapped;
    wrapped.reserve(inners.size());
    for (QAccessibleInterface *inner : inners)
        wrapped << Wrap(inner);
    return wrapped;
}

// An accessible object as Qt (or one of our factories) made it, telling
// every place in the screen's pixels, and handing out every object it
// reaches (parent, children, focus, relations, a table's cells) wrapped in
// turn, so that no client ever meets an object that tells Qt's scaled
// places. Everything else is the wrapped object's own answer.
//
// Qt keeps one accessible object for each QObject: for an object that has
// one, the wrapper takes that place and owns the wrapped object; an object
// of no QObject (a list's cell) belongs to the one that made it, and its
// wrapper only lives as long as it does.
class TScreenPlaced : public QAccessibleInterface,
                      public QAccessibleTextInterface,
                      public QAccessibleImageInterface,
                      public QAccessibleTableInterface,
                      public QAccessibleTableCellInterface {
public:
    explicit TScreenPlaced(QAccessibleInterface *inner)
        : Inner(inner), InnerId(QAccessible::uniqueId(inner)), Object(inner->object()),
          OwnsInner(inner->object() != nullptr)
    {
        WrapperOf().insert(inner, this);
        Wrappers().insert(this);
    }

    ~TScreenPlaced() override
    {
        Wrappers().remove(this);
        if (WrapperOf().value(Inner) == this)
            WrapperOf().remove(Inner);
        if (OwnsInner && Alive())
            QAccessible::deleteAccessibleInterface(InnerId);
    }

    // False once the wrapped object is gone: Qt deletes a list's cells
    // when the list changes.
    bool Alive() const { return QAccessible::accessibleInterface(InnerId) == Inner; }

    QAccessibleInterface *Wrapped() const { return Inner; }

    bool isValid() const override { return Alive() && Inner->isValid(); }
    QObject *object() const override { return Object; }
    QWindow *window() const override { return Alive() ? Inner->window() : nullptr; }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations;
        if (Alive()) {
            for (const auto &relation : Inner->relations(match))
                relations.append({Wrap(relation.first), relation.second});
        }
        return relations;
    }

    QAccessibleInterface *focusChild() const override { return Alive() ? Wrap(Inner->focusChild()) : nullptr; }

    // The child at a point of the screen, found by the children's own
    // places, which are all in the screen's pixels.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0, count = childCount(); i < count; ++i) {
            QAccessibleInterface *candidate = child(i);
            if (candidate && candidate->isValid() && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

    QAccessibleInterface *parent() const override { return Alive() ? Wrap(Inner->parent()) : nullptr; }
    QAccessibleInterface *child(int index) const override { return Alive() ? Wrap(Inner->child(index)) : nullptr; }
    int childCount() const override { return Alive() ? Inner->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Qt's lists read their own cells' insides here.
        return Alive() ? Inner->indexOfChild(Unwrapped(child)) : -1;
    }

    QString text(QAccessible::Text t) const override { return Alive() ? Inner->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (Alive())
            Inner->setText(t, text);
    }
    QRect rect() const override { return Alive() ? OnScreen(Inner->rect()) : QRect(); }
    QAccessible::Role role() const override { return Alive() ? Inner->role() : QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State gone;
        gone.invalid = true;
        return Alive() ? Inner->state() : gone;
    }
    QColor foregroundColor() const override { return Alive() ? Inner->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return Alive() ? Inner->backgroundColor() : QColor(); }
    void virtual_hook(int id, void *data) override
    {
        if (Alive())
            Inner->virtual_hook(id, data);
    }

    // The parts that tell places or hand out objects are the wrapper's own;
    // the others (actions, values, editing, links) are the wrapped object's.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        void *own = Alive() ? Inner->interface_cast(type) : nullptr;
        if (!own)
            return nullptr;
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::ImageInterface:
            return static_cast<QAccessibleImageInterface *>(this);
        case QAccessible::TableInterface:
            return static_cast<QAccessibleTableInterface *>(this);
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface *>(this);
        default:
            return own;
        }
    }

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (QAccessibleTextInterface *text = Text())
            text->selection(selectionIndex, startOffset, endOffset);
    }
    int selectionCount() const override { return Text() ? Text()->selectionCount() : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        if (QAccessibleTextInterface *text = Text())
            text->addSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (QAccessibleTextInterface *text = Text())
            text->removeSelection(selectionIndex);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (QAccessibleTextInterface *text = Text())
            text->setSelection(selectionIndex, startOffset, endOffset);
    }
    int cursorPosition() const override { return Text() ? Text()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (QAccessibleTextInterface *text = Text())
            text->setCursorPosition(position);
    }
    QString text(int startOffset, int endOffset) const override
    {
        return Text() ? Text()->text(startOffset, endOffset) : QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return Text() ? Text()->textBeforeOffset(offset, boundaryType, startOffset, endOffset) : QString();
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return Text() ? Text()->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return Text() ? Text()->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
    }
    int characterCount() const override { return Text() ? Text()->characterCount() : 0; }
    QRect characterRect(int offset) const override
    {
        return Text() ? OnScreen(Text()->characterRect(offset)) : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QWidget *window = HostWindow();
        return Text() ? Text()->offsetAtPoint(window ? ScaledPointOf(point, window) : point) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        if (QAccessibleTextInterface *text = Text())
            text->scrollToSubstring(startIndex, endIndex);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return Text() ? Text()->attributes(offset, startOffset, endOffset) : QString();
    }

    // Image
    QString imageDescription() const override { return Image() ? Image()->imageDescription() : QString(); }
    QSize imageSize() const override { return Image() ? ImagePlace().size() : QSize(); }
    QPoint imagePosition() const override { return Image() ? ImagePlace().topLeft() : QPoint(); }

    // Table
    QAccessibleInterface *caption() const override { return Table() ? Wrap(Table()->caption()) : nullptr; }
    QAccessibleInterface *summary() const override { return Table() ? Wrap(Table()->summary()) : nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return Table() ? Wrap(Table()->cellAt(row, column)) : nullptr;
    }
    int selectedCellCount() const override { return Table() ? Table()->selectedCellCount() : 0; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        return Table() ? ::Wrapped(Table()->selectedCells()) : QList<QAccessibleInterface *>();
    }
    QString columnDescription(int column) const override
    {
        return Table() ? Table()->columnDescription(column) : QString();
    }
    QString rowDescription(int row) const override { return Table() ? Table()->rowDescription(row) : QString(); }
    int selectedColumnCount() const override { return Table() ? Table()->selectedColumnCount() : 0; }
    int selectedRowCount() const override { return Table() ? Table()->selectedRowCount() : 0; }
    int columnCount() const override { return Table() ? Table()->columnCount() : 0; }
    int rowCount() const override { return Table() ? Table()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return Table() ? Table()->selectedColumns() : QList<int>(); }
    QList<int> selectedRows() const override { return Table() ? Table()->selectedRows() : QList<int>(); }
    bool isColumnSelected(int column) const override { return Table() && Table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Table() && Table()->isRowSelected(row); }
    bool selectRow(int row) override { return Table() && Table()->selectRow(row); }
    bool selectColumn(int column) override { return Table() && Table()->selectColumn(column); }
    bool unselectRow(int row) override { return Table() && Table()->unselectRow(row); }
    bool unselectColumn(int column) override { return Table() && Table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        if (QAccessibleTableInterface *table = Table())
            table->modelChange(event);
    }

    // Table cell
    bool isSelected() const override { return Cell() && Cell()->isSelected(); }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        return Cell() ? ::Wrapped(Cell()->columnHeaderCells()) : QList<QAccessibleInterface *>();
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        return Cell() ? ::Wrapped(Cell()->rowHeaderCells()) : QList<QAccessibleInterface *>();
    }
    int columnIndex() const override { return Cell() ? Cell()->columnIndex() : -1; }
    int rowIndex() const override { return Cell() ? Cell()->rowIndex() : -1; }
    int columnExtent() const override { return Cell() ? Cell()->columnExtent() : 0; }
    int rowExtent() const override { return Cell() ? Cell()->rowExtent() : 0; }
    QAccessibleInterface *table() const override { return Cell() ? Wrap(Cell()->table()) : nullptr; }

private:
    QAccessibleTextInterface *Text() const { return Alive() ? Inner->textInterface() : nullptr; }
    QAccessibleImageInterface *Image() const { return Alive() ? Inner->imageInterface() : nullptr; }
    QAccessibleTableInterface *Table() const { return Alive() ? Inner->tableInterface() : nullptr; }
    QAccessibleTableCellInterface *Cell() const { return Alive() ? Inner->tableCellInterface() : nullptr; }

    // The top-level window the object lies in: its own widget's, or for an
    // object of no widget (a menu's item, a list's cell) the nearest
    // ancestor's.
    const QWidget *HostWindow() const
    {
        const QAccessibleInterface *at = Alive() ? Inner : nullptr;
        for (int depth = 0; at && depth < 64; ++depth) {
            if (const QObject *object = at->object(); object && object->isWidgetType())
                return static_cast<const QWidget *>(object)->window();
            at = at->parent();
        }
        return nullptr;
    }

    // An object with no place (a hidden one) has none on the screen either.
    QRect OnScreen(const QRect &scaled) const
    {
        const QWidget *window = HostWindow();
        return scaled == QRect() || !window ? scaled : ScreenRectOf(scaled, window);
    }

    QRect ImagePlace() const { return OnScreen(QRect(Image()->imagePosition(), Image()->imageSize())); }

    QAccessibleInterface *const Inner;
    const QAccessible::Id InnerId;
    const QPointer<QObject> Object;
    const bool OwnsInner;
};

const QAccessibleInterface *Unwrapped(const QAccessibleInterface *iface)
{
    return Wrappers().contains(iface) ? static_cast<const TScreenPlaced *>(iface)->Wrapped() : iface;
}

// Deletes the wrappers of objects their makers have deleted.
void ForgetStaleWrappers()
{
    QList<TScreenPlaced *> stale;
    for (TScreenPlaced *wrapper : std::as_const(WrapperOf())) {
        if (!wrapper->Alive())
            stale << wrapper;
    }
    for (TScreenPlaced *wrapper : std::as_const(stale))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(wrapper));
}

QAccessibleInterface *Wrap(QAccessibleInterface *inner)
{
    if (!inner || Wrappers().contains(inner))
        return inner;
    if (TScreenPlaced *known = WrapperOf().value(inner); known && known->Alive())
        return known;
    ForgetStaleWrappers();
    auto *wrapper = new TScreenPlaced(inner);
    // For an object of a QObject this takes the wrapped object's place, so
    // that Qt hands out the wrapper for that QObject from now on.
    QAccessible::registerAccessibleInterface(wrapper);
    return wrapper;
}

QAccessibleInterface *ScreenPlacedFactory(const QString &className, QObject *object)
{
    // Qt asks for the object's own class first and then for each base
    // class; the query below asks every other factory for every class.
    if (className != QLatin1String(object->metaObject()->className()) || BeingWrapped().contains(object))
        return nullptr;
    BeingWrapped().insert(object);
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    BeingWrapped().remove(object);
    if (!inner)
        return nullptr;
    // Qt keeps the wrapper as the object's from here on.
    return new TScreenPlaced(inner);
}

} // namespace

QRect ScreenRectOf(const QRect &scaled, const QWidget *window)
{
    const QRect frame = ScreenFrameOf(window);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    if (scaled == QRect(origin, window->size()))
        return frame;
    const qreal factor = window->devicePixelRatioF();
    const QPointF topLeft = QPointF(scaled.topLeft() - origin) * factor;
    const QPointF bottomRight = QPointF(scaled.topLeft() + QPoint(scaled.width(), scaled.height()) - origin) * factor;
    const QRect placed(frame.topLeft() + topLeft.toPoint(), frame.topLeft() + bottomRight.toPoint() - QPoint(1, 1));
    // At fractional scales Qt rounds a window's size in its own pixels up
    // and in the screen's down: nothing past the window's last pixel shows.
    const QRect shown = placed & frame;
    return shown.isEmpty() ? placed : shown;
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory)
{
    QAccessible::installFactory(factory);
    // Qt asks the factory installed last first: the wrapping goes last.
    QAccessible::removeFactory(ScreenPlacedFactory);
    QAccessible::installFactory(ScreenPlacedFactory);
}
