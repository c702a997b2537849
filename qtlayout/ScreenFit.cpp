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

qint64 area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 squaredDistance(QPoint p, const QRect& r)
{
    const qint64 dx = std::max({r.left() - p.x(), 0, p.x() - r.right()});
    const qint64 dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
    return dx * dx + dy * dy;
}

// How far along one axis a span from first to last must move to lie within
// low ... high; when it is longer, its start is kept in view.
int shiftInto(int first, int last, int low, int high)
{
    return std::max(low - first, std::min(0, high - last));
}

} // namespace

QPoint fitOnScreen(const QRect& window, const QList<QRect>& screens, const QRect& primary)
{
    const QRect* best = nullptr;
    qint64 largest = 0;
    for (const QRect& screen : screens) {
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
    const QRect& screen = best ? *best : primary;
    if (screen.isEmpty())
        return window.topLeft();
    return window.topLeft()
        + QPoint(shiftInto(window.left(), window.right(), screen.left(), screen.right()),
                 shiftInto(window.top(), window.bottom(), screen.top(), screen.bottom()));
}

QPoint fitOnScreens(const QRect& window)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return fitOnScreen(window, screens, primary ? primary->availableGeometry() : QRect());
}

ScreenWatch::ScreenWatch(QWindow& window, std::function<void()> changed, QObject* parent)
    : QObject(parent),
      m_changed(std::move(changed))
{
    connect(&window, &QWindow::screenChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(&window, &QWindow::widthChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(&window, &QWindow::heightChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, &ScreenWatch::watch);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ScreenWatch::notify, Qt::QueuedConnection);
}

void ScreenWatch::watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
    connect(screen, &QScreen::availableGeometryChanged, this, &ScreenWatch::notify, Qt::QueuedConnection);
}

} // namespace fumori
