// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/ClockText.h"
#include "logic/MascotState.h"
#include "logic/Millis.h"
#include "logic/Sequencer.h"

#include <cstdint>
#include <functional>

namespace fumori {

// The schedule's moments are Millis on a monotonic clock, counted from the
// moment the timers start. Timer1's grid is fixed, so late wakes never make
// the animation drift.

// When Timer1's tick n (n = 1, 2, ...) is due, as long as no wake came late.
constexpr Millis tickDue(std::int64_t n) { return n * kTimer1Period; }

// How the window sleeps: instead of Timer1 and Timer2 ticking on their own it
// keeps one single-shot timer and wakes only for a tick that changes what
// she shows (ticksUntilChange), or to read the clock again. The ticks in
// between are counted up on the next wake, all at once. Polled, every wake also reads the clock, so a
// clock reading due close to a tick shares its wake.
//
// A wake that comes a period or more late (the process was stopped, or the
// machine starved) runs the one tick it was for and drops the intervals it
// missed, as a periodic timer does: the grid moves on so that the next tick
// is due a period after the late one. A stall costs time, never a frame: the
// animation and the speech text go on from where they stopped.
class TickSchedule {
public:
    // The next Timer1 tick to run; 1 at the start.
    std::int64_t nextTick() const { return m_nextTick; }
    Millis lastClockReading() const { return m_lastClock; }

    // When tick n is due on the grid as late wakes have moved it.
    Millis due(std::int64_t n) const { return tickDue(n) + m_dropped; }

    // When the window must wake next: the due time of the first coming tick
    // that changes what she shows, or the next clock reading (the first on
    // tick 1's wake), whichever comes first.
    Millis nextWake(const MascotState& s) const;

    // The window is told when the clock texts change (the minute turned, the
    // clock was set), so once they are filled it wakes for frames only.
    void clockIsTold() { m_clockTold = true; }
    // Whether a wake reads the clock: every one while it is polled, else
    // only until the texts are first filled.
    bool wakeReadsClock() const { return !m_clockTold || !m_clockFilled; }

    // Runs Timer1_Timer on the window's state.
    using Tick = std::function<void()>;

    // Runs every tick due by now in order: those that change nothing are
    // counted up in one go, each other one through tick. Call it on every
    // wake, and before a command or a click changes s, so that it finds the
    // count plain ticking would have reached.
    void runDueTicks(Millis now, MascotState& s, const Tick& tick);

    // The clock texts were just read.
    void clockRead(Millis now)
    {
        m_lastClock = now;
        m_clockFilled = true;
    }

private:
    std::int64_t m_nextTick = 1;
    Millis m_lastClock = 0;
    // The time the grid lost to late wakes.
    Millis m_dropped = 0;
    bool m_clockTold = false;
    bool m_clockFilled = false;
};

} // namespace fumori
