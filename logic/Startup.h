// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "MascotState.h"
#include "WindowServices.h"

namespace fumori {

// Run once before the window is first shown: seeds the generator, starts idle.
void Form_Load(MascotState& s, WindowServices& w);

} // namespace fumori
