// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: what any Qt 6 window the mascot's size costs before
// it does anything. A frameless 129 x 129 window with one label and the two
// timers the mascot was first written with, 100 ms and 500 ms, that do
// nothing when they fire.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(129, 129);
    QLabel label(QStringLiteral("12:34"), &window);
    label.move(80, 110);

    QTimer timer1;
    timer1.setInterval(100);
    QObject::connect(&timer1, &QTimer::timeout, [] {});
    QTimer timer2;
    timer2.setInterval(500);
    QObject::connect(&timer2, &QTimer::timeout, [] {});

    window.show();
    timer1.start();
    timer2.start();
    return QApplication::exec();
}
