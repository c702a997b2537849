// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/ClientArea.h"

#include "form/FrameStore.h"
#include "logic/Startup.h"

#include <QMouseEvent>
#include <QPainter>

namespace fumori {

ClientArea::ClientArea(const FrameStore& frames, const QRect& geometry, QWidget* window)
    : QWidget(window),
      m_frames(frames),
      m_frame(kStartPicture),
      m_picture(QPixmap::fromImage(frames.picture(kStartPicture)))
{
    setObjectName(QStringLiteral("ClientArea"));
    setGeometry(geometry);
    // The picture covers all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::showFrame(Frame f)
{
    if (f == m_frame)
        return;
    // Repainted only where the pictures differ; the texts outside it stay as
    // painted.
    update(m_frames.changedArea(m_frame, f));
    const bool looksOtherwise = appearanceOf(f) != appearanceOf(m_frame);
    m_frame = f;
    m_picture = QPixmap::fromImage(m_frames.picture(f));
    if (looksOtherwise)
        emit appearanceChanged(appearanceOf(f));
}

void ClientArea::paintEvent(QPaintEvent*)
{
    // Unscaled and unsmoothed: at a device pixel ratio of 2 every picture
    // pixel becomes a sharp 2 x 2 block, while the texts over it render at
    // full resolution.
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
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
