// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "ClientArea.h"

#include "PixelRows.h"

#include <QBackingStore>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>

namespace fumori {

ClientArea::ClientArea(const QImage& picture, const QRect& geometry, QWidget* window)
    : QWidget(window),
      m_picture(picture)
{
    setObjectName(QStringLiteral("ClientArea"));
    setGeometry(geometry);
    // The picture covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    // Nearly every repaint is a blink's or a mouth's few hundred pixels, and
    // setting up a painter for them cost far more than the copy itself.
    // During a paint event the widget is redirected to the backing store
    // (or to the image a render() goes to), offset by its place there.
    QPoint offset;
    if (QPaintDevice* target = redirected(&offset); copyInto(target, -offset, event->region()))
        return;
    // Unscaled and unsmoothed: at a device pixel ratio of 2 every picture
    // pixel becomes a sharp 2 x 2 block, while the texts over it render at
    // full resolution.
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

bool ClientArea::showAtOnce(const QRect& area)
{
    if (area.isEmpty())
        return true;
    // A blink wakes her some seventy times a minute, and the toolkit's
    // repaint of the widget tree cost as much again as the copy and the
    // flush. What it would add over the area is the texts, so the area must
    // lie clear of every one.
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (!store || !handle || !handle->isExposed() || !isVisible() || !rect().contains(area))
        return false;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().intersects(area))
            return false;
    const QPoint origin = mapTo(top, QPoint());
    const QRect inWindow = area.translated(origin);
    store->beginPaint(inWindow);
    const bool copied = copyInto(store->paintDevice(), origin, area);
    store->endPaint();
    if (copied)
        store->flush(inWindow, handle);
    return copied;
}

bool ClientArea::copyInto(QPaintDevice* device, QPoint origin, const QRegion& region)
{
    if (!device || device->devType() != QInternal::Image || m_picture.format() != QImage::Format_RGB32)
        return false;
    auto& target = *static_cast<QImage*>(device);
    switch (target.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break; // an opaque picture pixel is the same word in all three
    default:
        return false;
    }
    // The same 2 x 2 blocks as the painter's unsmoothed scaling; a
    // fractional ratio is left to the painter's own rounding.
    const qreal ratio = target.devicePixelRatio();
    const int scale = qRound(ratio);
    if (scale < 1 || ratio != scale)
        return false;
    const QRect inside =
        rect() & m_picture.rect() & QRect(-origin, QSize(target.width() / scale, target.height() / scale));
    for (const QRect& dirty : region) {
        const QRect area = dirty & inside;
        if (scale == 1) {
            copyPixels(target, origin + area.topLeft(), m_picture, area);
            continue;
        }
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(m_picture.constScanLine(y)) + area.left();
            for (int row = 0; row < scale; ++row) {
                auto* out = reinterpret_cast<QRgb*>(target.scanLine((origin.y() + y) * scale + row))
                    + (origin.x() + area.left()) * scale;
                for (int x = 0; x < area.width(); ++x)
                    std::fill_n(out + x * scale, scale, in[x]);
            }
        }
    }
    return true;
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(event->button(), event->position(), event->globalPosition());
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit released(event->button(), event->globalPosition());
}

} // namespace fumori
