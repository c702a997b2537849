// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"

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

    // How a screen reader takes the text: as a label it reads when asked,
    // or as a notification it speaks each time the text comes into view.
    enum class Presence { Label, Notification };

    // design is the place and size drawn in the layout, in pixels; the
    // anchored edge is taken from it. A right-anchored label keeps its text
    // inset pixels short of that edge.
    CaptionLabel(const QString& name, const QRect& design, Anchor anchor, const QColor& colour,
                 const QFont& font, QWidget* parent, int inset = 0, Presence presence = Presence::Label);

    // Replaces the text and refits; the same text again changes nothing and
    // repaints nothing.
    void setCaption(const QString& text);

    // Moves the left edge only; top and size stay. Screen readers are told
    // when the text comes into its parent or leaves it wholly.
    void moveLeft(int left);

    bool isNotification() const { return m_presence == Presence::Notification; }
    // Whether any of it lies inside its parent, where it can be seen.
    bool isInsideParent() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToText();
    // After a change of place or size: a screen reader learns of a text
    // that has come into view or gone out of it.
    void tellWhetherShowing(bool wasInside);

    Anchor m_anchor;
    int m_anchorX; // left edge, or one past the right edge, in pixels
    Presence m_presence;
};

} // namespace fumori
