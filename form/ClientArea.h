// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Frame.h"

#include <QPixmap>
#include <QWidget>

namespace fumori {

class FrameStore;

// The mascot window inside its frame: the picture, under the texts and the
// hotspot, which are its children. Every position on it counts from its own
// top-left, as the window's mouse handlers take them; a press on the frame
// never reaches it.
class ClientArea : public QWidget {
    Q_OBJECT

public:
    // frames must outlive the area, which shows the start picture.
    ClientArea(const FrameStore& frames, const QRect& geometry, QWidget* window);

    // The picture of f from the next paint on. The same frame again is no
    // repaint, and another repaints only where the two pictures differ.
    void showFrame(Frame f);
    Frame frame() const { return m_frame; }

signals:
    // The frame shown now looks otherwise than the one before (logic/Frame.h).
    void appearanceChanged(Appearance now);
    void pressed(Qt::MouseButton button, QPointF position, QPointF globalPosition);
    void released(Qt::MouseButton button, QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const FrameStore& m_frames;
    Frame m_frame;
    // The shown frame in the screen's own format, made as it is shown. The
    // painter draws the stored 8-bit picture only by converting it on
    // every paint, and a whole window's rows on two threads of a pool, which
    // her process would keep for that alone.
    QPixmap m_picture;
};

} // namespace fumori
