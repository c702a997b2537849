// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Random.h"
#include "logic/Startup.h"
#include "logic/WindowServices.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace fumori {

// A window that only remembers what the logic told it, for running the rules
// without one: the tests, the fuzzer, the benchmarks and the previews. Each
// call is stamped with what the caller says is going on (a tick, an input);
// the clock reads what the caller sets, and the dice serve queued draws
// first, then a seeded generator, so two runs with one seed see one world.
class RecordingServices : public WindowServices {
public:
    struct Shown {
        Frame frame;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    struct Moved {
        Twips left;
        friend bool operator==(const Moved&, const Moved&) = default;
    };
    struct Captioned {
        Label label;
        std::string text;
        friend bool operator==(const Captioned&, const Captioned&) = default;
    };
    struct Call {
        std::int64_t stamp;
        std::variant<Shown, Moved, Captioned> what;
        friend bool operator==(const Call&, const Call&) = default;
    };

    explicit RecordingServices(std::uint32_t seed = 19990813u) : m_dice(seed) {}

    std::vector<Call> calls;
    bool recording = true;       // off: calls are taken and dropped
    Frame shown = kStartPicture; // until another is shown
    std::int64_t stamp = 0;      // given to every call from here on

    // What now() reads: reading, or what clock returns when it is set.
    ClockReading reading{{1999, 8, 1}, {12, 0, 0}};
    std::function<ClockReading()> clock;

    std::deque<float> draws;        // served first
    std::optional<float> everyDraw; // then this, if set; else the dice
    int drawsTaken = 0;
    int randomizeCount = 0;

    void showFrame(Frame f) override
    {
        shown = f;
        record(Shown{f});
    }
    void moveSpeechLeft(Twips left) override { record(Moved{left}); }
    void setCaption(Label label, std::string_view utf8) override
    {
        if (recording)
            calls.push_back({stamp, Captioned{label, std::string(utf8)}});
    }
    void randomize() override { ++randomizeCount; }
    float randomNext() override
    {
        ++drawsTaken;
        if (!draws.empty()) {
            const float r = draws.front();
            draws.pop_front();
            return r;
        }
        if (everyDraw)
            return *everyDraw;
        // A linear congruential step: cheap, and its top bits, the ones a
        // draw keeps, are uniform enough to open both mouths.
        m_dice = m_dice * 1664525u + 1013904223u;
        return unitFloatFromBits(m_dice);
    }
    ClockReading now() override { return clock ? clock() : reading; }

    // Forgets the calls so far.
    void clear()
    {
        calls.clear();
        drawsTaken = 0;
    }

    template <class What>
    std::vector<What> all() const
    {
        std::vector<What> out;
        for (const Call& c : calls)
            if (const auto* w = std::get_if<What>(&c.what))
                out.push_back(*w);
        return out;
    }

    std::vector<Frame> frames() const
    {
        std::vector<Frame> out;
        for (const Shown& s : all<Shown>())
            out.push_back(s.frame);
        return out;
    }

    std::vector<Twips> moves() const
    {
        std::vector<Twips> out;
        for (const Moved& m : all<Moved>())
            out.push_back(m.left);
        return out;
    }

    std::vector<Captioned> captions() const { return all<Captioned>(); }

    // The text the label was last given; empty if none.
    std::string lastCaption(Label label) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (const auto* c = std::get_if<Captioned>(&it->what); c && c->label == label)
                return c->text;
        return {};
    }

    std::optional<Twips> lastMove() const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (const auto* m = std::get_if<Moved>(&it->what))
                return m->left;
        return std::nullopt;
    }

    bool untouched() const { return calls.empty() && drawsTaken == 0; }

private:
    template <class What>
    void record(What what)
    {
        if (recording)
            calls.push_back({stamp, what});
    }

    std::uint32_t m_dice;
};

// For test messages: "12: Image2(3)", "12: move 2560", "12: Label3 「…」".
inline void PrintTo(const RecordingServices::Call& c, std::ostream* os)
{
    *os << c.stamp << ": ";
    if (const auto* s = std::get_if<RecordingServices::Shown>(&c.what))
        *os << frameName(s->frame);
    else if (const auto* m = std::get_if<RecordingServices::Moved>(&c.what))
        *os << "move " << m->left;
    else if (const auto* t = std::get_if<RecordingServices::Captioned>(&c.what))
        *os << "Label" << static_cast<int>(t->label) + 1 << " " << t->text;
}

} // namespace fumori
