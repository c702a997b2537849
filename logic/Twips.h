// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

// Every position and size in the logic is in twips (1/1440 inch). The layout
// was drawn for 15 twips per pixel; the window turns twips into pixels in one
// function of its own.
namespace fumori {

using Twips = int;

inline constexpr Twips kTwipsPerPixel = 15;
inline constexpr Twips kTwipsPerPoint = 20;

// The one conversion from twips to pixels, rounding to the nearest pixel
// (halves away from zero, so a text moved left by whole steps stays in step
// on both sides of the window's left edge).
constexpr int toPixels(float twips)
{
    const float px = twips / static_cast<float>(kTwipsPerPixel);
    return px >= 0.0f ? static_cast<int>(px + 0.5f) : -static_cast<int>(-px + 0.5f);
}

// Whole twips, as the layout gives them, take the same road.
constexpr int toPixels(Twips twips) { return toPixels(static_cast<float>(twips)); }

// Its inverse, for pointer positions, which arrive in (possibly fractional)
// pixels.
constexpr float toTwips(float pixels) { return pixels * static_cast<float>(kTwipsPerPixel); }

// Font sizes go through the same conversion, so text keeps its size in pixels
// whatever the screen's logical DPI: 12 pt is 240 twips, 16 px.
constexpr int pointsToPixels(float points) { return toPixels(points * static_cast<float>(kTwipsPerPoint)); }

static_assert(pointsToPixels(9.0f) == 12 && pointsToPixels(9.75f) == 13);
static_assert(toPixels(-5800) == -387 && toPixels(7) == 0 && toPixels(8) == 1);

} // namespace fumori
