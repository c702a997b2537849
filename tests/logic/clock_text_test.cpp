// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/ClockText.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

namespace fumori {
namespace {

// Checks the two captions a clock tick writes, the time in Label2 and the date in Label1. Most
// tests set a reading on a recording window, run Timer2_Timer once and compare the last caption of
// the label concerned. The rule for shortening a time is also tested directly on strings,
// including lengths no tick here produces. A final test fixes the order in which the two captions
// are set.
struct ClockCase {
    TimeOfDay time;
    const char* text;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, CutsTheSecondsOff)
{
    RecordingServices w;
    w.reading.time = GetParam().time;
    Timer2_Timer(w);
    EXPECT_EQ(w.lastCaption(Label::Label2), GetParam().text);
}

// Seconds are dropped, not rounded: 0:00:59 still reads 0:00, and 23:59:59 does not roll over to
// the next day.
INSTANTIATE_TEST_SUITE_P(TimesOfDay, ClockText,
                         ::testing::Values(ClockCase{{0, 0, 0}, "0:00"}, ClockCase{{0, 0, 59}, "0:00"},
                                           ClockCase{{9, 5, 7}, "9:05"}, ClockCase{{9, 59, 59}, "9:59"},
                                           ClockCase{{10, 0, 0}, "10:00"}, ClockCase{{12, 34, 56}, "12:34"},
                                           ClockCase{{23, 59, 59}, "23:59"}),
                         [](const auto& tested) {
                             const TimeOfDay at = tested.param.time;
                             // Test names may not contain a colon, hence the underscores. The
                             // seconds keep names unique where two cases share a text, as 0:00:00
                             // and 0:00:59 do.
                             return "at_" + std::to_string(at.hour) + "_" + std::to_string(at.minute) + "_"
                                 + std::to_string(at.second);
                         });

// The accepted texts have 7 or 8 characters and lose the last three, so 9:05:07 becomes 9:05. A
// time already without seconds, or one with an AM/PM mark or a fraction, has another length and
// gives nothing.
TEST(ClockTextRule, AnyOtherLengthGivesTheEmptyText)
{
    EXPECT_EQ(clockText("9:05:07"), "9:05");
    EXPECT_EQ(clockText("12:34:56"), "12:34");
    for (const char* odd : {"", "9:05", "12:34", "9:05:07 PM", "午後 9:05:07", "12:34:56.0"})
        EXPECT_EQ(clockText(odd), "") << odd;
}

TEST(DateText, MonthDayAndWeekday)
{
    struct Case {
        CivilDate date;
        const char* text;
    };
    // One date for each weekday, Sunday first, and the edges of the year.
    const Case cases[] = {
        {{1999, 8, 8}, "8月8日（日）"},   {{1999, 8, 9}, "8月9日（月）"},
        {{1999, 8, 10}, "8月10日（火）"}, {{1999, 8, 11}, "8月11日（水）"},
        {{1999, 8, 12}, "8月12日（木）"}, {{1999, 8, 13}, "8月13日（金）"},
        {{1999, 8, 14}, "8月14日（土）"}, {{2000, 1, 1}, "1月1日（土）"},
        {{2000, 2, 29}, "2月29日（火）"}, {{2026, 12, 31}, "12月31日（木）"},
        {{1900, 3, 1}, "3月1日（木）"},   {{2100, 12, 31}, "12月31日（金）"},
    };
    for (const auto& c : cases) {
        // A new window for each row means a tick that sets no date caption cannot pass on the text
        // of the row before.
        RecordingServices w;
        w.reading.date = c.date;
        Timer2_Timer(w);
        EXPECT_EQ(w.lastCaption(Label::Label1), c.text);
    }
}

TEST(ClockTick, SetsTheTimeBeforeTheDate)
{
    RecordingServices w;
    Timer2_Timer(w);
    // The size is asserted, not just expected, because the lines below index both calls and must
    // not run with fewer.
    ASSERT_EQ(w.calls.size(), 2u);
    EXPECT_EQ(std::get<RecordingServices::Captioned>(w.calls[0].what).label, Label::Label2);
    EXPECT_EQ(std::get<RecordingServices::Captioned>(w.calls[1].what).label, Label::Label1);
}

} // namespace
} // namespace fumori
