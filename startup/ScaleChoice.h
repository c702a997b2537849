// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fumori {

// Her pictures are scaled by whole factors only, and her window must fit on
// the screen she opens on. These rules bound the toolkit's scale settings
// before it reads them. They take and give plain strings and numbers, so
// that every case is tested without an application; a number is read with
// the toolkit's own reader for that setting, so that it means here what it
// means to the toolkit.

// Her window's side, frame and all, in logical pixels.
constexpr int kWindowPixels = toPixels(kWindowSize);
// X11 gives a window's size and place in 16 signed bits.
constexpr int kLongestX11Length = 32767;
// The largest whole scale at which her window stays inside that.
constexpr int kLargestScale = kLongestX11Length / kWindowPixels;
// The DPI the toolkit takes for a scale of 1.
constexpr int kBaseDpi = 96;

// What to hand the toolkit for one setting (the given value where it
// serves), whether the given value would not have served, and the largest
// whole scale the value handed over gives a screen.
struct BoundedSetting {
    std::string value;
    bool changed;
    int scale;
};

// QT_SCALE_FACTOR, or one factor of QT_SCREEN_SCALE_FACTORS: the nearest
// whole factor from 1 to kLargestScale; 1 for what is not a finite number.
// Blanks around the number are no fault: the toolkit reads past them.
BoundedSetting boundScaleFactor(std::string_view value);
// QT_SCREEN_SCALE_FACTORS: "2;1" or "DP-1=2;HDMI-1=1", each factor bounded.
BoundedSetting boundScreenScaleFactors(std::string_view list);
// QT_FONT_DPI: a whole DPI that gives a scale from 1 to kLargestScale; the
// toolkit rounds the scale it gives to a whole one itself.
BoundedSetting boundFontDpi(std::string_view value);

// A screen's size in device pixels.
struct DeviceSize {
    int width;
    int height;
};

// The largest whole scale at which a square window of side pixels fits a
// screen of width x height device pixels; 1 where even that does not fit.
int largestScaleThatFits(int width, int height, int side);

// What to say (one line, without her name) that names the settings
// replaced (NAME="value" each) and the scale used; largest is the most that
// fits the screen, where that was known before the toolkit started.
std::string scaleNotice(const std::vector<std::string>& settings, int used, std::optional<int> largest);

// What to say (one line, without her name) where the scale that the
// settings given make (none given: the screen's own) is too large for the
// screen, which was not known before the toolkit started on it.
std::string scaleFailure(const std::vector<std::string>& settings, int used);

} // namespace fumori
