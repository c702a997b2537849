// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "Hotspot.h"

#include <QMouseEvent>

namespace fumori {

Hotspot::Hotspot(const QString& name, const QRect& area, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(area);
}

void Hotspot::click() { emit clicked(); }

void Hotspot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    event->accept();
}

void Hotspot::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !std::exchange(m_leftDown, false))
        return;
    if (rect().contains(event->position().toPoint()))
        click();
}

} // namespace fumori
