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

struct Frame {
    Holder holder;
    std::uint8_t index;

    friend constexpr bool operator==(Frame, Frame) = default;
};

// How many pictures each holder array keeps.
constexpr int holderSize(Holder h)
{
    switch (h) {
    case Holder::Image2: return 6;
    case Holder::Image3: return 5;
    case Holder::Image4: return 3;
    case Holder::Image5: return 1;
    }
    return 0;
}

constexpr Frame Image2(int i) { return {Holder::Image2, static_cast<std::uint8_t>(i)}; }
constexpr Frame Image3(int i) { return {Holder::Image3, static_cast<std::uint8_t>(i)}; }
constexpr Frame Image4(int i) { return {Holder::Image4, static_cast<std::uint8_t>(i)}; }
inline constexpr Frame Image5{Holder::Image5, 0};

// Every stored picture, in holder order; the frame store loads exactly these.
inline constexpr std::array<Frame, 15> kAllFrames{
    Image2(0), Image2(1), Image2(2), Image2(3), Image2(4), Image2(5),
    Image3(0), Image3(1), Image3(2), Image3(3), Image3(4),
    Image4(0), Image4(1), Image4(2),
    Image5,
};

// Dense position of a frame in kAllFrames, for tables indexed by frame.
constexpr int frameSlot(Frame f)
{
    switch (f.holder) {
    case Holder::Image2: return f.index;
    case Holder::Image3: return 6 + f.index;
    case Holder::Image4: return 11 + f.index;
    case Holder::Image5: return 14;
    }
    return -1;
}

// "Image2(3)", "Image5": the holder's own name, for messages and tests.
std::string frameName(Frame f);

// "Image2_3", "Image5": the stem of the picture's file in the assets.
std::string frameFileStem(Frame f);

} // namespace fumori
