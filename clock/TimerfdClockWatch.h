// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock/ClockWatch.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>

namespace fumori {

// Linux tells of a clock setting through a timer: a timerfd on the real-time
// clock armed for an absolute time with TFD_TIMER_CANCEL_ON_SET becomes
// readable at that time, and also the moment anyone sets the clock. A zone
// change replaces /etc/localtime, which a watch on its directory sees; inotify
// costs no wakes while nothing happens.
class TimerfdClockWatch final : public ClockWatch {
    Q_OBJECT

public:
    // nullptr where the system has no such timer. zoneDirectory holds the
    // zone file; tests give one of their own.
    static TimerfdClockWatch* open(QObject* parent, const QString& zoneDirectory = QStringLiteral("/etc"));
    ~TimerfdClockWatch() override;

    bool tellsOfChanges() const override { return true; }
    void expectChangeAt(qint64 wallMs) override;

private:
    TimerfdClockWatch(int fd, const QString& zoneDirectory, QObject* parent);
    void readable();

    int m_fd;
    QSocketNotifier m_notifier;
    QFileSystemWatcher m_zone;
};

} // namespace fumori
