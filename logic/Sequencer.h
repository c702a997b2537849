// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"
#include "logic/MascotState.h"
#include "logic/Millis.h"
#include "logic/WindowServices.h"

namespace fumori {

// The idle blink: counts at which the eyes half-close, close, stay closed and
// half-open; the last also ends the 34-tick cycle.
inline constexpr int kBlinkHalfClose = 30;
inline constexpr int kBlinkClosed = 31;
inline constexpr int kBlinkStillClosed = 32;
inline constexpr int kBlinkHalfOpen = 33;
// The blink's faces: eyes open, half closed and closed.
struct BlinkEyes {
    Frame open, half, closed;
};
inline constexpr BlinkEyes kBlinkEyes{Image4(0), Image4(1), Image4(2)};
// What the eyes show closed, on both of the closed counts.
inline constexpr Frame kEyesClosed = kBlinkEyes.closed;

// count in answer mode while the text is spoken.
inline constexpr int kSpeaking = 999;

// The speech text starts at kSpeechStart, just right of the client area,
// and moves this far left on every speaking tick.
inline constexpr Twips kSpeechStep = 200;

// A sequence's speech ends once the text has moved left past these.
inline constexpr Twips kAnswerSpeechEnd = -4500;
inline constexpr Twips kCountdownSpeechEnd = -5800;

// The countdown's phases by count: opening 0 ... 3, speaking 4, closing 5 ... 8.
inline constexpr int kCountdownSpeakingCount = 4;
inline constexpr int kCountdownLastCount = 8;

// Timer1 runs a tick every kTimer1Period: tick n is due n periods after the
// timers start.
inline constexpr Millis kTimer1Period = 100;

// The window shows f, and the state notes it: every handler that shows a
// frame does it through here.
void show(MascotState& s, WindowServices& w, Frame f);

// The rule of Timer1's tick: shows at most two frames, moves the speech
// text and advances the state. The window's handler of the same name
// (TimedWindow::Timer1_Timer) runs it on the window's state.
void Timer1_Timer(MascotState& s, WindowServices& w);

// How many Timer1 ticks from now until what she shows changes: the tick
// that many ahead is the first to show a frame other than s.shown, move a
// text or draw a number; 1 when the next one does. The ticks before it
// only count up, so a window may sleep through them and apply them at
// once with skipUnchangedTicks. Exact for every state the handlers reach.
int ticksUntilChange(const MascotState& s);

// The state after n ticks that change nothing, 0 <= n < ticksUntilChange(s):
// the same as running Timer1_Timer n times.
void skipUnchangedTicks(MascotState& s, int n);

} // namespace fumori
