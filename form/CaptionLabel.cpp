// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/CaptionLabel.h"

#include <QAccessible>
#include <QMouseEvent>

namespace fumori {

CaptionLabel::CaptionLabel(const QString& name, const QRect& design, Anchor anchor, const QColor& colour,
                           const QFont& font, QWidget* parent, int inset, Presence presence)
    : QLabel(parent),
      m_anchor(anchor),
      m_anchorX(anchor == Anchor::Left ? design.left() : design.left() + design.width()),
      m_presence(presence)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(anchor == Anchor::Left ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
    setFont(font);
    setContentsMargins(0, 0, anchor == Anchor::Right ? inset : 0, 0);
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, colour);
    setPalette(ink);
    // No background of its own: the picture shows around the glyphs.
    setAutoFillBackground(false);
    setGeometry(design);
    fitToText();
}

void CaptionLabel::setCaption(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    fitToText();
}

void CaptionLabel::moveLeft(int left)
{
    if (left == x())
        return;
    const bool wasInside = isInsideParent();
    move(left, y());
    tellWhetherShowing(wasInside);
}

bool CaptionLabel::isInsideParent() const
{
    return !parentWidget() || parentWidget()->rect().intersects(geometry());
}

void CaptionLabel::fitToText()
{
    // Empty, it keeps its place: measuring it would load the face.
    if (text().isEmpty())
        return;
    const bool wasInside = isInsideParent();
    const QSize fitted = sizeHint();
    const int left = m_anchor == Anchor::Left ? m_anchorX : m_anchorX - fitted.width();
    setGeometry(left, y(), fitted.width(), fitted.height());
    tellWhetherShowing(wasInside);
}

void CaptionLabel::tellWhetherShowing(bool wasInside)
{
    const bool inside = isInsideParent();
    if (inside == wasInside || isHidden())
        return;
    // Qt tells a screen reader of a widget shown or hidden, not of one
    // moved into view or out of it; a notification is spoken as it shows.
    QAccessibleEvent event(this, inside ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace fumori
