// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Announcements.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace fumori {
namespace {

// What one tick did that a user can see.
struct TickView {
    std::vector<Frame> frames;
    std::optional<Twips> moved;

    friend bool operator==(const TickView&, const TickView&) = default;
};

void PrintTo(const TickView& v, std::ostream* os)
{
    *os << "{";
    for (Frame f : v.frames)
        *os << frameName(f) << " ";
    if (v.moved)
        *os << "move " << *v.moved;
    *os << "}";
}

class SequencerTest : public ::testing::Test {
protected:
    MascotState s;
    RecordingServices w;

    void SetUp() override { Form_Load(s, w); }

    TickView tick()
    {
        w.clear();
        Timer1_Timer(s, w);
        TickView v{w.frames(), std::nullopt};
        const auto moves = w.moves();
        EXPECT_LE(moves.size(), 1u);
        if (!moves.empty())
            v.moved = moves.front();
        return v;
    }

    std::vector<TickView> ticks(int n)
    {
        std::vector<TickView> out;
        for (int i = 0; i < n; ++i)
            out.push_back(tick());
        return out;
    }
};

TEST_F(SequencerTest, StartsIdleAndSeedsTheGenerator)
{
    EXPECT_EQ(w.randomizeCount, 1);
    EXPECT_EQ(s.mode, Mode::idle);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(tick(), (TickView{{Image4(0)}, {}}));
}

TEST_F(SequencerTest, IdleCycleBlinksEvery34Ticks)
{
    for (int cycle = 0; cycle < 3; ++cycle) {
        const auto v = ticks(34);
        for (int i = 0; i < 34; ++i) {
            std::vector<Frame> expected;
            if (i == 0)
                expected = {Image4(0)};
            if (i == 30 || i == 33)
                expected = {Image4(1)};
            if (i == 31 || i == 32)
                expected = {Image4(2)};
            EXPECT_EQ(v[static_cast<std::size_t>(i)], (TickView{expected, {}}))
                << "cycle " << cycle << " tick " << i;
        }
        EXPECT_EQ(s.count, 0);
    }
}

// The answer: `delay` searching ticks, one pause frame, 37 speaking ticks, the
// last of which ends on the pause frame; then the blink resumes.
class AnswerTimeline : public SequencerTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnswerTimeline, PlaysSearchPauseSpeechAndReturnsToIdle)
{
    const int delay = GetParam();
    // answer 2, the delay, then mouths opening small, wide, small, wide ...
    w.draws = {0.5f, static_cast<float>(delay) / 100.0f + 0.005f};
    for (int i = 0; i < 40; ++i)
        w.draws.push_back(i % 2 == 0 ? 0.25f : 0.75f);
    gscan_Click(s, w);
    ASSERT_EQ(s.delay, static_cast<float>(delay));
    EXPECT_EQ(w.lastCaption(Label::Label3), "「ココは圏外ですぅ☆」");
    EXPECT_EQ(w.moves(), std::vector<Twips>{2760});

    std::vector<TickView> expected;
    for (int i = 0; i < delay; ++i)
        expected.push_back({{i % 2 == 0 ? Image2(1) : Image2(2)}, {}});
    expected.push_back({{Image3(1)}, {}});
    int opening = 0;
    for (int k = 0; k < 37; ++k) {
        // Searching leaves the mouth shut after an even number of ticks, so
        // speech starts shut and every other frame opens.
        Frame mouth = Image2(3);
        if (k % 2 == 1)
            mouth = (opening++ % 2 == 0) ? Image2(4) : Image2(5);
        TickView v{{mouth}, 2760 - 200 * k};
        if (k == 36)
            v.frames.push_back(Image3(1));
        expected.push_back(v);
    }
    expected.push_back({{Image4(0)}, {}});

    EXPECT_EQ(ticks(static_cast<int>(expected.size())), expected);
    EXPECT_EQ(s.mode, Mode::idle);
    EXPECT_EQ(s.textx, 2760 - 200 * 37);
}

INSTANTIATE_TEST_SUITE_P(Delays, AnswerTimeline, ::testing::Values(0, 10, 90));

TEST_F(SequencerTest, CountdownPlaysFiftyOneTicksAndLeavesTheTextWhereItStopped)
{
    w.everyDraw = 0.0f; // every opening is the small mouth
    gcomi_Click(s, w);
    std::vector<TickView> expected{
        {{Image2(0)}, {}}, {{Image3(0)}, {}}, {{Image3(1)}, {}}, {{Image3(2)}, {}}};
    for (int k = 0; k < 43; ++k)
        expected.push_back({{k % 2 == 0 ? Image3(2) : Image3(3)}, 2760 - 200 * k});
    for (Frame f : {Image3(2), Image3(1), Image2(0), Image2(0)})
        expected.push_back({{f}, {}});
    ASSERT_EQ(expected.size(), 51u);

    w.clear();
    EXPECT_EQ(ticks(51), expected);
    EXPECT_EQ(s.mode, Mode::idle);
    EXPECT_EQ(s.count, 0);

    // The text stays where it was last moved, with its sentence, until the
    // next command.
    const auto after = ticks(100);
    for (const auto& v : after)
        EXPECT_FALSE(v.moved);
    EXPECT_EQ(after.front(), (TickView{{Image4(0)}, {}}));
    EXPECT_EQ(s.textx, 2760 - 200 * 43);
}

TEST_F(SequencerTest, CommandChosenMidSpeechRestartsFromTheFirstStep)
{
    gcomi_Click(s, w);
    ticks(20); // well into the speech
    ASSERT_EQ(s.count, 4);
    ASSERT_LT(s.textx, 2760);

    w.draws = {0.0f, 0.0f}; // answer 0, no delay
    w.clear();
    gscan_Click(s, w);
    EXPECT_EQ(w.moves(), std::vector<Twips>{2760});
    EXPECT_EQ(w.lastCaption(Label::Label3), "「ヒットしませんでした☆」");
    EXPECT_EQ(s.mode, Mode::answer);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.mouth, 0);
    EXPECT_EQ(tick(), (TickView{{Image3(1)}, {}}));
    EXPECT_EQ(tick(), (TickView{{Image2(3)}, 2760}));

    // and a countdown over an answer starts with its opening frame
    gJAF_Click(s, w);
    EXPECT_EQ(tick(), (TickView{{Image2(0)}, {}}));
}

TEST_F(SequencerTest, SearchingFromAnOddMouthStillAlternates)
{
    // A countdown interrupted between an open and a shut mouth leaves mouth
    // 1 or 2; the next command must reset it, or searching would stick.
    w.everyDraw = 0.9f;
    gcomi_Click(s, w);
    ticks(5); // first spoken tick opens the wide mouth next
    ASSERT_EQ(s.mouth, 2);
    w.draws = {0.0f, 0.25f}; // delay 20
    gscan_Click(s, w);
    const auto v = ticks(4);
    EXPECT_EQ(v[0].frames, std::vector<Frame>{Image2(1)});
    EXPECT_EQ(v[1].frames, std::vector<Frame>{Image2(2)});
    EXPECT_EQ(v[2].frames, std::vector<Frame>{Image2(1)});
    EXPECT_EQ(v[3].frames, std::vector<Frame>{Image2(2)});
}

} // namespace
} // namespace fumori
