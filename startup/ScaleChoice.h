// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fumori {

// Her pictures are scaled by whole factors only, and her window must fit on
// the screen she opens on. These rules bound the toolkit's scale settings
// before it reads them; they are plain C++ so that every case is tested.

// 254 x 129 pixels stays inside the 32767 pixels an X11 window may have.
constexpr int kLargestScale = 254;
// The DPI the toolkit takes for a scale of 1.
constexpr int kBaseDpi = 96;

// What to hand the toolkit for one setting (the given value where it
// serves), and whether the given value would not have served.
struct BoundedSetting {
    std::string value;
    bool changed;
};

// QT_SCALE_FACTOR, or one factor of QT_SCREEN_SCALE_FACTORS: the nearest
// whole factor from 1 to kLargestScale; 1 for what is not a finite number.
BoundedSetting boundScaleFactor(std::string_view value);
// QT_SCREEN_SCALE_FACTORS: "2;1" or "DP-1=2;HDMI-1=1", each factor bounded.
BoundedSetting boundScreenScaleFactors(std::string_view list);
// QT_FONT_DPI: a whole DPI that gives a scale from 1 to kLargestScale; the
// toolkit rounds the scale it gives to a whole one itself.
BoundedSetting boundFontDpi(std::string_view value);

// The largest whole scale at which a square window of side pixels fits a
// screen of width x height device pixels; 1 where even that does not fit.
int largestScaleThatFits(int width, int height, int side);

// The one line (without its newline) that names the settings replaced
// (NAME="value" each) and the scale used, or says that the screen's own
// scale was too large where no setting was given.
std::string scaleNotice(const std::vector<std::string>& settings, int used, int largest);

} // namespace fumori
