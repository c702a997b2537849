// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "clock/WinClockWatch.h"

#include "clock/LocalTime.h"

#include <QCoreApplication>
#include <QDateTime>

#include <windows.h>

#include <algorithm>

namespace fumori {

WinClockWatch::WinClockWatch(QObject* parent) : ClockWatch(parent)
{
    // A coarse timer may be late by a twentieth of its interval, three
    // seconds on a minute.
    m_turn.setTimerType(Qt::PreciseTimer);
    m_turn.setSingleShot(true);
    connect(&m_turn, &QTimer::timeout, this, &ClockWatch::changed);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WinClockWatch::~WinClockWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

void WinClockWatch::expectChangeAt(qint64 wallMs)
{
    const qint64 ahead = wallMs - QDateTime::currentMSecsSinceEpoch();
    // The clock set back out of the minute the texts show between their
    // reading and now: waiting for the turn would leave the old minute up
    // for as long as the clock went back.
    if (ahead > kMinuteMs) {
        m_turn.stop();
        tellSoon();
        return;
    }
    m_turn.start(static_cast<int>(std::max<qint64>(ahead, 0)));
}

bool WinClockWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "windows_generic_MSG")
        return false;
    const MSG* msg = static_cast<const MSG*>(message);
    const bool resumed = msg->message == WM_POWERBROADCAST
        && (msg->wParam == PBT_APMRESUMEAUTOMATIC || msg->wParam == PBT_APMRESUMESUSPEND);
    if (msg->message == WM_TIMECHANGE || resumed)
        tellSoon();
    return false;
}

void WinClockWatch::tellSoon()
{
    // Told outside the window procedure, and once for a message broadcast
    // to each of her windows, the dialog's too.
    if (m_told)
        return;
    m_told = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_told = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

} // namespace fumori
