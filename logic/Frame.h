// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fumori {

// The image holders that store the mascot's pictures. Image5 is a single
// holder; the others are control arrays indexed from 0.
enum class Holder : std::uint8_t { Image2, Image3, Image4, Image5 };

// Every holder, in the order the store lists their pictures.
inline constexpr std::array<Holder, 4> kHolders{Holder::Image2, Holder::Image3, Holder::Image4,
                                                Holder::Image5};

struct Frame {
    Holder holder;
    std::uint8_t index;

    friend constexpr bool operator==(Frame, Frame) = default;
};

// How many pictures each holder array keeps.
constexpr int holderSize(Holder h)
{
    switch (h) {
    case Holder::Image2:
        return 6;
    case Holder::Image3:
        return 5;
    case Holder::Image4:
        return 3;
    case Holder::Image5:
        return 1;
    }
    return 0;
}

constexpr Frame Image2(int i) { return {Holder::Image2, static_cast<std::uint8_t>(i)}; }
constexpr Frame Image3(int i) { return {Holder::Image3, static_cast<std::uint8_t>(i)}; }
constexpr Frame Image4(int i) { return {Holder::Image4, static_cast<std::uint8_t>(i)}; }
inline constexpr Frame Image5{Holder::Image5, 0};

// Where a holder's pictures start in the store: after those of every holder
// listed before it.
constexpr int holderStart(Holder h)
{
    int start = 0;
    for (const Holder before : kHolders) {
        if (before == h)
            break;
        start += holderSize(before);
    }
    return start;
}

inline constexpr int kFrameCount = holderStart(kHolders.back()) + holderSize(kHolders.back());

// Every stored picture, in holder order; the frame store loads exactly these.
inline constexpr std::array<Frame, kFrameCount> kAllFrames = [] {
    std::array<Frame, kFrameCount> all{};
    for (const Holder h : kHolders)
        for (int i = 0; i < holderSize(h); ++i)
            all[static_cast<std::size_t>(holderStart(h) + i)] = {h, static_cast<std::uint8_t>(i)};
    return all;
}();

static_assert(kFrameCount == 15);

// What a look at her picture tells, whichever frame of it shows: a blink is
// no change of how she looks, while her spinning eyes (the search before an
// answer), her open mouth and the frames around it (speaking) and the sulk
// are.
enum class Appearance : std::uint8_t { Calm, Searching, Speaking, Sulking };

constexpr Appearance appearanceOf(Frame f)
{
    switch (f.holder) {
    case Holder::Image4:
        return Appearance::Calm;
    case Holder::Image5:
        return Appearance::Sulking;
    case Holder::Image2:
        return f.index == 1 || f.index == 2 ? Appearance::Searching : Appearance::Speaking;
    case Holder::Image3:
        return Appearance::Speaking;
    }
    return Appearance::Calm;
}

// "Image2(3)", "Image5": the holder's own name, for messages and tests.
std::string frameName(Frame f);

// "Image2_3", "Image5": the stem of the picture's file in the assets.
std::string frameFileStem(Frame f);

} // namespace fumori
