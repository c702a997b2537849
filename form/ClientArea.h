// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QImage;

namespace fumori {

// The mascot window inside its frame: the picture, under the texts and the
// hotspot, which are its children. Every position on it counts from its own
// top-left, as the window's mouse handlers take them; a press on the frame
// never reaches it.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    // picture must outlive the area; each paint draws it as it is then.
    ClientArea(const QImage& picture, const QRect& geometry, QWidget* window);

    // Puts the picture's area on the screen at once: copied into the
    // window's backing store and flushed, without a paint event. False, with
    // nothing shown, where that would not be what a repaint draws (no text
    // may lie over the area) or the window is not on the screen; the caller
    // then asks for a repaint.
    bool showAtOnce(const QRect& area);

signals:
    void pressed(Qt::MouseButton button, QPointF position, QPointF globalPosition);
    void released(Qt::MouseButton button, QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Copies the picture's pixels of region into target, where this
    // widget's top-left lies at origin, when target is a plain 32-bit image
    // at a whole pixel ratio; false, with nothing done, when it is anything
    // else.
    bool copyInto(QPaintDevice* target, QPoint origin, const QRegion& region);

    const QImage& m_picture;
};

} // namespace fumori
