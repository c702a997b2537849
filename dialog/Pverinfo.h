// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace fumori {

// The version dialog: the banner, the program's name and OK. It lives only
// while shown; every opening builds a new one.
class Pverinfo : public QDialog {
    Q_OBJECT

public:
    // Centred on owner, and modal to the whole program while it runs.
    explicit Pverinfo(QWidget* owner);

    // OK: unloads the dialog. The close box takes the same road.
    void Command1_Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_banner;
    QLabel* m_name;
    QPushButton* m_ok;
};

} // namespace fumori
