// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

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
    bool operator==(const DeviceSize&) const = default;
};

// Qt gives a screen's size in whole logical pixels, rounded from its device
// pixels at its scale: the device lengths that give one logical length.
struct DeviceSpan {
    int least;
    int most;
};
DeviceSpan deviceSpan(int logical, double scale);

// The device size of a screen that Qt gives as logicalWidth x logicalHeight
// at scale: the one of those the windowing system told that agrees with it,
// or else the least it can be, so that she is never made too large for it.
DeviceSize deviceSize(int logicalWidth, int logicalHeight, double scale, const std::vector<DeviceSize>& told);

// The largest whole scale at which a square window of side pixels fits a
// screen of width x height device pixels; 1 where even that does not fit.
int largestScaleThatFits(int width, int height, int side);

// What to say (one line, without her name) that names the settings
// replaced (NAME="value" each) and the scale used, or says that the
// screen's own scale was too large where no setting was given.
std::string scaleNotice(const std::vector<std::string>& settings, int used, int largest);

} // namespace fumori
