// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "TickSchedule.h"

#include "QuietTicks.h"

#include <algorithm>

namespace fumori {

Millis TickSchedule::nextWake(const MascotState& s) const
{
    // Ticks that show nothing are slept through, so the frame's wake is that of the first tick
    // after them; the clock poll can still come sooner.
    const Millis frameDue = tickDue(m_nextTick + quietTicksAhead(s));
    return std::min(frameDue, m_lastClock + kClockPoll);
}

void TickSchedule::runDueTicks(Millis now, MascotState& s, const std::function<void()>& tick)
{
    // Ticks due: m_nextTick ... lastDue.
    const std::int64_t lastDue = now / kTimer1Period;
    while (m_nextTick <= lastDue) {
        const std::int64_t due = lastDue - m_nextTick + 1;
        const int quiet = static_cast<int>(std::min<std::int64_t>(quietTicksAhead(s), due));
        if (quiet > 0) {
            // Exact however many: they show nothing.
            skipQuietTicks(s, quiet);
            m_nextTick += quiet;
            continue;
        }
        // If the most were 10 and lastDue 100, m_nextTick would become 91, leaving exactly 10 due.
        // The ticks before it are dropped without running, and s stays as it was.
        if (due > kMostTicksCaughtUp) {
            m_nextTick = lastDue - kMostTicksCaughtUp + 1;
            continue;
        }
        tick();
        ++m_nextTick;
    }
}

} // namespace fumori
