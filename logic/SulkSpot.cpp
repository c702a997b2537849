// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/SulkSpot.h"

namespace fumori {

void Image6_Click(MascotState&, WindowServices& w) { w.showFrame(kSulkyFace); }

} // namespace fumori
