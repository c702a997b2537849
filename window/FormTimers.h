// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "MascotState.h"
#include "TickSchedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace fumori {

// What the mascot window's Timer1 (100 ms) and Timer2 (500 ms) did, with one
// single-shot timer: it wakes only for a tick that shows something, or to
// read the clock again, and counts up the quiet ticks in between at once.
// Each wake also reads the clock, so the two timers' wakes fall together.
// An idle mascot wakes 10 times in 3.4 s instead of 41.
//
// Ticks keep arriving while a menu or a modal dialog runs its own loop, so
// the mascot stays alive behind them.
class FormTimers : public QObject {
    Q_OBJECT

public:
    // timer1 runs one Timer1 tick on state; timer2 reads the clock into the
    // texts. state must outlive the timers.
    FormTimers(MascotState& state, std::function<void()> timer1, std::function<void()> timer2,
               QObject* parent);

    // Milliseconds on a monotonic clock; a test may set its own before start().
    using Clock = std::function<Millis()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Tick 1 is due 100 ms from here, the first clock reading 500 ms.
    void start();
    void stop();
    bool isActive() const { return m_active; }

    // Around a handler that changes the state outside the ticks (a command,
    // the hotspot): before it, the ticks due so far; after it, the timer
    // armed for the state it left.
    void catchUp();
    void rearm();

    // What the single-shot timer runs: the ticks due, the clock, the next
    // wake armed. Public for tests that move a clock of their own.
    void wake();

    // When the timer is armed to wake, in ms since start(); tests with a
    // clock of their own wake the timers then.
    Millis armedWake() const { return m_armedWake; }

private:
    Millis now() const { return m_clock() - m_start; }

    MascotState& m_state;
    std::function<void()> m_tick;
    std::function<void()> m_readClock;
    TickSchedule m_schedule;
    QElapsedTimer m_monotonic;
    Clock m_clock;
    Millis m_start = 0;
    Millis m_armedWake = 0;
    bool m_active = false;
    // A child, so that it is found by name and dies with the window.
    QTimer m_wake{this};
};

} // namespace fumori
