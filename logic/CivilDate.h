// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

namespace fumori {

// A local calendar date, proleptic Gregorian.
struct CivilDate {
    int year;
    int month; // 1 ... 12
    int day;   // 1 ... 31

    friend constexpr bool operator==(CivilDate, CivilDate) = default;
};

// A local time of day.
struct TimeOfDay {
    int hour;   // 0 ... 23
    int minute; // 0 ... 59
    int second; // 0 ... 59
};

// Days from 1970-01-01 to d (negative before it). Pure arithmetic on the
// calendar, so day counts never depend on the hour or on daylight saving.
constexpr int daysFromCivil(CivilDate d)
{
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;                                         // [0, 399]
    const int mp = (d.month + 9) % 12;                                     // March is 0
    const int doy = (153 * mp + 2) / 5 + d.day - 1;                        // [0, 365]
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                 // [0, 146096]
    return era * 146097 + doe - 719468;
}

// Dates are stored as day serials counted from 30 December 1899 (day 0).
inline constexpr int kSerialEpochFromUnix = daysFromCivil({1899, 12, 30});

constexpr int daySerial(CivilDate d) { return daysFromCivil(d) - kSerialEpochFromUnix; }

// 1 (Sunday) ... 7 (Saturday).
constexpr int weekdaySundayFirst(CivilDate d)
{
    // 1970-01-01 was a Thursday (5).
    const int days = daysFromCivil(d);
    const int fromThursday = ((days % 7) + 7) % 7;
    return (fromThursday + 4) % 7 + 1;
}

} // namespace fumori
