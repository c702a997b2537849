// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "MascotState.h"
#include "WindowServices.h"

#include <array>
#include <string>
#include <string_view>

namespace fumori {

struct Event {
    int daySerial;           // days from 30 December 1899
    std::string_view prefix; // the sentence up to the number of days
};

inline constexpr Event kComiket{36385, "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、"};          // 13 August 1999
inline constexpr Event kJafcon{36361, "「ＪＡＦＣＯＮ99まで後、"};          // 20 July 1999
inline constexpr Event kWonderFestival{36380, "「ﾜﾝﾀﾞｰﾌｪｽﾃｨﾊﾞﾙ夏まで後、"}; // 8 August 1999
inline constexpr Event kCharaShow{36365, "「東京ｷｬﾗｸﾀｰｼｮｰまで後、"};        // 24 July 1999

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
