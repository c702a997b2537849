// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/CivilDate.h"
#include "logic/Millis.h"
#include "logic/WindowServices.h"

#include <string>

namespace fumori {

// "9:05:07", "12:34:56": hour without a leading zero, as the Japanese time
// format writes it. Always 7 or 8 characters for a valid time.
std::string formatTimeOfDay(TimeOfDay t);

// The time text shown: the formatted time with its seconds cut off ("9:05",
// "12:34"); any text of another length gives the empty text.
std::string clockText(std::string_view formattedTime);

// "8月13日（金）": month, day and the weekday character.
std::string dateText(CivilDate d);

// "日" for 1 (Sunday) ... "土" for 7 (Saturday).
std::string_view weekdayCharacter(int weekdaySundayFirst);

// Where nothing tells the window that its clock texts change (the minute
// turned, the clock was set), Timer2 runs at least every kClockPoll: the
// longest a clock setting may stay unseen.
inline constexpr Millis kClockPoll = 500;

// The rule of Timer2's tick: rewrites the time, then the date. The window's
// handler of the same name (TimedWindow::Timer2_Timer) runs it.
void Timer2_Timer(WindowServices& w);

} // namespace fumori
