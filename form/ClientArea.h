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

signals:
    void pressed(Qt::MouseButton button, QPointF position, QPointF globalPosition);
    void released(Qt::MouseButton button, QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage& m_picture;
};

} // namespace fumori
