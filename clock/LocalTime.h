// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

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

} // namespace fumori
