// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// What each handler costs on its own, against a window that does nothing.
// Every benchmark puts the state back where it started before each call, so
// the same phase is measured again and again.

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Sequencer.h"
#include "support/RecordingServices.h"
#include "timing/TickSchedule.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace fumori {
namespace {

// A window that takes every call and drops it; its dice still open the
// mouth both ways.
struct NullServices : RecordingServices {
    NullServices()
    {
        recording = false;
        reading = {{1999, 8, 1}, {12, 34, 56}};
    }
};

MascotState phase(Mode mode, int count, int textx = kSpeechStart, float delay = 0)
{
    MascotState s;
    s.mode = mode;
    s.count = count;
    s.textx = textx;
    s.delay = delay;
    return s;
}

// One Timer1 tick from the given state, over and over.
void tickFrom(benchmark::State& st, MascotState from)
{
    NullServices w;
    MascotState s = from;
    for (auto _ : st) {
        s = from;
        Timer1_Timer(s, w);
        benchmark::DoNotOptimize(s);
    }
}

void BM_Timer1_IdleQuiet(benchmark::State& st) { tickFrom(st, phase(Mode::idle, 5, 0)); }
void BM_Timer1_IdleBlink(benchmark::State& st) { tickFrom(st, phase(Mode::idle, kBlinkHalfClose, 0)); }
void BM_Timer1_AnswerSearching(benchmark::State& st)
{
    tickFrom(st, phase(Mode::answer, 10, kSpeechStart, 90));
}
void BM_Timer1_AnswerSpeaking(benchmark::State& st) { tickFrom(st, phase(Mode::answer, kSpeaking)); }
void BM_Timer1_CountdownOpening(benchmark::State& st) { tickFrom(st, phase(Mode::countdown, 1)); }
void BM_Timer1_CountdownSpeaking(benchmark::State& st)
{
    tickFrom(st, phase(Mode::countdown, kCountdownSpeakingCount));
}

void BM_Timer2(benchmark::State& st)
{
    NullServices w;
    for (auto _ : st)
        Timer2_Timer(w);
}

void BM_TicksUntilChange(benchmark::State& st)
{
    MascotState s = phase(Mode::idle, 5, 0);
    s.shown = kBlinkEyes.open;
    for (auto _ : st) {
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(ticksUntilChange(s));
    }
}

// A whole idle blink cycle (3.4 s) as a polling window lives it: woken only
// when the schedule asks, with the ticks that change nothing counted up in
// one go, and the clock read on every wake.
void BM_Schedule_IdleCycle(benchmark::State& st)
{
    NullServices w;
    MascotState s;
    TickSchedule schedule;
    const auto tick = [&] { Timer1_Timer(s, w); };
    int wakes = 0;
    for (auto _ : st) {
        const std::int64_t cycleEnd = schedule.nextTick() + kBlinkHalfOpen + 1;
        while (schedule.nextTick() < cycleEnd) {
            const Millis now = schedule.nextWake(s);
            schedule.runDueTicks(now, s, tick);
            Timer2_Timer(w);
            schedule.clockRead(now);
            ++wakes;
        }
    }
    st.counters["wakes"] = benchmark::Counter(wakes, benchmark::Counter::kAvgIterations);
}

// The commands run once per menu choice, not per tick; here for scale.
void runCommand(benchmark::State& st, void (*command)(MascotState&, WindowServices&))
{
    NullServices w;
    MascotState s;
    for (auto _ : st) {
        command(s, w);
        benchmark::DoNotOptimize(s);
    }
}

void BM_gcomi_Click(benchmark::State& st) { runCommand(st, gcomi_Click); }
void BM_gscan_Click(benchmark::State& st) { runCommand(st, gscan_Click); }

BENCHMARK(BM_Timer1_IdleQuiet);
BENCHMARK(BM_Timer1_IdleBlink);
BENCHMARK(BM_Timer1_AnswerSearching);
BENCHMARK(BM_Timer1_AnswerSpeaking);
BENCHMARK(BM_Timer1_CountdownOpening);
BENCHMARK(BM_Timer1_CountdownSpeaking);
BENCHMARK(BM_Timer2);
BENCHMARK(BM_TicksUntilChange);
BENCHMARK(BM_Schedule_IdleCycle);
BENCHMARK(BM_gcomi_Click);
BENCHMARK(BM_gscan_Click);

} // namespace
} // namespace fumori

BENCHMARK_MAIN();
