// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace fumori {

// The window FormTimers drives: the handlers of its two timers, each of
// which runs the logic's rule of the same name, fumori::Timer1_Timer
// (logic/Sequencer.h) on the state the timers were given and
// fumori::Timer2_Timer (logic/ClockText.h), with the window's services.
class TimedWindow {
public:
    virtual void Timer1_Timer() = 0;
    virtual void Timer2_Timer() = 0;

protected:
    ~TimedWindow() = default;
};

} // namespace fumori
