// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/FormTimers.h"

#include <algorithm>
#include <chrono>

namespace fumori {

FormTimers::FormTimers(MascotState& state, TimedWindow& window, QObject* parent)
    : QObject(parent),
      m_state(state),
      m_window(window),
      m_clock([this] { return m_monotonic.elapsed(); })
{
    setObjectName(QStringLiteral("FormTimers"));
    m_monotonic.start();
    m_wake.setObjectName(QStringLiteral("Wake"));
    m_wake.setSingleShot(true);
    // A coarse timer may fire 5 % early or late: seconds off Timer1's grid
    // for a long sleep.
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &FormTimers::wake);
    setClockWatch(makeClockWatch(this));
}

void FormTimers::setClockWatch(ClockWatch* watch)
{
    delete m_watch;
    m_watch = watch;
    m_watch->setParent(this);
    connect(m_watch, &ClockWatch::changed, this, &FormTimers::clockChanged);
}

void FormTimers::start()
{
    m_schedule = TickSchedule();
    if (m_watch->tellsOfChanges())
        m_schedule.clockIsTold();
    m_start = m_clock();
    m_active = true;
    rearm();
}

void FormTimers::stop()
{
    m_active = false;
    m_wake.stop();
}

void FormTimers::catchUp()
{
    if (m_active)
        m_schedule.runDueTicks(elapsed(), m_state, [this] { m_window.Timer1_Timer(); });
}

void FormTimers::rearm()
{
    if (m_active)
        arm();
}

void FormTimers::arm()
{
    m_armedWake = m_schedule.nextWake(m_state);
    m_wake.start(std::chrono::milliseconds(std::max<Millis>(0, m_armedWake - elapsed())));
}

void FormTimers::wake()
{
    if (!m_active)
        return;
    const Millis at = elapsed();
    m_schedule.runDueTicks(at, m_state, [this] { m_window.Timer1_Timer(); });
    // A tick may have ended the program.
    if (!m_active)
        return;
    // The clock texts show no frame.
    if (m_schedule.wakeReadsClock())
        readClock(at);
    arm();
}

void FormTimers::readClock(Millis at)
{
    m_window.Timer2_Timer();
    // At the wake's time, not after its ticks: polled, the next reading
    // then shares a tick's wake.
    m_schedule.clockRead(at);
    m_watch->expectChangeAt(m_localClock.minuteEnds());
}

void FormTimers::clockChanged()
{
    // Before the texts are first filled the schedule wakes for them anyway.
    if (!m_active || m_schedule.wakeReadsClock())
        return;
    readClock(elapsed());
}

} // namespace fumori
