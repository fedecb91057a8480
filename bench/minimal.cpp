// SPDX-FileCopyrightText: 2026 The Tallyroll developers
// SPDX-License-Identifier: MIT
//
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show a window of Tallyroll's size with a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Contents"));
    auto *client = new QWidget;
    client->setFixedSize(426, 379);
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
