// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#include "accessiblewidget.h"

#include "x11window.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QtMath>

QRect ScreenRectOf(const QWidget *widget)
{
    const qreal factor = widget->devicePixelRatioF();
    const QWidget *window = widget->window();
    // The window where the X server has it; elsewhere where Qt puts it,
    // which scales each screen about its top-left corner.
    QRect frame;
    if (const std::optional<QRect> server = ServerGeometry(window)) {
        frame = *server;
    } else {
        const QScreen *screen = window->screen();
        const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
        const QPoint place = window->mapToGlobal(QPoint(0, 0));
        frame = QRect(origin + (QPointF(place - origin) * factor).toPoint(),
                      QSize(qRound(window->width() * factor), qRound(window->height() * factor)));
    }
    if (widget == window)
        return frame;
    // A control covers the device pixels its edges are painted on.
    const QPointF topLeft = QPointF(widget->mapTo(window, QPoint(0, 0))) * factor;
    const QPointF bottomRight = QPointF(widget->mapTo(window, QPoint(widget->width(), widget->height()))) * factor;
    return QRect(frame.topLeft() + topLeft.toPoint(), frame.topLeft() + bottomRight.toPoint() - QPoint(1, 1));
}

QRect TAccessibleWidget::rect() const
{
    return widget()->isVisible() ? ScreenRectOf(widget()) : QRect();
}

namespace {

// A push button as a screen reader knows it: named by its caption without
// the accelerator's mark, and pressed by its one action.
class TAccessibleButton : public TAccessibleWidget {
public:
    explicit TAccessibleButton(QPushButton *button) : TAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return QString(Button()->text()).remove(QLatin1Char('&'));
        return TAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = TAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The press answers the screen reader at once and the click follows,
    // as Qt's own buttons do: a click that opens a message box would
    // otherwise keep the screen reader waiting until the box closed.
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        const QKeySequence key = QKeySequence::mnemonic(Button()->text());
        if (action != pressAction() || key.isEmpty())
            return {};
        return {key.toString(QKeySequence::NativeText)};
    }

private:
    QPushButton *Button() const { return static_cast<QPushButton *>(widget()); }
};

QAccessibleInterface *WidgetFactory(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("TSpeedButton") || className == QLatin1String("TBitBtn"))
        return new TAccessibleButton(static_cast<QPushButton *>(widget));
    if (className == QLatin1String("TForm"))
        return new TAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("TGameForm") || className == QLatin1String("THelpViewer"))
        return new TAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(WidgetFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
