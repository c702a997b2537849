// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/ClockWatch.h"

#ifdef __linux__
#include "clock/TimerfdClockWatch.h"
#endif
#ifdef Q_OS_WIN
#include "clock/WinClockWatch.h"
#endif

namespace fumori {

ClockWatch* makeClockWatch(QObject* parent)
{
#ifdef __linux__
    // Null when the kernel refuses the timer or its cancel-on-set arming; Linux then falls through
    // to the polled watch, whose false tellsOfChanges() keeps the window asking.
    if (ClockWatch* watch = TimerfdClockWatch::open(parent))
        return watch;
#endif
#ifdef Q_OS_WIN
    return new WinClockWatch(parent);
#else
    return new PolledClockWatch(parent);
#endif
}

} // namespace fumori
