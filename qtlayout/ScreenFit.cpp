// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "qtlayout/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <utility>

namespace fumori {

namespace {

// Multiplied in 64 bits, since the product of two int sides can overflow int. A screen that does
// not meet the window gives an empty intersection, hence 0.
qint64 area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 squaredDistance(QPoint p, const QRect& r)
{
    // Within the span both differences are at most 0, so the axis counts 0. For a screen from 0 to
    // 99 and p at 150 the terms are -150, 0 and 51, as right() is the last pixel inside.
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

// How far along one axis a span from first to last must move to lie within
// low ... high; when it is longer, its start is kept in view.
int shiftInto(int first, int last, int low, int high)
{
    // A window from 1900 to 1999 on a screen from 0 to 1919 gives max(-1900, -80) and moves back
    // by 80. One from 0 to 299 on 0 to 199 gives max(0, -100): the outer max lets the start win.
    return std::max(low - first, std::min(0, high - last));
}

QRect primaryArea()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->availableGeometry() : QRect();
}

} // namespace

QPoint fitOnScreen(const QRect& window, const QList<QRect>& screens, const QRect& primary)
{
    const QRect* best = nullptr;
    qint64 largest = 0;
    for (const QRect& screen : screens) {
        // Strictly greater, so the first of equal parts stays, and a screen that holds none of the
        // window is not taken here.
        if (const qint64 part = area(window & screen); part > largest) {
            largest = part;
            best = &screen;
        }
    }
    if (!best) {
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (const QRect& screen : screens) {
            if (const qint64 d = squaredDistance(window.center(), screen); !screen.isEmpty() && d < nearest) {
                nearest = d;
                best = &screen;
            }
        }
    }
    // best is still null only when screens has no area that is not empty; with primary empty too,
    // the window stays put.
    const QRect& screen = best ? *best : primary;
    if (screen.isEmpty())
        return window.topLeft();
    return window.topLeft()
        + QPoint(shiftInto(window.left(), window.right(), screen.left(), screen.right()),
                 shiftInto(window.top(), window.bottom(), screen.top(), screen.bottom()));
}

QPoint refitOnScreen(const QRect& window, const QList<QRect>& before, const QList<QRect>& after,
                     const QRect& primary)
{
    const auto under = [&window](const QRect& screen) { return screen.intersects(window); };
    // A screen under her that the other list lacks: one changed, gone or come.
    const auto changedUnder = [&under](const QList<QRect>& from, const QList<QRect>& to) {
        return std::ranges::any_of(
            from, [&](const QRect& screen) { return under(screen) && !to.contains(screen); });
    };
    // Compared both ways round: a screen that went is found in before only, one that came in after
    // only, and a resized one shows up in both.
    if (std::ranges::none_of(after, under) || changedUnder(before, after) || changedUnder(after, before))
        return fitOnScreen(window, after, primary);
    return window.topLeft();
}

QList<QRect> usableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

QPoint fitOnScreens(const QRect& window) { return fitOnScreen(window, usableAreas(), primaryArea()); }

QPoint placeOnScreens(const QRect& window)
{
    const QList<QRect> areas = usableAreas();
    // With the same list given twice no screen counts as changed, so only a window that is on none
    // of them is moved.
    return refitOnScreen(window, areas, areas, primaryArea());
}

ScreenWatch::ScreenWatch(QWindow& window, std::function<void()> changed, QObject* parent)
    : QObject(parent),
      m_changed(std::move(changed)),
      m_seen(usableAreas())
{
    connect(&window, &QWindow::screenChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(&window, &QWindow::widthChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(&window, &QWindow::heightChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatch::watch);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::notify, Qt::QueuedConnection);
}

void ScreenWatch::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
}

void ScreenWatch::notify()
{
    // m_seen must still hold the old areas while m_changed runs, because refit compares them with
    // the present ones. Stored first, the two lists would be equal and a changed screen would go
    // unnoticed.
    m_changed();
    m_seen = usableAreas();
}

QPoint ScreenWatch::refit(const QRect& window) const
{
    return refitOnScreen(window, m_seen, usableAreas(), primaryArea());
}

} // namespace fumori
