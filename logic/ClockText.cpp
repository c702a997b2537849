// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/ClockText.h"

#include <array>
#include <cassert>
#include <cstdio>

namespace fumori {

namespace {

// Lengths of the formatted time before and from 10 o'clock, and how much of
// each is hours and minutes.
constexpr std::size_t kShortTime = 7;
constexpr std::size_t kLongTime = 8;
constexpr std::size_t kShortClock = 4;
constexpr std::size_t kLongClock = 5;

constexpr std::array<std::string_view, 7> kWeekdays{"日", "月", "火", "水", "木", "金", "土"};

} // namespace

std::string formatTimeOfDay(TimeOfDay t)
{
    // Room for three whole ints of any value, so that nothing is cut off.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

std::string clockText(std::string_view formattedTime)
{
    // The time text is ASCII, so bytes are characters here.
    switch (formattedTime.size()) {
    case kShortTime:
        return std::string(formattedTime.substr(0, kShortClock));
    case kLongTime:
        return std::string(formattedTime.substr(0, kLongClock));
    default:
        return {};
    }
}

std::string_view weekdayCharacter(int weekdaySundayFirst)
{
    assert(weekdaySundayFirst >= 1 && weekdaySundayFirst <= 7);
    return kWeekdays.at(static_cast<std::size_t>(weekdaySundayFirst - 1));
}

std::string dateText(CivilDate d)
{
    std::string text = std::to_string(d.month);
    text += "月";
    text += std::to_string(d.day);
    text += "日（";
    text += weekdayCharacter(weekdaySundayFirst(d));
    text += "）";
    return text;
}

void Timer2_Timer(WindowServices& w)
{
    const ClockReading now = w.now();
    w.setCaption(Label::Label2, clockText(formatTimeOfDay(now.time)));
    w.setCaption(Label::Label1, dateText(now.date));
}

} // namespace fumori
