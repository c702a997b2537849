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
    // One tick of Timer2: the clock read into the texts.
    virtual void Timer2_Timer() = 0;

protected:
    ~TimedWindow() = default;
};

} // namespace fumori
