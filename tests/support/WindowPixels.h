// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QBackingStore>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace fumori::test {

// A widget painted whole into a fresh image at the given device pixel
// ratio, over magenta, so any pixel it leaves out shows.
inline QImage render(QWidget& w, qreal dpr)
{
    QImage shot(w.size() * dpr, QImage::Format_RGB32);
    shot.setDevicePixelRatio(dpr);
    shot.fill(Qt::magenta);
    w.render(&shot);
    return shot;
}

// What the window hands the screen: its backing store, in device pixels.
inline QImage shownPixels(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    store->beginPaint(QRegion()); // the device is only there while painting
    // A copy of its own: one sharing the store's pixels would make the
    // window's next write detach the store's image from the screen's.
    QImage pixels = static_cast<QImage*>(store->paintDevice())->copy().convertToFormat(QImage::Format_RGB32);
    store->endPaint();
    return pixels;
}

// The window painted whole, as comparable with shownPixels.
inline QImage repainted(QWidget& window) { return render(window, window.devicePixelRatioF()); }

// Fills an area of the window's backing store behind the window's back, so
// that whatever the window writes there afterwards shows.
inline void scribble(QWidget& window, const QRect& area, QColor colour = Qt::magenta)
{
    QBackingStore* store = window.backingStore();
    store->beginPaint(area);
    QPainter(store->paintDevice()).fillRect(area, colour);
    store->endPaint();
}

// The smallest rectangle, in device pixels, that holds every pixel in which
// two images of one size differ.
inline QRect differingPixels(const QImage& a, const QImage& b)
{
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace fumori::test
