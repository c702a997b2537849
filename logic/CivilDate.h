// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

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

// The date and the time of day of one reading of the clock, so the two can
// never straddle midnight.
struct ClockReading {
    CivilDate date;
    TimeOfDay time;
};

// The day d names on the calendar's own count of days. Pure arithmetic, so
// day counts never depend on the hour or on daylight saving.
constexpr std::chrono::sys_days calendarDay(CivilDate d)
{
    return std::chrono::year_month_day{std::chrono::year{d.year},
                                       std::chrono::month{static_cast<unsigned>(d.month)},
                                       std::chrono::day{static_cast<unsigned>(d.day)}};
}

// Dates are stored as day serials counted from 30 December 1899 (day 0).
inline constexpr std::chrono::sys_days kSerialEpoch = calendarDay({1899, 12, 30});

constexpr int daySerial(CivilDate d) { return static_cast<int>((calendarDay(d) - kSerialEpoch).count()); }

// 1 (Sunday) ... 7 (Saturday).
constexpr int weekdaySundayFirst(CivilDate d)
{
    return static_cast<int>(std::chrono::weekday{calendarDay(d)}.c_encoding()) + 1;
}

static_assert(daySerial({1999, 8, 13}) == 36385 && daySerial({1970, 1, 1}) == 25569);
static_assert(weekdaySundayFirst({1999, 8, 13}) == 6 && weekdaySundayFirst({2000, 1, 1}) == 7);

} // namespace fumori
