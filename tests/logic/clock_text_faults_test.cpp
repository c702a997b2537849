// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The system clock is not to be trusted: users set it back, a dead CMOS
// battery starts it in another century, a time server corrects it by hours.
// Whatever it reads, the next clock tick shows that reading, and the next
// countdown counts from that day.

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fumori {
namespace {

struct Reading {
    CivilDate date;
    TimeOfDay time;
    const char* dateText;
    const char* timeText;
};

// One run of the clock: each reading follows the one before, so every row is
// a jump from the previous one, backwards as often as forwards.
const std::vector<Reading> kJumps{
    {{2000, 1, 1}, {0, 0, 5}, "1月1日（土）", "0:00"},
    {{1999, 12, 31}, {23, 59, 59}, "12月31日（金）", "23:59"}, // a day and a minute back
    {{1999, 8, 13}, {10, 0, 0}, "8月13日（金）", "10:00"},     // months back
    {{1999, 8, 13}, {9, 59, 59}, "8月13日（金）", "9:59"},     // a second back, a digit less
    {{2038, 1, 19}, {3, 14, 8}, "1月19日（火）", "3:14"},      // past 32-bit seconds
    {{1900, 1, 1}, {12, 0, 0}, "1月1日（月）", "12:00"},       // a dead battery
    {{1900, 2, 28}, {23, 0, 0}, "2月28日（水）", "23:00"},
    {{1900, 3, 1}, {0, 0, 0}, "3月1日（木）", "0:00"}, // 1900 has no 29 February
    {{2100, 2, 28}, {0, 0, 0}, "2月28日（日）", "0:00"},
    {{2100, 3, 1}, {0, 0, 0}, "3月1日（月）", "0:00"},      // nor has 2100
    {{2000, 2, 29}, {20, 30, 0}, "2月29日（火）", "20:30"}, // 2000 has
    {{2100, 12, 31}, {23, 59, 59}, "12月31日（金）", "23:59"},
    {{1969, 12, 31}, {23, 59, 59}, "12月31日（水）", "23:59"}, // before the Unix epoch
    {{1970, 1, 1}, {0, 0, 0}, "1月1日（木）", "0:00"},
};

TEST(ClockFaults, NextClockTickShowsWhateverTheClockNowReads)
{
    RecordingServices w;
    for (const Reading& r : kJumps) {
        w.reading.date = r.date;
        w.reading.time = r.time;
        w.clear();
        Timer2_Timer(w);
        EXPECT_EQ(w.lastCaption(Label::Label1), r.dateText)
            << r.date.year << "-" << r.date.month << "-" << r.date.day;
        EXPECT_EQ(w.lastCaption(Label::Label2), r.timeText)
            << r.date.year << "-" << r.date.month << "-" << r.date.day;
    }
}

struct CountdownCase {
    CivilDate today;
    const char* comiket; // days to 13 August 1999
    const char* jafcon;  // days to 20 July 1999
};

// Each countdown after a jump counts from the new day, not from the one the
// program started on or the one of the previous countdown.
const std::vector<CountdownCase> kCountdowns{
    {{1999, 8, 12}, "1", "-23"},          {{1998, 8, 13}, "365", "341"}, // a year back
    {{1999, 8, 13}, "0", "-24"},                                         // forward to the day itself
    {{2026, 12, 22}, "-9993", "-10017"},  {{1900, 1, 1}, "36383", "36359"},
    {{2100, 12, 31}, "-37030", "-37054"}, {{1970, 1, 1}, "10816", "10792"},
};

TEST(ClockFaults, CountdownsFollowTheClockThroughJumps)
{
    RecordingServices w;
    MascotState s;
    for (const CountdownCase& c : kCountdowns) {
        w.reading.date = c.today;
        gcomi_Click(s, w);
        EXPECT_EQ(w.lastCaption(Label::Label3),
                  std::string("「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、") + c.comiket + "日です☆」")
            << c.today.year;
        gJAF_Click(s, w);
        EXPECT_EQ(w.lastCaption(Label::Label3),
                  std::string("「ＪＡＦＣＯＮ99まで後、") + c.jafcon + "日です☆」")
            << c.today.year;
    }
}

// A sentence once written is not rewritten by a later jump: only the next
// command reads the clock again.
TEST(ClockFaults, SentenceOnShowStaysUntilTheNextCommand)
{
    RecordingServices w;
    MascotState s;
    w.reading.date = {1999, 8, 12};
    w.reading.time = {23, 59, 59};
    gcomi_Click(s, w);
    w.reading.date = {1999, 8, 13};
    w.reading.time = {0, 0, 0};
    w.clear();
    Timer2_Timer(w);
    for (const auto& call : w.calls) {
        if (const auto* c = std::get_if<RecordingServices::Captioned>(&call.what)) {
            EXPECT_NE(c->label, Label::Label3);
        }
    }
    gcomi_Click(s, w);
    EXPECT_EQ(w.lastCaption(Label::Label3), "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、0日です☆」");
}

} // namespace
} // namespace fumori
