// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Drag.h"

namespace fumori {

void Form_MouseDown_Left(MascotState& s, TwipPoint formTopLeft, TwipPoint pointer)
{
    s.offx = formTopLeft.x - pointer.x;
    s.offy = formTopLeft.y - pointer.y;
}

TwipPoint Form_Mouseup_Left(const MascotState& s, TwipPoint pointer)
{
    return {s.offx + pointer.x, s.offy + pointer.y};
}

} // namespace fumori
