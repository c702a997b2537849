// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Frame.h"

namespace fumori {

enum class Mode : int { idle = 0, answer = 1, countdown = 2 };

// What the mascot window keeps between events. Every field reads 0 until a
// handler writes it.
struct MascotState {
    int count = 0; // Timer1 ticks into the current mode; 999 marks speaking in answer
    Mode mode = Mode::idle;
    int textx = 0;   // twips: where the speech text goes on the next speaking tick
    int mouth = 0;   // 0, 1 or 2: picks the next alternating frame
    float delay = 0; // Timer1 ticks of searching before an answer: 0, 10 ... 90
    float offx = 0;  // twips: window left minus pointer X at the last left press
    float offy = 0;  // twips: window top minus pointer Y at the last left press
    // The frame the handlers last showed, kStartPicture from Form_Load: what
    // a coming tick is weighed against to tell whether it shows anything new.
    Frame shown{};
};

} // namespace fumori
