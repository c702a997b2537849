// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace fumori {

// Tells a screen reader of a change it would not hear otherwise, whatever
// has the focus: a notification, shown anew with each text. It is one
// pixel under her date and draws nothing, so her picture looks the same.
// (A change of her window's description alone is not spoken: Qt 6.4 sends
// the window, not the text, with the event, and Orca 43 gives up on it.)
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};

} // namespace fumori
