// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

namespace fumori {

// A minute in milliseconds. The offset from UTC changes only on a minute's
// turn, so no local minute's turn lies further ahead of a reading.
inline constexpr qint64 kMinuteMs = 60'000;

// Wall-clock readings turned into the local date and time of day.
//
// Converting to local time is the dearest part of a clock tick: the C
// library checks the zone file on every conversion. Nothing the clock shows
// can change within a local minute, though: the offset from UTC changes on
// a minute's turn (summer time begins and ends on the hour), and a day ends
// on one. So one conversion serves every reading up to the next turn of the
// minute, and a reading before the converted one (the clock set back) or at
// or after that turn (the minute passed, or the clock set forward across it)
// converts afresh, as does the one after forget(), which the window calls
// when it learns that the zone may have changed.
class LocalTime {
public:
    struct Reading {
        QDate date;
        int msOfDay; // milliseconds since local midnight
    };

    Reading at(qint64 msSinceEpoch);

    // The end of the local minute of the last reading, UTC milliseconds.
    qint64 minuteEnds() const { return m_until; }
    // The next reading converts afresh, as after a change of zone.
    void forget() { m_from = m_until = 0; }

private:
    // Readings in [m_from, m_until), UTC milliseconds, reuse the conversion
    // made at m_from. Empty at first.
    qint64 m_from = 0;
    qint64 m_until = 0;
    Reading m_converted{QDate(), 0};
};

} // namespace fumori
