// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Sequencer.h"

#include "logic/Random.h"

#include <cassert>
#include <optional>

namespace fumori {

void show(MascotState& s, WindowServices& w, Frame f)
{
    s.shown = f;
    w.showFrame(f);
}

namespace {

struct MouthFrames {
    Frame shut, small, wide;
};

constexpr MouthFrames kAnswerMouths{Image2(3), Image2(4), Image2(5)};
constexpr MouthFrames kCountdownMouths{Image3(2), Image3(3), Image3(4)};

// The searching face's spirals and the same turned: alternating the two
// spins the eyes.
struct SearchSpirals {
    Frame first, turned;
};

constexpr SearchSpirals kSearchSpirals{Image2(1), Image2(2)};

// Moves the text one step and alternates shut with one of the two open
// mouths, chosen at random on every opening.
void speakingStep(MascotState& s, WindowServices& w, const MouthFrames& m)
{
    w.moveSpeechLeft(s.textx);
    s.textx -= kSpeechStep;
    switch (s.mouth) {
    case 0:
        show(s, w, m.shut);
        s.mouth = pick(2, w.randomNext()) + 1;
        break;
    case 1:
        show(s, w, m.small);
        s.mouth = 0;
        break;
    case 2:
        show(s, w, m.wide);
        s.mouth = 0;
        break;
    default:
        assert(false && "mouth outside 0 ... 2");
    }
}

// The idle cycle's face at each count; none: the tick only counts up.
constexpr std::optional<Frame> idleFace(int count)
{
    switch (count) {
    case 0:
        return kBlinkEyes.open;
    case kBlinkHalfClose:
    case kBlinkHalfOpen:
        return kBlinkEyes.half;
    case kBlinkClosed:
    case kBlinkStillClosed:
        return kEyesClosed;
    default:
        return std::nullopt;
    }
}

// The last count of the cycle starts it again.
constexpr int nextIdleCount(int count) { return count == kBlinkHalfOpen ? 0 : count + 1; }

void idleTick(MascotState& s, WindowServices& w)
{
    if (const std::optional<Frame> face = idleFace(s.count))
        show(s, w, *face);
    s.count = nextIdleCount(s.count);
}

void answerTick(MascotState& s, WindowServices& w)
{
    if (static_cast<float>(s.count) == s.delay) {
        show(s, w, Image3(1));
        s.count = kSpeaking;
        return;
    }
    if (s.count == kSpeaking) {
        // The first spoken frame continues from the mouth searching left
        // (0 or 1), so the answer may open with a mouth rather than shut.
        speakingStep(s, w, kAnswerMouths);
        if (s.textx < kAnswerSpeechEnd) {
            show(s, w, Image3(1));
            s.count = 0;
            s.mode = Mode::idle;
        }
        return;
    }
    // Searching: mouth counts the spirals' turns.
    if (s.mouth == 0) {
        show(s, w, kSearchSpirals.first);
        s.mouth = 1;
    } else {
        show(s, w, kSearchSpirals.turned);
        s.mouth = 0;
    }
    ++s.count;
}

void countdownTick(MascotState& s, WindowServices& w)
{
    switch (s.count) {
    case 0:
    case 7:
        show(s, w, Image2(0));
        break;
    case 1:
        show(s, w, Image3(0));
        break;
    case 2:
    case 6:
        show(s, w, Image3(1));
        break;
    case 3:
    case 5:
        show(s, w, Image3(2));
        break;
    case kCountdownSpeakingCount:
        speakingStep(s, w, kCountdownMouths);
        if (s.textx >= kCountdownSpeechEnd)
            return;
        break;
    case kCountdownLastCount:
        show(s, w, Image2(0));
        s.count = 0;
        s.mode = Mode::idle;
        return;
    default:
        assert(false && "countdown count outside 0 ... 8");
        return;
    }
    ++s.count;
}

} // namespace

int ticksUntilChange(const MascotState& s)
{
    // Searching, speaking and the countdown show something new on every
    // tick: a frame other than the last, or the speech text moved.
    if (s.mode != Mode::idle)
        return 1;
    // Idle, a tick changes what she shows only with a face other than the
    // one shown: the counts between the faces, and the blink's second
    // closed tick over the closed eyes, show nothing new. A whole cycle
    // holds all three faces, so this ends within one.
    int count = s.count;
    for (int ticks = 1; ticks <= kBlinkHalfOpen + 1; ++ticks, count = nextIdleCount(count))
        if (const std::optional<Frame> face = idleFace(count); face && *face != s.shown)
            return ticks;
    return 1;
}

void skipUnchangedTicks(MascotState& s, int n)
{
    assert(n >= 0 && n < ticksUntilChange(s));
    for (; n > 0; --n)
        s.count = nextIdleCount(s.count);
}

void Timer1_Timer(MascotState& s, WindowServices& w)
{
    switch (s.mode) {
    case Mode::idle:
        idleTick(s, w);
        return;
    case Mode::answer:
        answerTick(s, w);
        return;
    case Mode::countdown:
        countdownTick(s, w);
        return;
    }
    assert(false && "unknown mode");
}

} // namespace fumori
