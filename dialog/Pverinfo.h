// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>

#include <optional>

class QLabel;
class QPushButton;

namespace fumori {

class ScreenWatch;

// The version dialog: the banner, the program's name and OK. It lives only
// while shown; every opening builds a new one. A screen reader meets the
// banner as the picture it is, and hears the name and the picture as the
// dialog opens.
class Pverinfo : public QDialog {
    Q_OBJECT

public:
    // Modal to the whole program while it runs. Its client area is centred
    // on ownerArea (on the screen; the owner's own client area when not
    // given), and the whole window, frame and all, kept on one screen, also
    // as the screens change while it is open.
    explicit Pverinfo(QWidget* owner, const QRect& ownerArea = QRect());

    // OK: unloads the dialog. The close box takes the same road.
    void Command1_Click();

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();
    void keepOnScreen();

    std::optional<QPoint> m_centre;   // where its client area's centre goes; none without an owner
    ScreenWatch* m_screens = nullptr; // while shown with an owner
    QMargins m_placedFrame;           // the window manager's frame place() allowed for
    QLabel* m_banner;
    QLabel* m_name;
    QPushButton* m_ok;
};

} // namespace fumori
