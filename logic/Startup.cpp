// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Startup.h"

namespace fumori {

void Form_Load(MascotState& s, WindowServices& w)
{
    w.randomize();
    s.mode = Mode::idle;
    // Shown as the window is made, before any handler runs.
    s.shown = kStartPicture;
}

} // namespace fumori
