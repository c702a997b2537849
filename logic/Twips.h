#pragma once

// Every position and size in the logic is in twips (1/1440 inch). The layout
// was drawn for 15 twips per pixel; the window turns twips into pixels in one
// function of its own.
namespace fumori {

using Twips = int;

inline constexpr Twips kTwipsPerPixel = 15;
inline constexpr Twips kTwipsPerPoint = 20;

// The client area is one picture: 129 x 129 px.
inline constexpr Twips kClientSize = 1935;

} // namespace fumori
