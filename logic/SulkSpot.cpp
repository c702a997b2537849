// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/SulkSpot.h"

#include "logic/Sequencer.h"

namespace fumori {

void Image6_Click(MascotState& s, WindowServices& w) { show(s, w, kSulkyFace); }

} // namespace fumori
