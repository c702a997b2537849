// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace fumori {

// An invisible click area over the picture. Every press on it is its own;
// a left press released inside it is a click. Tab reaches it, and Space or
// Return on it is a click too; it draws nothing, focused or not, so her
// picture looks the same to a user of the mouse.
class Hotspot : public QWidget {
    Q_OBJECT

public:
    Hotspot(const QString& name, const QRect& area, QWidget* parent);

    // A click without the pointer, as assistive technology presses it.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_leftDown = false;
};

} // namespace fumori
