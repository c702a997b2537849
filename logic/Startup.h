// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/MascotState.h"
#include "logic/WindowServices.h"

namespace fumori {

// The picture the window shows from load until the first frame change.
inline constexpr Frame kStartPicture = Image4(0);

// Run once before the window is first shown: seeds the generator, starts idle.
void Form_Load(MascotState& s, WindowServices& w);

} // namespace fumori
