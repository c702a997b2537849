// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "timing/QuietTicks.h"

#include "logic/Sequencer.h"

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

namespace {

bool reshowsTheClosedEyes(const MascotState& s, Frame shown)
{
    return s.mode == Mode::idle && s.count == kBlinkStillClosed && shown == kEyesClosed;
}

} // namespace

int unseenTicksAhead(const MascotState& s, Frame shown)
{
    if (const int quiet = quietTicksAhead(s); quiet > 0)
        return quiet;
    return reshowsTheClosedEyes(s, shown) ? 1 : 0;
}

void skipUnseenTicks(MascotState& s, Frame shown, int n)
{
    assert(n >= 0 && n <= unseenTicksAhead(s, shown));
    (void)shown; // read by the assertion alone
    s.count += n;
}

} // namespace fumori
