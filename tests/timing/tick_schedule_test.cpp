// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The window's one single-shot timer against the two periodic timers it
// replaces: the same pictures and texts on the same ticks, the clock never
// more than half a second old, and far fewer wakes.

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "logic/SulkSpot.h"
#include "support/RecordingServices.h"
#include "timing/TickSchedule.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace fumori {
namespace {

// What the user sees of the animation, each stamped with the Timer1 tick
// whose time it happened at, or with the input that did it (ticks are
// positive, inputs negative).
struct Seen {
    std::int64_t stamp;
    std::string what;
    friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& e, std::ostream* os) { *os << e.stamp << " " << e.what; }

// A recording window that notes the test's time of every reading of the
// clock texts.
struct StampedServices : RecordingServices {
    std::vector<Millis> clockReadings;
    Millis now = 0;

    using RecordingServices::RecordingServices;

    void readClockTexts()
    {
        clockReadings.push_back(now);
        Timer2_Timer(*this);
    }

    // The animation: the frames, the speech text's moves and its texts.
    // Only a frame that differs from the one shown reaches the screen.
    std::vector<Seen> seen() const
    {
        std::vector<Seen> out;
        Frame onScreen = kStartPicture;
        for (const Call& c : calls) {
            if (const auto* s = std::get_if<Shown>(&c.what)) {
                if (s->frame != onScreen)
                    out.push_back({c.stamp, frameName(s->frame)});
                onScreen = s->frame;
            } else if (const auto* m = std::get_if<Moved>(&c.what))
                out.push_back({c.stamp, "move " + std::to_string(m->left)});
            else if (const auto* t = std::get_if<Captioned>(&c.what); t && t->label == Label::Label3)
                out.push_back({c.stamp, t->text});
        }
        return out;
    }
};

// What a user can do that reaches the logic: the five commands and the
// hotspot.
using Input = void (*)(MascotState&, WindowServices&);
constexpr Input kInputs[] = {gscan_Click, gcomi_Click, gJAF_Click, gWF_Click, gCHR_Click, Image6_Click};

struct Timed {
    Millis at; // never on a tick of the grid, so the order is plain
    Input input;
};

struct Trace {
    std::vector<Seen> seen;
    std::vector<Millis> clockReadings;
    std::vector<Millis> wakes;
};

// The two periodic timers: Timer1 every kTimer1Period, Timer2 every
// kClockPoll.
Trace plainTimers(const std::vector<Timed>& inputs, Millis until, unsigned seed)
{
    StampedServices w(seed);
    MascotState s;
    Form_Load(s, w);
    auto next = inputs.begin();
    for (std::int64_t tick = 1; tickDue(tick) <= until; ++tick) {
        for (; next != inputs.end() && next->at < tickDue(tick); ++next) {
            w.stamp = -(next - inputs.begin()) - 1;
            next->input(s, w);
        }
        w.now = tickDue(tick);
        w.stamp = tick;
        Timer1_Timer(s, w);
        if (tickDue(tick) % kClockPoll == 0)
            w.readClockTexts();
    }
    return {w.seen(), std::move(w.clockReadings), {}};
}

// How the window learns that the clock texts change: by reading the clock
// on every wake, at least every kClockPoll, or by being told at the turn of
// each minute (and of every clock setting, which a steady clock never has).
enum class ClockTexts { polled, told };

// The turns of the minute, off the ticks' grid.
constexpr Millis kFirstMinuteTurn = 12'345;
constexpr Millis kMinute = 60'000;

// One single-shot timer armed for TickSchedule::nextWake; an input catches
// up on the ticks due first and arms the timer again.
Trace tickless(const std::vector<Timed>& inputs, Millis until, unsigned seed,
               ClockTexts clock = ClockTexts::polled)
{
    StampedServices w(seed);
    MascotState s;
    Form_Load(s, w);
    TickSchedule schedule;
    if (clock == ClockTexts::told)
        schedule.clockIsTold();
    Millis minuteTurn = kFirstMinuteTurn;
    std::vector<Millis> wakes;
    const auto tick = [&] {
        // Stamped with the wake's time, so a tick run late shows as late.
        w.stamp = w.now / kTimer1Period;
        Timer1_Timer(s, w);
    };
    auto next = inputs.begin();
    while (true) {
        const Millis wake = schedule.nextWake(s);
        if (clock == ClockTexts::told && minuteTurn < wake && minuteTurn <= until) {
            // Told: only the clock is read, no tick runs.
            w.now = minuteTurn;
            w.readClockTexts();
            schedule.clockRead(minuteTurn);
            minuteTurn += kMinute;
            continue;
        }
        if (next != inputs.end() && next->at < wake) {
            w.now = next->at;
            schedule.runDueTicks(next->at, s, tick);
            w.stamp = -(next - inputs.begin()) - 1;
            next->input(s, w);
            ++next;
            continue;
        }
        if (wake > until)
            break;
        if (!wakes.empty() && wake <= wakes.back()) {
            ADD_FAILURE() << "the wake at " << wakes.back() << " ms armed the next one at " << wake << " ms";
            break;
        }
        wakes.push_back(wake);
        w.now = wake;
        schedule.runDueTicks(wake, s, tick);
        if (schedule.wakeReadsClock()) {
            w.readClockTexts();
            schedule.clockRead(wake);
        }
    }
    return {w.seen(), std::move(w.clockReadings), std::move(wakes)};
}

std::vector<Timed> randomInputs(std::mt19937& g, Millis until)
{
    std::vector<Timed> inputs;
    std::uniform_int_distribution<Millis> gap(1, 4000);
    std::uniform_int_distribution<std::size_t> kind(0, std::size(kInputs) - 1);
    std::uniform_int_distribution<int> burst(0, 3);
    for (Millis t = gap(g); t < until; t += gap(g)) {
        if (t % kTimer1Period == 0)
            ++t;
        // Sometimes several at once, as when the user picks again and again.
        for (int n = burst(g) == 0 ? 3 : 1; n > 0; --n)
            inputs.push_back({t, kInputs[kind(g)]});
    }
    return inputs;
}

void expectClockNeverStale(const std::vector<Millis>& readings, Millis until)
{
    ASSERT_FALSE(readings.empty());
    EXPECT_LE(readings.front(), kClockPoll);
    for (std::size_t i = 1; i < readings.size(); ++i)
        ASSERT_LE(readings[i] - readings[i - 1], kClockPoll) << "reading " << i << " at " << readings[i];
    EXPECT_GT(readings.back() + kClockPoll, until);
}

// Told, the texts are filled on the first wake, as polled, then read at
// every turn of the minute and never in between.
void expectClockReadAtEveryTurn(const std::vector<Millis>& readings, Millis until)
{
    ASSERT_FALSE(readings.empty());
    EXPECT_LE(readings.front(), kClockPoll);
    std::vector<Millis> want{readings.front()};
    for (Millis turn = kFirstMinuteTurn; turn <= until; turn += kMinute)
        want.push_back(turn);
    EXPECT_EQ(readings, want);
}

TEST(TickSchedule, SameAnimationOnTheSameTicksAsTwoPlainTimers)
{
    constexpr Millis kUntil = 120'000;
    std::mt19937 g(19990813);
    for (int run = 0; run < 20; ++run) {
        const auto inputs = randomInputs(g, kUntil);
        const unsigned seed = static_cast<unsigned>(g());
        const Trace plain = plainTimers(inputs, kUntil, seed);
        const Trace sleepy = tickless(inputs, kUntil, seed);
        ASSERT_EQ(plain.seen, sleepy.seen) << "run " << run;
        expectClockNeverStale(sleepy.clockReadings, kUntil);
        const Trace told = tickless(inputs, kUntil, seed, ClockTexts::told);
        ASSERT_EQ(plain.seen, told.seen) << "run " << run << ", told";
        expectClockReadAtEveryTurn(told.clockReadings, kUntil);
    }
}

TEST(TickSchedule, WakesStayOnTheGridOrShareOne)
{
    std::mt19937 g(20000101);
    const Trace run = tickless(randomInputs(g, 60'000), 60'000, 1);
    for (std::size_t i = 0; i < run.wakes.size(); ++i) {
        // After the first frame every clock reading falls on a tick, so no
        // two wakes come closer than one tick.
        if (run.wakes[i] >= tickDue(1)) {
            EXPECT_EQ(run.wakes[i] % kTimer1Period, 0) << "wake " << i << " at " << run.wakes[i];
        }
        if (i > 0) {
            EXPECT_GE(run.wakes[i] - run.wakes[i - 1], kTimer1Period) << "wake " << i;
        }
    }
}

constexpr int kIdleCycles = 17;
constexpr Millis kIdleUntil = tickDue(1 + 34 * (kIdleCycles + 1)) - 1;

// The wakes of each whole 34-tick blink cycle of an idle window.
std::vector<int> wakesPerIdleCycle(const Trace& run)
{
    std::vector<int> perCycle(kIdleCycles + 1);
    for (const Millis wake : run.wakes)
        if (wake >= tickDue(1))
            ++perCycle[static_cast<std::size_t>((wake - tickDue(1)) / tickDue(34))];
    perCycle.erase(perCycle.begin());
    return perCycle;
}

// Idle and polled, a 34-tick blink cycle wakes 4 times for the blink (its second closed
// tick shows the closed eyes again, which changes nothing) and 5 more for
// the clock, whose sixth reading shares the blink's first wake: 9 instead
// of the 34 + 7 of the plain timers.
TEST(TickSchedule, IdleCycleWakesNineTimesWhenPolled)
{
    const Trace run = tickless({}, kIdleUntil, 1);
    EXPECT_EQ(wakesPerIdleCycle(run), std::vector<int>(kIdleCycles, 9));
    expectClockNeverStale(run.clockReadings, kIdleUntil);
}

// Told of the clock's changes, a cycle wakes for its 4 new frames alone; the
// minute's turn wakes on its own once a minute.
TEST(TickSchedule, IdleCycleWakesFourTimesWhenTheClockIsTold)
{
    const Trace run = tickless({}, kIdleUntil, 1, ClockTexts::told);
    EXPECT_EQ(wakesPerIdleCycle(run), std::vector<int>(kIdleCycles, 4));
    expectClockReadAtEveryTurn(run.clockReadings, kIdleUntil);
}

// A schedule woken by hand, counting the ticks it runs.
struct HandWoken {
    StampedServices w{1};
    MascotState s;
    TickSchedule schedule;
    int ticks = 0;

    void runDueTicks(Millis now)
    {
        schedule.runDueTicks(now, s, [this] {
            ++ticks;
            Timer1_Timer(s, w);
        });
    }
    Millis nextWake() const { return schedule.nextWake(s); }
};

TEST(TickSchedule, LateWakeRunsOneTickAndDropsTheMissedIntervals)
{
    HandWoken run;
    auto& [w, s, schedule, ticks] = run;
    gcomi_Click(s, w);
    // Three and a half seconds late: the countdown goes on from its first
    // frame, a period after it.
    run.runDueTicks(3550);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(s.count, 1);
    EXPECT_EQ(schedule.nextTick(), 2);
    schedule.clockRead(3550);
    EXPECT_EQ(run.nextWake(), 3650);
}

// Two stalls in a row, each a period or more: each drops the intervals it
// missed, so after the second the next tick is due a period after the late
// one, and neither runs more than the one tick it was for.
TEST(TickSchedule, TwoStallsInARowEachDropTheirOwnMissedIntervals)
{
    struct Case {
        const char* what;
        Millis first, second;
    };
    const Case cases[] = {
        {"3.5 s, then 2 s", 3450, 2000},
        {"a period and a half, then a period", 150, kTimer1Period},
        {"a period, then an hour", kTimer1Period, 3'600'000},
        {"an hour, then 3 s", 3'600'000, 3000},
    };
    for (const Case& c : cases) {
        HandWoken run;
        auto& [w, s, schedule, ticks] = run;
        // Every tick of a countdown shows something: none is slept through.
        gcomi_Click(s, w);
        run.runDueTicks(tickDue(1));
        for (const Millis late : {c.first, c.second}) {
            ticks = 0;
            const Millis now = schedule.due(schedule.nextTick()) + late;
            run.runDueTicks(now);
            schedule.clockRead(now);
            EXPECT_EQ(ticks, 1) << c.what << ", " << late << " ms late";
            EXPECT_EQ(schedule.due(schedule.nextTick()), now + kTimer1Period)
                << c.what << ", " << late << " ms late";
            EXPECT_EQ(run.nextWake(), now + kTimer1Period) << c.what << ", " << late << " ms late";
        }
        EXPECT_EQ(s.count, 3) << c.what;
    }
}

// What a run of kTicks ticks shows, in order, leaving out when: woken when
// it asks, but for one wake at or after stallAt, which comes stall ms late.
std::vector<std::string> shownAcrossAStall(Input command, Millis stallAt, Millis stall)
{
    constexpr std::int64_t kTicks = 200;
    StampedServices w(5);
    MascotState s;
    Form_Load(s, w);
    command(s, w);
    TickSchedule schedule;
    bool stalled = false;
    while (schedule.nextTick() <= kTicks) {
        Millis now = schedule.nextWake(s);
        if (!stalled && now >= stallAt) {
            now += stall;
            stalled = true;
        }
        schedule.runDueTicks(now, s, [&] { Timer1_Timer(s, w); });
        w.readClockTexts();
        schedule.clockRead(now);
    }
    std::vector<std::string> shown;
    for (const Seen& e : w.seen())
        shown.push_back(e.what);
    return shown;
}

TEST(TickSchedule, AStallCostsTimeNeverFrames)
{
    struct Case {
        const char* what;
        Input command;
        Millis stallAt;
        Millis stall;
    };
    const Case cases[] = {
        {"countdown speaking, stopped 3 s", gcomi_Click, 1000, 3000},
        {"countdown opening, a period and a half late", gcomi_Click, 250, 150},
        {"countdown closing, an hour", gcomi_Click, 4900, 3'600'000},
        {"answer searching, 3 s", gscan_Click, 300, 3000},
        {"idle between blinks, 10 s", Image6_Click, 1250, 10'000},
        {"idle mid-blink, 3 s", Image6_Click, 3150, 3000},
        {"under a period late", gcomi_Click, 1500, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownAcrossAStall(c.command, c.stallAt, c.stall), shownAcrossAStall(c.command, 0, 0))
            << c.what;
}

TEST(TickSchedule, TicksThatChangeNothingAreCountedUpOnTheWayToAnInput)
{
    HandWoken run;
    auto& [w, s, schedule, ticks] = run;
    Form_Load(s, w);
    // Tick 1 shows the start picture again, but its wake fills the clock
    // texts.
    EXPECT_EQ(run.nextWake(), tickDue(1));
    run.runDueTicks(tickDue(1));
    ASSERT_EQ(s.count, 1);
    schedule.clockRead(tickDue(1));
    EXPECT_EQ(run.nextWake(), tickDue(6));
    // A click at 1.25 s finds the count twelve ticks on, none of them run,
    // tick 1 neither.
    run.runDueTicks(1250);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(s.count, 12);
    EXPECT_EQ(schedule.nextTick(), 13);
}

} // namespace
} // namespace fumori
