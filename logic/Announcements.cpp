// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Announcements.h"

#include "logic/Random.h"
#include "logic/Sequencer.h"

namespace fumori {

namespace {

// Every command restarts its sequence from the first step.
void restart(MascotState& s, WindowServices& w, Mode mode)
{
    s.mode = mode;
    // A click may land mid-answer with count at 999; left there, a new answer would skip its
    // search and speak at once.
    s.count = 0;
    s.mouth = 0;
    s.textx = kSpeechStart;
    // Speaking ticks start later, so the old text must leave the client area now, before the
    // caption changes.
    w.moveSpeechLeft(kSpeechStart);
}

} // namespace

// For 13 August 1999 seen from the 1st: 36385 - 36373 = 12; the day after the event gives -1.
int daysUntil(const Event& e, CivilDate today) { return daySerial(e.date) - daySerial(today); }

std::string countdownText(const Event& e, CivilDate today)
{
    std::string text(e.prefix);
    text += std::to_string(daysUntil(e, today));
    text += kCountdownSuffix;
    return text;
}

void startCountdown(MascotState& s, WindowServices& w, const Event& e)
{
    restart(s, w, Mode::countdown);
    // The number is fixed at the click, even if midnight passes while she speaks.
    w.setCaption(Label::Label3, countdownText(e, w.now().date));
}

void gcomi_Click(MascotState& s, WindowServices& w) { startCountdown(s, w, kComiket); }
void gJAF_Click(MascotState& s, WindowServices& w) { startCountdown(s, w, kJafcon); }
void gWF_Click(MascotState& s, WindowServices& w) { startCountdown(s, w, kWonderFestival); }
void gCHR_Click(MascotState& s, WindowServices& w) { startCountdown(s, w, kCharaShow); }

void gscan_Click(MascotState& s, WindowServices& w)
{
    restart(s, w, Mode::answer);
    const int k = pick(static_cast<int>(kAnswers.size()), w.randomNext());
    w.setCaption(Label::Label3, kAnswers[static_cast<std::size_t>(k)]);
    // A draw of 0.37 picks 3, so 30 ticks; whole numbers let answerTick compare count with delay
    // exactly.
    s.delay = static_cast<float>(pick(kDelayChoices, w.randomNext()) * kDelayStep);
}

} // namespace fumori
