// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

namespace fumori {

// Tells the window when its clock texts may read differently: at the turn of
// the local minute they show, and the moment the system clock is set or the
// time zone changes. Waiting to be told costs one wake a minute where asking
// costs one every kClockPoll.
class ClockWatch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // False for a watch that learns of nothing: the window then reads the
    // clock every kClockPoll, the most a clock setting may stay unseen.
    virtual bool tellsOfChanges() const = 0;

    // The texts just read change next at wallMs (milliseconds since 1970
    // UTC): the turn of their local minute, so never more than a minute
    // after the reading. Replaces the time given before.
    virtual void expectChangeAt(qint64 wallMs) = 0;

signals:
    // The minute turned, the system clock was set or the zone may have
    // changed: the texts are to be read again.
    void changed();
};

// The portable fallback: nothing tells the program that the clock was set,
// so it keeps asking.
class PolledClockWatch final : public ClockWatch {
public:
    using ClockWatch::ClockWatch;
    bool tellsOfChanges() const override { return false; }
    void expectChangeAt(qint64) override {}
};

// The best watch the system offers, else the polled one.
ClockWatch* makeClockWatch(QObject* parent);

} // namespace fumori
