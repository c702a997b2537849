// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QScreen;
class QWindow;

namespace fumori {

// Where the top-left corner of window goes so that all of it lies on one
// screen, moved as little as it takes: on the screen that holds the largest
// part of it (the first of equals), else the one nearest its centre, else,
// with no screen at all, on primary. Along an axis on which that screen is
// smaller than the window, the window's top-left corner is kept on it: her
// date and her menu are reached there.
QPoint fitOnScreen(const QRect& window, const QList<QRect>& screens, const QRect& primary);

// The same on the screens as they are now, each with the area a window may
// use on it (panels left out).
QPoint fitOnScreens(const QRect& window);

// Tells its owner, from the event loop, that what a window stands on may
// have changed: its screen, or a screen added, gone, resized, moved or given
// another usable area, or the window's size in its screen's logical pixels.
// Queued: a window moved onto another screen hears of it before it has
// moved. The size: moved across two screens of other scales, a window may
// keep its device size on a screen of the other scale, and with it half or
// twice its size, with no change of screen to tell (Qt 6.11 sends none when
// the move itself counts it on the screen it was on).
class ScreenWatch : public QObject {
    Q_OBJECT

public:
    // window must be created; changed runs for as long as the watch lives.
    ScreenWatch(QWindow& window, std::function<void()> changed, QObject* parent);

private:
    void watch(QScreen* screen);
    void notify() { m_changed(); }

    std::function<void()> m_changed;
};

} // namespace fumori
