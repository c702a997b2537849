// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace fumori {

// The window FormTimers drives: the handlers of its two timers.
class TimedWindow {
public:
    // One tick of Timer1 on the state the timers were given.
    virtual void Timer1_Timer() = 0;
    // Timer2: reads the clock into the texts and gives the wall time
    // (milliseconds since 1970 UTC) at which they next change.
    virtual qint64 Timer2_Timer() = 0;

protected:
    ~TimedWindow() = default;
};

} // namespace fumori
