// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "FormTimers.h"

#include <algorithm>
#include <chrono>

namespace fumori {

FormTimers::FormTimers(MascotState& state, std::function<void()> timer1, std::function<void()> timer2,
                       QObject* parent)
    : QObject(parent),
      m_state(state),
      m_tick(std::move(timer1)),
      m_readClock(std::move(timer2)),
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
}

void FormTimers::start()
{
    m_schedule = TickSchedule();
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
        m_schedule.runDueTicks(now(), m_state, m_tick);
}

void FormTimers::rearm()
{
    if (!m_active)
        return;
    m_armedWake = m_schedule.nextWake(m_state);
    m_wake.start(std::chrono::milliseconds(std::max<Millis>(0, m_armedWake - now())));
}

void FormTimers::wake()
{
    if (!m_active)
        return;
    const Millis at = now();
    m_schedule.runDueTicks(at, m_state, m_tick);
    // A tick may have ended the program.
    if (!m_active)
        return;
    m_readClock();
    m_schedule.clockRead(at);
    rearm();
}

} // namespace fumori
