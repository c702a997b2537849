// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "WindowServices.h"

#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace fumori::test {

// A fake window that records every call in order and serves the date, the
// time and the random draws the test sets up.
class RecordingServices : public WindowServices {
public:
    struct Shown { Frame frame; };
    struct Moved { Twips left; };
    struct Captioned { Label label; std::string text; };
    using Call = std::variant<Shown, Moved, Captioned>;

    // One list holds all three kinds of call, so a test can check order between kinds; frames(),
    // moves() and lastCaption() each filter it.
    std::vector<Call> calls;
    CivilDate date{1999, 8, 1};
    TimeOfDay time{12, 0, 0};
    std::deque<float> draws; // served first; then fallback
    float fallbackDraw = 0.0f;
    int randomizeCount = 0;

    void showFrame(Frame f) override { calls.emplace_back(Shown{f}); }
    void moveSpeechLeft(Twips left) override { calls.emplace_back(Moved{left}); }
    void setCaption(Label label, std::string_view utf8) override
    {
        // The view's text may be gone by the time a test reads the record, so the call keeps its
        // own copy.
        calls.emplace_back(Captioned{label, std::string(utf8)});
    }
    void randomize() override { ++randomizeCount; }
    float randomNext() override
    {
        // Calling front() on an empty deque is undefined, so this check has to come first.
        if (draws.empty())
            return fallbackDraw;
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
    CivilDate today() override { return date; }
    TimeOfDay timeOfDay() override { return time; }

    std::vector<Frame> frames() const
    {
        std::vector<Frame> out;
        // get_if gives null for the other kinds, which are skipped; the frames keep their call
        // order.
        for (const auto& c : calls)
            if (auto* s = std::get_if<Shown>(&c))
                out.push_back(s->frame);
        return out;
    }

    std::vector<Twips> moves() const
    {
        std::vector<Twips> out;
        for (const auto& c : calls)
            if (auto* m = std::get_if<Moved>(&c))
                out.push_back(m->left);
        return out;
    }

    std::string lastCaption(Label label) const
    {
        // Searching from the back makes the newest caption for the label win. A label never
        // captioned gives an empty string, just as one captioned with empty text does.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (auto* c = std::get_if<Captioned>(&*it); c && c->label == label)
                return c->text;
        return {};
    }

    // Drops only the recorded calls; the clock values, the queued draws and randomizeCount carry
    // on.
    void clear() { calls.clear(); }
};

} // namespace fumori::test
