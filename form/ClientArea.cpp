// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/ClientArea.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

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

void ClientArea::paintEvent(QPaintEvent*)
{
    // Unscaled and unsmoothed: at a device pixel ratio of 2 every picture
    // pixel becomes a sharp 2 x 2 block, while the texts over it render at
    // full resolution.
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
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
