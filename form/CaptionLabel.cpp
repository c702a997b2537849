// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "CaptionLabel.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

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
    m_shaped.setTextFormat(Qt::PlainText);
    m_shaped.setPerformanceHint(QStaticText::AggressiveCaching);
    prepareText();
    fitToText();
}

void CaptionLabel::setCaption(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    prepareText();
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

void CaptionLabel::prepareText()
{
    m_shaped.setText(text());
    // Shaping loads the face, which the speech text needs only once she
    // first speaks.
    if (text().isEmpty())
        return;
    m_shaped.prepare(QTransform(), font());
}

void CaptionLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        prepareText();
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    if (text().isEmpty())
        return;
    // Where QLabel puts a line aligned in its contents: top edge, and the
    // anchored side. The glyphs are rasterised at paint time, so they keep
    // the screen's full resolution whatever its pixel ratio.
    const QRect area = contentsRect();
    const qreal width = m_shaped.size().width();
    const qreal left = m_anchor == Anchor::Left ? area.left() : area.left() + area.width() - width;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.drawStaticText(QPointF(left, area.top()), m_shaped);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

} // namespace fumori
