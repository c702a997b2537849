// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Startup.h"

namespace fumori {

void Form_Load(MascotState& s, WindowServices& w)
{
    w.randomize();
    s.mode = Mode::idle;
}

} // namespace fumori
