// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Sequencer.h"

#include "logic/Random.h"

#include <cassert>

namespace fumori {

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
        w.showFrame(m.shut);
        s.mouth = pick(2, w.randomNext()) + 1;
        break;
    case 1:
        w.showFrame(m.small);
        s.mouth = 0;
        break;
    case 2:
        w.showFrame(m.wide);
        s.mouth = 0;
        break;
    default:
        assert(false && "mouth outside 0 ... 2");
    }
}

void idleTick(MascotState& s, WindowServices& w)
{
    switch (s.count) {
    case 0:
        w.showFrame(kBlinkEyes.open);
        break;
    case kBlinkHalfClose:
        w.showFrame(kBlinkEyes.half);
        break;
    case kBlinkClosed:
    case kBlinkStillClosed:
        w.showFrame(kEyesClosed);
        break;
    case kBlinkHalfOpen:
        w.showFrame(kBlinkEyes.half);
        s.count = 0;
        return;
    default:
        break;
    }
    ++s.count;
}

void answerTick(MascotState& s, WindowServices& w)
{
    if (static_cast<float>(s.count) == s.delay) {
        w.showFrame(Image3(1));
        s.count = kSpeaking;
        return;
    }
    if (s.count == kSpeaking) {
        // The first spoken frame continues from the mouth searching left
        // (0 or 1), so the answer may open with a mouth rather than shut.
        speakingStep(s, w, kAnswerMouths);
        if (s.textx < kAnswerSpeechEnd) {
            w.showFrame(Image3(1));
            s.count = 0;
            s.mode = Mode::idle;
        }
        return;
    }
    // Searching: mouth counts the spirals' turns.
    if (s.mouth == 0) {
        w.showFrame(kSearchSpirals.first);
        s.mouth = 1;
    } else {
        w.showFrame(kSearchSpirals.turned);
        s.mouth = 0;
    }
    ++s.count;
}

void countdownTick(MascotState& s, WindowServices& w)
{
    switch (s.count) {
    case 0:
    case 7:
        w.showFrame(Image2(0));
        break;
    case 1:
        w.showFrame(Image3(0));
        break;
    case 2:
    case 6:
        w.showFrame(Image3(1));
        break;
    case 3:
    case 5:
        w.showFrame(Image3(2));
        break;
    case kCountdownSpeakingCount:
        speakingStep(s, w, kCountdownMouths);
        if (s.textx >= kCountdownSpeechEnd)
            return;
        break;
    case kCountdownLastCount:
        w.showFrame(Image2(0));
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
