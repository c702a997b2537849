// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock/ClockWatch.h"
#include "clock/LocalTime.h"
#include "clock/TimedWindow.h"
#include "logic/MascotState.h"
#include "timing/TickSchedule.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace fumori {

// What the mascot window's Timer1 and Timer2 did, with one single-shot timer
// and a ClockWatch: it wakes only for a tick that changes what she shows, and
// counts up the ticks in between at once; the clock texts are read when the
// watch says they change, once a minute or at once when the clock is set.
// With a watch that tells nothing, every wake reads the clock and it wakes
// at least every kClockPoll for it. As she runs, with the system's watch, an
// idle mascot wakes 4 times in each 3.4 s blink cycle, plus once a minute.
//
// Ticks keep arriving while a menu or a modal dialog runs its own loop, so
// the mascot stays alive behind them.
class FormTimers : public QObject {
    Q_OBJECT

public:
    // window's Timer1_Timer runs on state; both must outlive the timers.
    FormTimers(MascotState& state, TimedWindow& window, QObject* parent);

    // Milliseconds on a monotonic clock; a test may set its own before start().
    using Clock = std::function<Millis()>;
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The system's best watch unless a test sets one (before start()); the
    // timers take it over.
    void setClockWatch(ClockWatch* watch);
    ClockWatch& clockWatch() const { return *m_watch; }

    // The window's readings of the local time, whose minute's end the
    // watch is told after each reading of the texts.
    LocalClock& localClock() { return m_localClock; }

    // Tick 1 is due a kTimer1Period from here, and its wake fills the clock
    // texts.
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
    // When the clock texts were last read, in ms since start().
    Millis lastClockReading() const { return m_schedule.lastClockReading(); }

private:
    // Milliseconds since start().
    Millis elapsed() const { return m_clock() - m_start; }
    void arm();
    void readClock(Millis at);
    void clockChanged();

    MascotState& m_state;
    TimedWindow& m_window;
    TickSchedule m_schedule;
    QElapsedTimer m_monotonic;
    Clock m_clock;
    Millis m_start = 0;
    Millis m_armedWake = 0;
    bool m_active = false;
    ClockWatch* m_watch = nullptr;
    LocalClock m_localClock;
    // A child, so that it is found by name and dies with the window.
    QTimer m_wake{this};
};

} // namespace fumori
