// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/CivilDate.h"
#include "logic/Frame.h"
#include "logic/Twips.h"

#include <string_view>

namespace fumori {

enum class Label { Label1, Label2, Label3 }; // date, time, speech

// What the logic asks of the window. Everything the handlers see of the world
// comes through here, so tests can set the date, the time and the dice.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    // The client area shows f at its top-left, under the texts, until another
    // frame is shown.
    virtual void showFrame(Frame f) = 0;

    // Label3's left edge moves to left; its top and size stay.
    virtual void moveSpeechLeft(Twips left) = 0;

    // The label's text is replaced (UTF-8) and the label takes its size.
    virtual void setCaption(Label label, std::string_view utf8) = 0;

    // Seeds the generator from the system timer.
    virtual void randomize() = 0;

    // The next value r of the generator, 0 <= r < 1.
    virtual float randomNext() = 0;

    // The local date and time of day, both from one reading of the clock.
    virtual ClockReading now() = 0;
};

} // namespace fumori
