// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>

class QLabel;
class QPushButton;

namespace fumori {

// The version dialog: the banner, the program's name and OK. It lives only
// while shown; every opening builds a new one. A screen reader meets the
// banner as the picture it is, and hears the name and the picture as the
// dialog opens.
class Pverinfo : public QDialog {
    Q_OBJECT

public:
    // Modal to the whole program while it runs. Its client area is centred
    // on ownerArea (on the screen; the owner's own client area when not
    // given), and the whole window, frame and all, kept on the owner's
    // screen.
    explicit Pverinfo(QWidget* owner, const QRect& ownerArea = QRect());

    // OK: unloads the dialog. The close box takes the same road.
    void Command1_Click();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void place();

    QRect m_ownerArea;
    QRect m_screenArea;
    QMargins m_placedFrame; // the window manager's frame place() allowed for
    QLabel* m_banner;
    QLabel* m_name;
    QPushButton* m_ok;
};

} // namespace fumori
