// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/TimerfdClockWatch.h"

#include "clock/LocalTime.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>

namespace fumori {

namespace {

constexpr qint64 kFarAhead = 4'102'444'800'000;

bool armTimer(int fd, qint64 wallMs)
{
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(wallMs / 1000);
    due.it_value.tv_nsec = static_cast<long>(wallMs % 1000 * 1'000'000);
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) == 0;
}

} // namespace

TimerfdClockWatch* TimerfdClockWatch::open(QObject* parent, const QString& zoneDirectory)
{
    const int fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // A kernel that cannot cancel on a setting would leave the texts
    // unread for good: such a system polls instead. Armed far ahead (2100)
    // until the window gives a time.
    if (!armTimer(fd, kFarAhead)) {
        close(fd);
        return nullptr;
    }
    return new TimerfdClockWatch(fd, zoneDirectory, parent);
}

TimerfdClockWatch::TimerfdClockWatch(int fd, const QString& zoneDirectory, QObject* parent)
    : ClockWatch(parent),
      m_fd(fd),
      m_notifier(fd, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &TimerfdClockWatch::readable);
    m_zone.addPath(zoneDirectory);
    connect(&m_zone, &QFileSystemWatcher::directoryChanged, this, &ClockWatch::changed);
}

TimerfdClockWatch::~TimerfdClockWatch()
{
    m_notifier.setEnabled(false);
    close(m_fd);
}

void TimerfdClockWatch::expectChangeAt(qint64 wallMs)
{
    // Never zero, which would disarm the timer and with it the notice of a
    // clock setting.
    armTimer(m_fd, std::max<qint64>(wallMs, 1));
    // Arming forgets a setting made since the texts were read. Set forward
    // past the minute's turn, the armed time has passed and the timer fires
    // at once; set back out of the minute they show, the turn now lies more
    // than a minute ahead, and waiting for it would leave the old minute up
    // for as long as the clock went back.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowMs = static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    if (wallMs - nowMs > kMinuteMs)
        QMetaObject::invokeMethod(this, &ClockWatch::changed, Qt::QueuedConnection);
}

void TimerfdClockWatch::readable()
{
    // 8 bytes when the time came, ECANCELED when the clock was set; either
    // way the texts are due. EAGAIN: someone read it first, nothing is due.
    std::uint64_t expirations = 0;
    if (read(m_fd, &expirations, sizeof expirations) < 0 && errno == EAGAIN)
        return;
    emit changed();
}

} // namespace fumori
