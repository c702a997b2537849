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

// Where window goes when the screens change from before to after (each
// screen's usable area): where it stands, unless part of it stood on a
// screen that changed, went or came, or none of it is on a screen now; then
// all of it on one, as fitOnScreen puts it. A change elsewhere leaves it be,
// even partly off a screen, where the user put it.
QPoint refitOnScreen(const QRect& window, const QList<QRect>& before, const QList<QRect>& after,
                     const QRect& primary);

// The area a window may use on each screen now (panels left out).
QList<QRect> usableAreas();

// fitOnScreen on the screens as they are now.
QPoint fitOnScreens(const QRect& window);

// Where a window put at window by the user goes: there, as long as some of
// it is on a screen, else all of it on the nearest, as fitOnScreen puts it.
QPoint placeOnScreens(const QRect& window);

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

    // From changed: where a window at window goes after what changed since
    // the last time, as refitOnScreen has it.
    QPoint refit(const QRect& window) const;

private:
    void watch(QScreen* screen);
    void notify();

    std::function<void()> m_changed;
    QList<QRect> m_seen; // the usable areas when changed last ran
};

} // namespace fumori
