// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "timing/TickSchedule.h"

#include <algorithm>

namespace fumori {

Millis TickSchedule::nextWake(const MascotState& s) const
{
    const Millis frameDue = due(m_nextTick + ticksUntilChange(s) - 1);
    if (!wakeReadsClock())
        return frameDue;
    // The texts are first filled on tick 1's wake, though it shows the
    // start picture again; polled, they are read every kClockPoll after.
    return std::min(frameDue, m_clockFilled ? m_lastClock + kClockPoll : due(1));
}

void TickSchedule::runDueTicks(Millis now, MascotState& s, const Tick& tick)
{
    while (due(m_nextTick) <= now) {
        // Ticks due: m_nextTick ... lastDue.
        const std::int64_t lastDue = (now - m_dropped) / kTimer1Period;
        const int unchanged =
            static_cast<int>(std::min<std::int64_t>(ticksUntilChange(s) - 1, lastDue - m_nextTick + 1));
        if (unchanged > 0) {
            // Exact however many: they change nothing.
            skipUnchangedTicks(s, unchanged);
            m_nextTick += unchanged;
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
