// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/Hotspot.h"

#include "form/PressKeys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace fumori {

Hotspot::Hotspot(const QString& name, const QRect& area, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(area);
    // The keyboard's way, not the mouse's: a click leaves the focus where
    // it was.
    setFocusPolicy(Qt::TabFocus);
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

void Hotspot::keyPressEvent(QKeyEvent* event)
{
    // Any other key is her window's, such as the one that opens the menu.
    if (!isPressKey(event->key()))
        return QWidget::keyPressEvent(event);
    // A held key is one press.
    if (!event->isAutoRepeat())
        click();
    event->accept();
}

} // namespace fumori
