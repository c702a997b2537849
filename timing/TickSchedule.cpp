// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "timing/TickSchedule.h"

#include "timing/QuietTicks.h"

#include <algorithm>

namespace fumori {

Millis TickSchedule::nextWake(const MascotState& s, Frame shown) const
{
    const Millis frameDue = due(m_nextTick + unseenTicksAhead(s, shown));
    return wakeReadsClock() ? std::min(frameDue, m_lastClock + kClockPoll) : frameDue;
}

Frame TickSchedule::runDueTicks(Millis now, MascotState& s, Frame shown, const Tick& tick)
{
    while (due(m_nextTick) <= now) {
        // Ticks due: m_nextTick ... lastDue.
        const std::int64_t lastDue = (now - m_dropped) / kTimer1Period;
        const int unseen =
            static_cast<int>(std::min<std::int64_t>(unseenTicksAhead(s, shown), lastDue - m_nextTick + 1));
        if (unseen > 0) {
            // Exact however many: they show nothing new.
            skipUnseenTicks(s, shown, unseen);
            m_nextTick += unseen;
            continue;
        }
        const Millis ranLate = now - due(m_nextTick);
        shown = tick();
        ++m_nextTick;
        // A period or more late: the intervals missed are dropped.
        if (due(m_nextTick) <= now)
            m_dropped += ranLate;
    }
    return shown;
}

} // namespace fumori
