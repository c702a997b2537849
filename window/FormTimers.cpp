#include "FormTimers.h"

#include <chrono>

namespace fumori {

namespace {

constexpr std::chrono::milliseconds kTimer1Interval{100}; // one animation tick
constexpr std::chrono::milliseconds kTimer2Interval{500}; // the clock is never more than half a second late

} // namespace

FormTimers::FormTimers(std::function<void()> timer1, std::function<void()> timer2, QObject* parent)
    : QObject(parent)
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(kTimer1Interval);
    connect(&m_timer1, &QTimer::timeout, this, std::move(timer1));
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(kTimer2Interval);
    connect(&m_timer2, &QTimer::timeout, this, std::move(timer2));
}

void FormTimers::start()
{
    m_timer1.start();
    m_timer2.start();
}

void FormTimers::stop()
{
    m_timer1.stop();
    m_timer2.stop();
}

bool FormTimers::isActive() const
{
    return m_timer1.isActive() || m_timer2.isActive();
}

} // namespace fumori
