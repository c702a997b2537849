// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QDateTime>

#include <functional>

namespace fumori {

// A minute in milliseconds. The offset from UTC changes only on a minute's
// turn, so no local minute's turn lies further ahead of a reading.
inline constexpr qint64 kMinuteMs = 60'000;

// A wall-clock reading as the local date and time of day, converted afresh
// each time, so that a reading after a change of zone shows the new zone.
struct LocalTime {
    QDate date;
    int msOfDay; // milliseconds since local midnight
    // When the local minute of the reading ends, UTC milliseconds: nothing
    // the clock shows changes before then (summer time begins and ends on a
    // minute's turn, and so does a day), unless the clock is set or the zone
    // changes.
    qint64 minuteEnds;

    static LocalTime at(qint64 msSinceEpoch);
};

// Her one way to the local time: every reading of the clock texts and of a
// countdown's day comes through here, and it remembers when the minute of
// the last reading ends, which is when the texts read from it may change.
class LocalClock {
public:
    // A reading of the wall clock now.
    LocalTime read()
    {
        const LocalTime reading = LocalTime::at(m_wallClock());
        m_minuteEnds = reading.minuteEnds;
        return reading;
    }

    // When (UTC milliseconds) the local minute of the last reading ends; 0
    // before the first.
    qint64 minuteEnds() const { return m_minuteEnds; }

    // Where the readings come from, in milliseconds since 1970 UTC; a test
    // may set a clock of its own, which may jump anywhere.
    using WallClock = std::function<qint64()>;
    void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }

private:
    WallClock m_wallClock = &QDateTime::currentMSecsSinceEpoch;
    qint64 m_minuteEnds = 0;
};

} // namespace fumori
