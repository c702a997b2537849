// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/MascotState.h"

namespace fumori {

// How a left-button drag moves the window.
enum class DragStyle {
    JumpOnRelease, // the window places itself where the button went up
    SystemMove,    // the compositor moves it (QWindow::startSystemMove on the press)
};

struct TwipPoint {
    float x;
    float y;
};

// A left press on the client area at (x, y) with the window's outer top-left
// at formTopLeft: remembers where the window sits relative to the pointer.
void Form_MouseDown_Left(MascotState& s, TwipPoint formTopLeft, TwipPoint pointer);

// Where the window goes when the left button is released at (x, y): moved by
// exactly the distance the pointer travelled since the press.
TwipPoint Form_Mouseup_Left(const MascotState& s, TwipPoint pointer);

} // namespace fumori
