// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Layout.h"

#include <QLabel>
#include <QStaticText>

namespace fumori {

// A transparent text over the picture that takes the size of its text. A
// left-aligned label keeps its left edge as the text changes, a
// right-aligned one its right edge. Mouse presses on it are its own: they
// neither open the mascot's menu nor start a drag.
//
// The text is shaped once per change and drawn from that layout: the speech
// text is repainted on every tick while it scrolls, and shaping it again each
// time was most of the cost of a tick. It looks as QLabel draws it.
class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    using Anchor = fumori::Anchor;

    // design is the place and size drawn in the layout, in pixels; the
    // anchored edge is taken from it. A right-anchored label keeps its text
    // inset pixels short of that edge.
    CaptionLabel(const QString& name, const QRect& design, Anchor anchor, const QColor& colour,
                 const QFont& font, QWidget* parent, int inset = 0);

    // Replaces the text and refits; the same text again changes nothing and
    // repaints nothing.
    void setCaption(const QString& text);

    // Tells screen readers the text is said anew, as when it changes; for
    // the same words spoken again.
    void announce();

    // Moves the left edge only; top and size stay.
    void moveLeft(int left);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();
    void prepareText();

    Anchor m_anchor;
    int m_anchorX;        // left edge, or one past the right edge, in pixels
    QStaticText m_shaped; // text() laid out in font()
};

} // namespace fumori
