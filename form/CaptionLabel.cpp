// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "CaptionLabel.h"

#include <QAccessible>
#include <QMouseEvent>

namespace fumori {

CaptionLabel::CaptionLabel(const QString& name, const QRect& design, Anchor anchor, const QColor& colour,
                           const QFont& font, QWidget* parent, int inset)
    : QLabel(parent),
      m_anchor(anchor),
      m_anchorX(anchor == Anchor::Left ? design.left() : design.left() + design.width())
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

void CaptionLabel::announce()
{
    // What QLabel raises when its text changes; screen readers speak it.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void CaptionLabel::moveLeft(int left)
{
    if (left != x())
        move(left, y());
}

void CaptionLabel::fitToText()
{
    // Empty, it keeps its place: measuring it would load the face.
    if (text().isEmpty())
        return;
    const QSize fitted = sizeHint();
    const int left = m_anchor == Anchor::Left ? m_anchorX : m_anchorX - fitted.width();
    setGeometry(left, y(), fitted.width(), fitted.height());
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace fumori
