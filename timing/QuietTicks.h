// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Frame.h"
#include "logic/MascotState.h"

namespace fumori {

// A quiet tick of Timer1 only counts up: it shows no frame, moves no text and
// draws no random number. The window may sleep through a run of them and
// apply their count-ups in one go: skipping these alone, an idle cycle of 34
// ticks takes 5 wakes instead of 34.
//
// The window's side: after every real tick, q := quietTicksAhead(s), and one
// single-shot timer fires (q + 1) ticks later; there skipQuietTicks(s, q)
// and then Timer1_Timer. A command arriving in between first applies the
// quiet ticks that have passed, runs, and arms the timer again.

// How many of the coming Timer1 ticks are quiet, counted from the next one;
// 0 when the next tick touches the window. Exact for every state the
// handlers reach: the tick after the run is never quiet.
int quietTicksAhead(const MascotState& s);

// The state after n quiet ticks, 0 <= n <= quietTicksAhead(s); the same as
// running Timer1_Timer n times, without the window.
void skipQuietTicks(MascotState& s, int n);

// How many of the coming ticks show nothing new on a window that shows
// `shown`: the quiet ones, or else the blink's second closed tick while the
// closed eyes still show, which only shows them again and counts up. Should
// anything else be shown in between, the window asks again.
int unseenTicksAhead(const MascotState& s, Frame shown);

// The state after n such ticks, 0 <= n <= unseenTicksAhead(s, shown); the
// same as running Timer1_Timer n times on a window that shows `shown`.
void skipUnseenTicks(MascotState& s, Frame shown, int n);

} // namespace fumori
