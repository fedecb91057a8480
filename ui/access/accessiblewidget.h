// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What a screen reader learns of one of our widgets. The game's windows,
// squares, dice and buttons use it. Its place, in Qt's scaled pixels as
// every accessible object's, reaches the screen reader in the screen's own
// pixels (screenplaces.h).
class TAccessibleWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
};

// A button that a screen reader presses by its one action, Press, named by
// its caption without the accelerator's mark unless it has a name of its
// own. The press answers the screen reader at once and the click follows,
// as Qt's own buttons do: a click that opens a message box would otherwise
// keep the screen reader waiting until the box closed.
class TAccessiblePressable : public TAccessibleWidget {
public:
    TAccessiblePressable(QAbstractButton *button, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString &action) override;

protected:
    QAbstractButton *Button() const;
};

// What a screen reader learns of the objects of one of our classes: `make`
// makes it for every object of `type`, and of each class derived from it
// that registers nothing of its own. The class is named by its own
// meta-object, so that its role stays with it through a rename. Each class
// registers in its constructor, before anything asks how a screen reader
// sees the object; registering a class again changes nothing.
using TAccessibleMaker = QAccessibleInterface *(*)(QWidget *widget);
void RegisterAccessible(const QMetaObject &type, TAccessibleMaker make);
// The same, for a class that a screen reader knows as a plain widget in `role`.
void RegisterAccessibleRole(const QMetaObject &type, QAccessible::Role role);

// Makes the registered classes known to screen readers, keeps them from
// learning of windows never shown, and places every accessible object in
// the screen's pixels. Call before the first window is made; calling it
// again changes nothing.
void InstallAccessibleWidgets();
