// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/ClockWatch.h"

#ifdef __linux__
#include "clock/TimerfdClockWatch.h"
#endif

namespace fumori {

ClockWatch* makeClockWatch(QObject* parent)
{
#ifdef __linux__
    if (ClockWatch* watch = TimerfdClockWatch::open(parent))
        return watch;
#endif
    return new PolledClockWatch(parent);
}

} // namespace fumori
