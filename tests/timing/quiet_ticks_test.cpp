// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Announcements.h"
#include "logic/Clock.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "logic/SulkSpot.h"
#include "support/RecordingServices.h"
#include "timing/QuietTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fumori {
namespace {

// Everything a user can see of the mascot, each call stamped with the
// Timer1 tick it happened before or during.
using Seen = RecordingServices::Call;

// A recording window whose clock runs with the stamped ticks, from just
// before midnight at the turn of a year, so dates and countdowns change on
// the way. Two runs with one seed that draw as often see the same world.
struct StampingServices : RecordingServices {
    explicit StampingServices(std::uint32_t seed = 0) : RecordingServices(seed)
    {
        clock = [this] {
            constexpr int kDay = 86400;
            const int secondsIn = 23 * 3600 + 59 * 60 + 30 + static_cast<int>(stamp) / 10;
            const int t = secondsIn % kDay;
            return ClockReading{secondsIn < kDay ? CivilDate{1999, 12, 31} : CivilDate{2000, 1, 1},
                                {t / 3600, t / 60 % 60, t % 60}};
        };
    }
};

// What reaches the logic between two Timer1 ticks, as the window hands it
// over: the five commands, the hotspot and Timer2's reading of the clock.
using Input = void (*)(MascotState&, WindowServices&);
constexpr Input kCommands[] = {gscan_Click, gcomi_Click, gJAF_Click, gWF_Click, gCHR_Click};
constexpr Input kHotspot = Image6_Click;
constexpr Input kClockTexts = [](MascotState&, WindowServices& w) { Timer2_Timer(w); };

// An input that arrives just before the Timer1 tick of the same number.
struct Scheduled {
    int tick;
    Input input;
};

// The fields the sequencer reads and writes; the drag offsets are not its own.
auto key(const MascotState& s) { return std::tuple{s.mode, s.count, s.textx, s.mouth, s.delay}; }

struct Outcome {
    std::vector<Seen> seen;
    MascotState end;
};

Outcome stepEveryTick(MascotState s, const std::vector<Scheduled>& inputs, int ticks, unsigned seed)
{
    StampingServices w(seed);
    auto next = inputs.begin();
    for (int tick = 0; tick < ticks; ++tick) {
        w.stamp = tick;
        for (; next != inputs.end() && next->tick == tick; ++next)
            next->input(s, w);
        Timer1_Timer(s, w);
    }
    return {std::move(w.calls), s};
}

// What the window does when it sleeps through quiet ticks with one
// single-shot timer: an input that wakes it early first catches up on the
// quiet ticks that have passed, then the timer is armed again.
Outcome fastForward(MascotState s, const std::vector<Scheduled>& inputs, int ticks, unsigned seed)
{
    StampingServices w(seed);
    auto next = inputs.begin();
    int tick = 0;
    while (tick < ticks) {
        w.stamp = tick;
        for (; next != inputs.end() && next->tick == tick; ++next)
            next->input(s, w);
        int wake = std::min(tick + quietTicksAhead(s), ticks);
        if (next != inputs.end())
            wake = std::min(wake, next->tick);
        if (wake > tick) {
            skipQuietTicks(s, wake - tick);
            tick = wake;
            continue;
        }
        Timer1_Timer(s, w);
        ++tick;
    }
    return {std::move(w.calls), s};
}

// Every state the handlers can reach, explored from start-up with the draws
// that give both open mouths, every answer and every delay. They are some
// three thousand; a count that runs away would make them endless.
constexpr std::size_t kMostStates = 20'000;

std::vector<MascotState> reachableStates()
{
    std::vector<MascotState> found;
    std::set<decltype(key(MascotState{}))> known;
    std::deque<MascotState> todo;
    auto visit = [&](const MascotState& s) {
        if (known.insert(key(s)).second) {
            found.push_back(s);
            todo.push_back(s);
        }
    };
    MascotState start;
    StampingServices w;
    Form_Load(start, w);
    visit(start);
    while (!todo.empty()) {
        if (found.size() > kMostStates) {
            ADD_FAILURE() << "more than " << kMostStates << " states: a count has left its range";
            break;
        }
        const MascotState s = todo.front();
        todo.pop_front();
        for (float r : {0.0f, 0.75f}) {
            MascotState t = s;
            w.draws = {r};
            Timer1_Timer(t, w);
            visit(t);
        }
        for (Input countdown : {gcomi_Click, gJAF_Click, gWF_Click, gCHR_Click}) {
            MascotState t = s;
            countdown(t, w);
            visit(t);
        }
        for (int d = 0; d < kDelayChoices; ++d) {
            MascotState t = s;
            w.draws = {0.0f, (static_cast<float>(d) + 0.5f) / kDelayChoices};
            gscan_Click(t, w);
            visit(t);
        }
        w.clear();
    }
    return found;
}

const std::vector<MascotState>& reachable()
{
    static const std::vector<MascotState> states = reachableStates();
    return states;
}

TEST(QuietTicks, ExplorationReachesEveryPhase)
{
    std::set<std::pair<Mode, int>> phases;
    for (const auto& s : reachable())
        phases.insert({s.mode, s.mode == Mode::answer && s.count != kSpeaking ? 0 : s.count});
    for (int c = 0; c <= kBlinkHalfOpen; ++c)
        EXPECT_TRUE(phases.count({Mode::idle, c})) << "idle count " << c;
    for (int c = 0; c <= kCountdownLastCount; ++c)
        EXPECT_TRUE(phases.count({Mode::countdown, c})) << "countdown count " << c;
    EXPECT_TRUE(phases.count({Mode::answer, kSpeaking}));
}

// The count of quiet ticks is exact: that many ticks touch nothing and only
// count up, and the one after them touches the window.
TEST(QuietTicks, CountIsExactInEveryReachableState)
{
    for (const auto& from : reachable()) {
        const int quiet = quietTicksAhead(from);
        ASSERT_LE(quiet, kBlinkHalfClose)
            << "mode " << static_cast<int>(from.mode) << " count " << from.count;
        MascotState stepped = from;
        StampingServices w;
        for (int i = 0; i < quiet; ++i) {
            Timer1_Timer(stepped, w);
            ASSERT_TRUE(w.calls.empty()) << "tick " << i << " of " << quiet << " from mode "
                                         << static_cast<int>(from.mode) << " count " << from.count;
            MascotState skipped = from;
            skipQuietTicks(skipped, i + 1);
            ASSERT_EQ(key(skipped), key(stepped));
        }
        Timer1_Timer(stepped, w);
        EXPECT_FALSE(w.calls.empty()) << "a quiet tick left uncounted after " << quiet << " in mode "
                                      << static_cast<int>(from.mode) << " count " << from.count;
    }
}

// Beyond the quiet ticks: on a window showing any frame, the ticks counted
// as unseen show at most that frame again, and skipping them is stepping
// them; on the frame the blink shows closed, the blink's second closed tick
// is one of them.
TEST(QuietTicks, UnseenTicksShowNothingNewInEveryReachableState)
{
    int reshown = 0;
    for (const auto& from : reachable()) {
        for (const Frame shown : kAllFrames) {
            const int unseen = unseenTicksAhead(from, shown);
            ASSERT_GE(unseen, quietTicksAhead(from));
            MascotState stepped = from;
            StampingServices w;
            for (int i = 0; i < unseen; ++i)
                Timer1_Timer(stepped, w);
            for (const Seen& e : w.calls)
                ASSERT_EQ(e, (Seen{0, RecordingServices::Shown{shown}}))
                    << "over " << frameName(shown) << " from mode " << static_cast<int>(from.mode)
                    << " count " << from.count;
            MascotState skipped = from;
            skipUnseenTicks(skipped, shown, unseen);
            ASSERT_EQ(key(skipped), key(stepped));
            if (unseen > quietTicksAhead(from)) {
                ++reshown;
                EXPECT_EQ(from.count, kBlinkStillClosed);
                EXPECT_EQ(shown, kEyesClosed);
            }
        }
    }
    EXPECT_GT(reshown, 0);
    MascotState stillClosed;
    stillClosed.count = kBlinkStillClosed;
    EXPECT_EQ(unseenTicksAhead(stillClosed, kEyesClosed), 1);
    EXPECT_EQ(unseenTicksAhead(stillClosed, Image5), 0);
}

std::vector<Scheduled> randomInputs(std::mt19937& g, int ticks)
{
    std::vector<Scheduled> inputs;
    const int clockPhase = static_cast<int>(g() % 5);
    std::uniform_int_distribution<int> roll(0, 199);
    for (int t = 0; t < ticks; ++t) {
        if (t % 5 == clockPhase)
            inputs.push_back({t, kClockTexts});
        // Bursts of commands as well as lone ones: several may land before
        // one tick, as when the user picks from the menu again and again.
        while (true) {
            const int r = roll(g);
            if (r < std::ssize(kCommands))
                inputs.push_back({t, kCommands[r]});
            else if (r < 12)
                inputs.push_back({t, kHotspot});
            else
                break;
        }
    }
    return inputs;
}

TEST(QuietTicks, FastForwardShowsTheSameAsEveryTick)
{
    // Long enough for a whole answer with the longest delay and then some.
    constexpr int kTicks = 200;
    std::mt19937 g(20260101);
    const auto& states = reachable();
    for (std::size_t i = 0; i < states.size(); ++i) {
        for (int run = 0; run < 2; ++run) {
            const auto inputs = randomInputs(g, kTicks);
            const unsigned seed = static_cast<unsigned>(g());
            const Outcome every = stepEveryTick(states[i], inputs, kTicks, seed);
            const Outcome fast = fastForward(states[i], inputs, kTicks, seed);
            ASSERT_EQ(every.seen, fast.seen) << "state " << i << " run " << run;
            ASSERT_EQ(key(every.end), key(fast.end)) << "state " << i << " run " << run;
        }
    }
}

// With no input at all, a window that sleeps through the quiet ticks alone
// wakes 5 times a cycle.
TEST(QuietTicks, SkippingQuietTicksAloneWakesFiveTimesInThirtyFourTicks)
{
    MascotState s;
    StampingServices w;
    Form_Load(s, w);
    int wakes = 0;
    for (int t = 0; t < 34 * 10;) {
        if (const int q = quietTicksAhead(s); q > 0) {
            skipQuietTicks(s, q);
            t += q;
            continue;
        }
        Timer1_Timer(s, w);
        ++t;
        ++wakes;
    }
    EXPECT_EQ(wakes, 5 * 10);
}

} // namespace
} // namespace fumori
