// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Layout.h"

#include <QLabel>

namespace fumori {

// A transparent text over the picture that takes the size of its text. A
// left-aligned label keeps its left edge as the text changes, a
// right-aligned one its right edge. Mouse presses on it are its own: they
// neither open the mascot's menu nor start a drag.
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();

    Anchor m_anchor;
    int m_anchorX; // left edge, or one past the right edge, in pixels
};

} // namespace fumori
