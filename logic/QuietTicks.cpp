// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "QuietTicks.h"

#include "Sequencer.h"

#include <cassert>

namespace fumori {

int quietTicksAhead(const MascotState& s)
{
    // Only the idle cycle has ticks that do nothing but count: from the one
    // after the open-eyes frame up to the half-closing blink. Searching and
    // speaking show a frame on every tick.
    if (s.mode != Mode::idle || s.count <= 0 || s.count >= kBlinkHalfClose)
        return 0;
    return kBlinkHalfClose - s.count;
}

void skipQuietTicks(MascotState& s, int n)
{
    assert(n >= 0 && n <= quietTicksAhead(s));
    s.count += n;
}

} // namespace fumori
