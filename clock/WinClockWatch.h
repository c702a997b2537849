// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock/ClockWatch.h"

#include <QAbstractNativeEventFilter>
#include <QTimer>

namespace fumori {

// Windows tells every top-level window with WM_TIMECHANGE that the clock
// was set or the time zone changed, and with WM_POWERBROADCAST that the
// machine woke from sleep, through which a timer on the tick count would
// have slept too. The turn of the minute comes from a precise timer. The
// filter sees the messages of all her windows; it lets each go on.
class WinClockWatch final : public ClockWatch, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit WinClockWatch(QObject* parent);
    ~WinClockWatch() override;

    bool tellsOfChanges() const override { return true; }
    void expectChangeAt(qint64 wallMs) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void tellSoon();

    QTimer m_turn;
    bool m_told = false;
};

} // namespace fumori
