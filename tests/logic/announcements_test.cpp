// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Announcements.h"
#include "logic/Random.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace fumori {
namespace {

// Checks the day arithmetic behind the event countdowns, the commands that put an announcement on
// show, and the random draws that choose an answer. The handlers run against a recording window
// with a fixed date or queued draws, and the tests then look at both the mascot's state and the
// calls the window received. The last test takes the raw-bits conversion and pick() to their upper
// limits, since an index one too high would fall outside the choices.
TEST(EventTable, EachEventFallsOnItsDate)
{
    struct Case {
        const Event& event;
        CivilDate date;
    };
    const Case cases[] = {
        {kComiket, {1999, 8, 13}},
        {kJafcon, {1999, 7, 20}},
        {kWonderFestival, {1999, 8, 8}},
        {kCharaShow, {1999, 7, 24}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daysUntil(c.event, c.date), 0) << c.event.prefix;
    // Serial 0 is 30 December 1899, which pins the origin as well as the differences between
    // dates.
    EXPECT_EQ(daySerial({1899, 12, 30}), 0);
}

TEST(Countdown, SentenceForEachHandler)
{
    struct Case {
        void (*handler)(MascotState&, WindowServices&);
        const char* text;
    };
    // Counted from 1 August 1999: 13 August is 12 days ahead, while 20 July is 12 days back and
    // keeps its minus sign in the sentence.
    const Case cases[] = {
        {gcomi_Click, "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、12日です☆」"},
        {gJAF_Click, "「ＪＡＦＣＯＮ99まで後、-12日です☆」"},
        {gWF_Click, "「ﾜﾝﾀﾞｰﾌｪｽﾃｨﾊﾞﾙ夏まで後、7日です☆」"},
        {gCHR_Click, "「東京ｷｬﾗｸﾀｰｼｮｰまで後、-8日です☆」"},
    };
    for (const auto& c : cases) {
        MascotState s;
        // Each field starts with a value the handler must replace, so a reset that is left out
        // shows up as a failure.
        s.mode = Mode::answer;
        s.count = 999;
        s.mouth = 2;
        s.textx = -1000;
        RecordingServices w;
        w.reading.date = {1999, 8, 1};
        c.handler(s, w);
        EXPECT_EQ(s.mode, Mode::countdown);
        EXPECT_EQ(s.count, 0);
        EXPECT_EQ(s.mouth, 0);
        EXPECT_EQ(s.textx, 2760);
        EXPECT_EQ(w.moves(), std::vector<Twips>{2760});
        EXPECT_EQ(w.lastCaption(Label::Label3), c.text);
    }
}

TEST(Countdown, WholeCalendarDays)
{
    struct Case {
        CivilDate today;
        int days;
    };
    // 13 August is day 225 of 1999, so 1 January is 224 days before it and the last day of 1998 is
    // 225.
    const Case cases[] = {
        {{1999, 8, 1}, 12},  {{1999, 8, 12}, 1},    {{1999, 8, 13}, 0},      {{1999, 8, 15}, -2},
        {{1999, 1, 1}, 224}, {{1998, 12, 31}, 225}, {{2026, 12, 22}, -9993},
    };
    for (const auto& c : cases)
        EXPECT_EQ(daysUntil(kComiket, c.today), c.days)
            << c.today.year << "-" << c.today.month << "-" << c.today.day;
    EXPECT_EQ(countdownText(kComiket, {2026, 12, 22}), "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、-9993日です☆」");
}

TEST(Answer, EveryExcuseAndEveryDelayIsReachable)
{
    std::set<std::string> texts;
    std::set<float> delays;
    // Draws spread over the whole of [0, 1), the largest float below 1 last.
    std::vector<float> draws;
    for (int i = 0; i < 100; ++i)
        draws.push_back(static_cast<float>(i) / 100.0f);
    draws.push_back(std::nextafter(1.0f, 0.0f));
    for (float r : draws) {
        MascotState s;
        RecordingServices w;
        // gscan_Click draws twice, first for the answer and then for the delay; both get the same
        // value here.
        w.draws = {r, r};
        gscan_Click(s, w);
        EXPECT_EQ(s.mode, Mode::answer);
        EXPECT_EQ(s.textx, 2760);
        texts.insert(w.lastCaption(Label::Label3));
        delays.insert(s.delay);
        EXPECT_GE(s.delay, 0.0f);
        EXPECT_LE(s.delay, 90.0f);
    }
    // Comparing whole sets fails on an answer never drawn as well as on a text outside the table.
    EXPECT_EQ(texts, (std::set<std::string>(kAnswers.begin(), kAnswers.end())));
    EXPECT_EQ(delays, (std::set<float>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST(RandomDraw, StaysBelowOne)
{
    EXPECT_EQ(unitFloatFromBits(0), 0.0f);
    EXPECT_LT(unitFloatFromBits(0xFFFFFFFFu), 1.0f);
    // Rounding all 32 one bits to a float and dividing by 2^32 would give exactly 1.0, and
    // pick(10, 1.0f) would then be 10, one past the last index.
    EXPECT_EQ(unitFloatFromBits(0xFFFFFFFFu), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(pick(10, unitFloatFromBits(0xFFFFFFFFu)), 9);
    EXPECT_EQ(pick(4, unitFloatFromBits(0xFFFFFFFFu)), 3);
    EXPECT_EQ(pick(2, unitFloatFromBits(0x80000000u)), 1);
}

} // namespace
} // namespace fumori
