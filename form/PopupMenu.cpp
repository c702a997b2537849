// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "PopupMenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace fumori {

PopupMenu::PopupMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void PopupMenu::closeEvent(QCloseEvent* event)
{
    // Refused, the close leaves the native window alone; hidden, the menu
    // ends its loop as a close would.
    event->ignore();
    hide();
}

bool PopupMenu::isStrayButton(const QMouseEvent* event) const
{
    return event->button() != Qt::LeftButton && rect().contains(event->position().toPoint());
}

void PopupMenu::mousePressEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mousePressEvent(event);
}

void PopupMenu::mouseReleaseEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mouseReleaseEvent(event);
}

void PopupMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isStrayButton(event))
        return event->accept();
    QMenu::mouseDoubleClickEvent(event);
}

bool PopupMenu::isRepeat(const QKeyEvent* event) const
{
    // Events made up by a program (xdotool, tests) may carry no time at all.
    return event->isAutoRepeat()
        || (m_releasedAt != 0 && event->key() == m_releasedKey && event->timestamp() == m_releasedAt);
}

void PopupMenu::keyReleaseEvent(QKeyEvent* event)
{
    m_releasedKey = event->key();
    m_releasedAt = event->timestamp();
    QMenu::keyReleaseEvent(event);
}

void PopupMenu::keyPressEvent(QKeyEvent* event)
{
    // The keys that run the current entry; a held arrow key still walks.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        if (isRepeat(event))
            return event->accept();
        break;
    default:
        break;
    }
    QMenu::keyPressEvent(event);
}

} // namespace fumori
