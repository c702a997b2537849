// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/CivilDate.h"
#include "logic/MascotState.h"
#include "logic/WindowServices.h"

#include <array>
#include <string>
#include <string_view>

namespace fumori {

struct Event {
    CivilDate date;
    std::string_view prefix; // the sentence up to the number of days
};

inline constexpr Event kComiket{{1999, 8, 13}, "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、"};
inline constexpr Event kJafcon{{1999, 7, 20}, "「ＪＡＦＣＯＮ99まで後、"};
inline constexpr Event kWonderFestival{{1999, 8, 8}, "「ﾜﾝﾀﾞｰﾌｪｽﾃｨﾊﾞﾙ夏まで後、"};
inline constexpr Event kCharaShow{{1999, 7, 24}, "「東京ｷｬﾗｸﾀｰｼｮｰまで後、"};

inline constexpr std::string_view kCountdownSuffix = "日です☆」";

inline constexpr std::array<std::string_view, 4> kAnswers{
    "「ヒットしませんでした☆」",
    "「ただいま混みあっていますぅ」",
    "「ココは圏外ですぅ☆」",
    "「ｺﾏﾝﾄﾞまたはﾌｧｲﾙ名が違います」",
};

// The answer waits a whole number of tens of ticks, 0 ... 90, before speaking.
inline constexpr int kDelayChoices = 10;
inline constexpr int kDelayStep = 10;

// Whole calendar days from today to the event: positive before, 0 on the day.
int daysUntil(const Event& e, CivilDate today);

// The countdown sentence for today.
std::string countdownText(const Event& e, CivilDate today);

// Starts a countdown to e: the text waits just right of the window.
void startCountdown(MascotState& s, WindowServices& w, const Event& e);

void gcomi_Click(MascotState& s, WindowServices& w);
void gJAF_Click(MascotState& s, WindowServices& w);
void gWF_Click(MascotState& s, WindowServices& w);
void gCHR_Click(MascotState& s, WindowServices& w);

// Answers the mock command with a random excuse after a random delay.
void gscan_Click(MascotState& s, WindowServices& w);

} // namespace fumori
