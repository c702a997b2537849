// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "logic/SulkSpot.h"
#include "support/RecordingServices.h"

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
auto key(const MascotState& s)
{
    return std::tuple{s.mode,       s.count, s.textx, s.mouth, s.delay, static_cast<int>(s.shown.holder),
                      s.shown.index};
}

// What the user sees of the calls: a frame shown over the same frame is no
// change.
std::vector<Seen> visible(const std::vector<Seen>& calls, Frame shown)
{
    std::vector<Seen> out;
    for (const Seen& c : calls) {
        if (const auto* f = std::get_if<RecordingServices::Shown>(&c.what)) {
            if (f->frame == shown)
                continue;
            shown = f->frame;
        }
        out.push_back(c);
    }
    return out;
}

struct Outcome {
    std::vector<Seen> seen;
    MascotState end;
};

Outcome stepEveryTick(MascotState s, const std::vector<Scheduled>& inputs, int ticks, unsigned seed)
{
    const Frame shown = s.shown;
    StampingServices w(seed);
    auto next = inputs.begin();
    for (int tick = 0; tick < ticks; ++tick) {
        w.stamp = tick;
        for (; next != inputs.end() && next->tick == tick; ++next)
            next->input(s, w);
        Timer1_Timer(s, w);
    }
    return {visible(w.calls, shown), s};
}

// What the window does when it sleeps through the ticks that change nothing
// with one single-shot timer: an input that wakes it early first catches up
// on those that have passed, then the timer is armed again.
Outcome fastForward(MascotState s, const std::vector<Scheduled>& inputs, int ticks, unsigned seed)
{
    const Frame shown = s.shown;
    StampingServices w(seed);
    auto next = inputs.begin();
    int tick = 0;
    while (tick < ticks) {
        w.stamp = tick;
        for (; next != inputs.end() && next->tick == tick; ++next)
            next->input(s, w);
        int wake = std::min(tick + ticksUntilChange(s) - 1, ticks);
        if (next != inputs.end())
            wake = std::min(wake, next->tick);
        if (wake > tick) {
            skipUnchangedTicks(s, wake - tick);
            tick = wake;
            continue;
        }
        Timer1_Timer(s, w);
        ++tick;
    }
    return {visible(w.calls, shown), s};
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

TEST(UnchangedTicks, ExplorationReachesEveryPhase)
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

// On a window showing any frame, the ticks before the change show at most
// that frame again and only count up, and skipping them is stepping them;
// the tick of the change touches the window. Some of them show the frame
// shown again.
TEST(UnchangedTicks, CountIsExactInEveryReachableState)
{
    int reshown = 0;
    for (MascotState from : reachable()) {
        for (const Frame shown : kAllFrames) {
            from.shown = shown;
            const int ticks = ticksUntilChange(from);
            ASSERT_GE(ticks, 1);
            ASSERT_LE(ticks, kBlinkHalfOpen + 1);
            const auto where = [&] {
                return "over " + frameName(shown) + " from mode "
                    + std::to_string(static_cast<int>(from.mode)) + " count " + std::to_string(from.count);
            };
            MascotState stepped = from;
            StampingServices w;
            for (int i = 0; i < ticks - 1; ++i) {
                Timer1_Timer(stepped, w);
                MascotState skipped = from;
                skipUnchangedTicks(skipped, i + 1);
                ASSERT_EQ(key(skipped), key(stepped)) << "tick " << i << " " << where();
            }
            for (const Seen& e : w.calls)
                ASSERT_EQ(e, (Seen{0, RecordingServices::Shown{shown}})) << where();
            ASSERT_EQ(w.drawsTaken, 0) << where();
            if (!w.calls.empty())
                ++reshown;
            w.clear();
            Timer1_Timer(stepped, w);
            EXPECT_FALSE(w.untouched()) << "a tick that changes nothing left uncounted " << where();
        }
    }
    EXPECT_GT(reshown, 0);
}

TEST(UnchangedTicks, TheBlinkAgainstWhatIsShown)
{
    struct Case {
        const char* what;
        int count;
        Frame shown;
        int ticks;
    };
    const Case cases[] = {
        {"between blinks", 5, kBlinkEyes.open, kBlinkHalfClose - 5 + 1},
        {"the sulky face between blinks", 5, kSulkyFace, kBlinkHalfClose - 5 + 1},
        {"the second closed tick over the closed eyes", kBlinkStillClosed, kEyesClosed, 2},
        {"the second closed tick over the sulky face", kBlinkStillClosed, kSulkyFace, 1},
        {"the open eyes at the cycle's start", 0, kBlinkEyes.open, kBlinkHalfClose + 1},
        {"the half-open eyes at the cycle's start", 0, kBlinkEyes.half, 1},
    };
    for (const Case& c : cases) {
        MascotState s;
        s.count = c.count;
        s.shown = c.shown;
        EXPECT_EQ(ticksUntilChange(s), c.ticks) << c.what;
    }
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

TEST(UnchangedTicks, FastForwardShowsTheSameAsEveryTick)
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

// With no input at all, a window that sleeps through the ticks that change
// nothing wakes 4 times a cycle: the half-closed, closed, half-open and open
// eyes. The very first tick shows the open eyes already shown.
TEST(UnchangedTicks, SleepingThroughThemWakesFourTimesInThirtyFourTicks)
{
    MascotState s;
    StampingServices w;
    Form_Load(s, w);
    int wakes = 0;
    for (int t = 0; t < 34 * 10 + 1;) {
        if (const int unchanged = ticksUntilChange(s) - 1; unchanged > 0) {
            skipUnchangedTicks(s, unchanged);
            t += unchanged;
            continue;
        }
        Timer1_Timer(s, w);
        ++t;
        ++wakes;
    }
    EXPECT_EQ(wakes, 4 * 10);
}

} // namespace
} // namespace fumori
