// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Twips.h"

#include <array>
#include <cstdint>
#include <string_view>

// The layout as it was drawn, in twips: the mascot window's size, its three
// texts with their places, anchors, colours and faces, and the sulk spot; and
// the version dialog's size, name plate and button. The window, the dialog,
// their fonts and the preview generator all read this one table, so a change
// to the layout is one edit here.
namespace fumori {

// The client area is one picture: 129 x 129 px.
inline constexpr Twips kClientSize = 1935;
// A fixed single border: a frame one pixel wide round the client area, so
// the window is 131 x 131 px.
inline constexpr Twips kFrameWidth = 15;
inline constexpr Twips kWindowSize = kClientSize + 2 * kFrameWidth;

// The speech text's place at load, just right of the client area; every
// command puts it back there.
inline constexpr Twips kSpeechStart = 2760;

// A control's place and size relative to the client area.
struct TwipsBox {
    Twips left, top, width, height;
};

// Which edge of a text stays put when the text changes.
enum class Anchor : std::uint8_t { Left, Right };

// The two Japanese gothic faces: fixed pitch, and proportional.
enum class Face : std::uint8_t { Gothic, ProportionalGothic };

struct FontStyle {
    Face face;
    float points;
    bool bold;
};

struct Rgb {
    std::uint8_t red, green, blue;
};

struct TextLayout {
    TwipsBox design; // as drawn; the label then takes the size of its text
    Anchor anchor;
    Rgb colour;
    FontStyle font;
};

// The form's own face; its menu takes it too.
inline constexpr FontStyle kFormFont{Face::Gothic, 9.0f, false};

// Label1, the date, top left: white.
inline constexpr TextLayout kDateText{
    {0, 0, 150, 240}, Anchor::Left, {255, 255, 255}, {Face::Gothic, 12.0f, true}};
// Label2, the time, bottom right: red 128, green 128, blue 255.
inline constexpr TextLayout kTimeText{
    {1800, 1680, 150, 240}, Anchor::Right, {128, 128, 255}, {Face::Gothic, 12.0f, true}};
// Label3, the speech, scrolling through the middle: black.
inline constexpr TextLayout kSpeechText{
    {kSpeechStart, 1320, 120, 285}, Anchor::Left, {0, 0, 0}, {Face::ProportionalGothic, 14.25f, true}};

// Image6, the invisible click area over the lower middle of the picture.
inline constexpr TwipsBox kSulkSpot{480, 1560, 975, 375};

// The version dialog, Pverinfo: its client area, a banner over all of it.
inline constexpr Twips kDialogClientWidth = 2955;
inline constexpr Twips kDialogClientHeight = 1785;
// The dialog's own face, which the button inherits.
inline constexpr FontStyle kDialogFont{Face::Gothic, 9.0f, false};
// Label1, her name, black on its plate of red 255, green 224, blue 192.
inline constexpr TwipsBox kNamePlate{120, 720, 1215, 375};
inline constexpr Rgb kNamePlateColour{255, 224, 192};
inline constexpr FontStyle kNameFont{Face::Gothic, 9.75f, false};
// Command1, OK.
inline constexpr TwipsBox kOkButton{2280, 1320, 495, 255};
// The side of the dialog's clear icon, in pixels; any size shows nothing.
inline constexpr int kNoIconPixels = 16;

// How many pixels short of its design's right edge a right-anchored text
// stops. The time's design reaches one pixel past the client area (1950
// twips against 1935); a bold face fills the last column of its cells, so
// the text stops at the client's edge, or every final digit would lose its
// right stroke.
constexpr int rightInsetPixels(const TextLayout& t)
{
    const int past = toPixels(t.design.left + t.design.width) - toPixels(kClientSize);
    return t.anchor == Anchor::Right && past > 0 ? past : 0;
}

// Best first, UTF-8. Where the MS faces are missing (everywhere but Japanese
// Windows) the IPA faces stand in, then any Japanese gothic: no distribution
// aliases the MS names, so fontconfig alone would hand back a Latin face
// without kana.
inline constexpr std::array<std::string_view, 7> kGothicFaces{
    "ＭＳ ゴシック",         "MS Gothic", "IPAGothic",  "IPAゴシック",
    "Noto Sans Mono CJK JP", "VL Gothic", "TakaoGothic"};
inline constexpr std::array<std::string_view, 7> kProportionalGothicFaces{
    "ＭＳ Ｐゴシック",  "MS PGothic", "IPAPGothic",  "IPA Pゴシック",
    "Noto Sans CJK JP", "VL PGothic", "TakaoPGothic"};

constexpr const std::array<std::string_view, 7>& faceFamilies(Face f)
{
    return f == Face::ProportionalGothic ? kProportionalGothicFaces : kGothicFaces;
}

static_assert(toPixels(kClientSize) == 129);
static_assert(toPixels(kFrameWidth) == 1 && toPixels(kWindowSize) == 131);
static_assert(toPixels(kSpeechStart) == 184, "the speech waits wholly outside the client area");
static_assert(rightInsetPixels(kTimeText) == 1 && rightInsetPixels(kDateText) == 0);
static_assert(toPixels(kDialogClientWidth) == 197 && toPixels(kDialogClientHeight) == 119);
static_assert(pointsToPixels(kTimeText.font.points) == 16 && pointsToPixels(kSpeechText.font.points) == 19);

} // namespace fumori
