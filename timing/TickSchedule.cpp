// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "TickSchedule.h"

#include "QuietTicks.h"

#include <algorithm>

namespace fumori {

int TickSchedule::ticksToSkip(const MascotState& s) const
{
    return m_shown ? unseenTicksAhead(s, m_shown()) : quietTicksAhead(s);
}

void TickSchedule::skip(MascotState& s, int n) const
{
    if (m_shown)
        skipUnseenTicks(s, m_shown(), n);
    else
        skipQuietTicks(s, n);
}

Millis TickSchedule::nextWake(const MascotState& s) const
{
    const Millis frameDue = due(m_nextTick + ticksToSkip(s));
    return wakeReadsClock() ? std::min(frameDue, m_lastClock + kClockPoll) : frameDue;
}

void TickSchedule::runDueTicks(Millis now, MascotState& s, const std::function<void()>& tick)
{
    while (due(m_nextTick) <= now) {
        // Ticks due: m_nextTick ... lastDue.
        const std::int64_t lastDue = (now - m_dropped) / kTimer1Period;
        const int quiet = static_cast<int>(std::min<std::int64_t>(ticksToSkip(s), lastDue - m_nextTick + 1));
        if (quiet > 0) {
            // Exact however many: they show nothing new.
            skip(s, quiet);
            m_nextTick += quiet;
            continue;
        }
        const Millis ranLate = now - due(m_nextTick);
        tick();
        ++m_nextTick;
        // A period or more late: the intervals missed are dropped.
        if (due(m_nextTick) <= now)
            m_dropped += ranLate;
    }
}

} // namespace fumori
