// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/MascotState.h"
#include "logic/WindowServices.h"

namespace fumori {

// The face a click on the sulk spot shows.
inline constexpr Frame kSulkyFace = Image5;

// A click on the sulk spot: only the picture changes (and the state's note
// of it). The sequence is not touched, so its next frame change replaces
// the face.
void Image6_Click(MascotState& s, WindowServices& w);

} // namespace fumori
