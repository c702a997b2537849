// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The one table that says which layers of assets/src/fumori.svg make up each
// stored picture, one row for every frame the logic lists, in the order of
// the contact sheet. The layers are drawn in the order they appear in the SVG,
// so a row only names what is there, never the stacking; a change to a layer
// reaches every picture that lists it.

#include "logic/Frame.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace framegen {

// A stored picture's layers; its file name and label are the logic's own
// (frameFileStem, frameName).
struct FrameRow {
    fumori::Frame frame;
    std::vector<std::string_view> layers;
};

// Every picture of the girl shares these.
inline constexpr std::array<std::string_view, 6> kBody{"hair-back", "clothes",    "head",
                                                       "blush",     "hair-front", "ribbon"};

inline std::vector<FrameRow> frameTable()
{
    auto frame = [](fumori::Frame f, std::initializer_list<std::string_view> parts) {
        FrameRow row{f, {kBody.begin(), kBody.end()}};
        row.layers.insert(row.layers.end(), parts);
        return row;
    };
    return {
        frame(fumori::Image4(0), {"eyes-open", "mouth-calm", "arms-down"}),
        frame(fumori::Image4(1), {"eyes-half", "mouth-calm", "arms-down"}),
        frame(fumori::Image4(2), {"eyes-closed", "mouth-calm", "arms-down"}),
        frame(fumori::Image5, {"gloom-shade", "eyes-sulky", "mouth-pout", "arms-down", "gloom"}),
        frame(fumori::Image2(0), {"eyes-beaming", "mouth-beaming", "arms-down"}),
        frame(fumori::Image2(1), {"eyes-spiral-a", "mouth-wavy", "arms-down", "caption"}),
        frame(fumori::Image2(2), {"eyes-spiral-b", "mouth-wavy", "arms-down", "caption"}),
        frame(fumori::Image2(3), {"eyes-spiral-a", "mouth-shut", "arms-fists"}),
        frame(fumori::Image2(4), {"eyes-spiral-a", "mouth-round", "arms-fists"}),
        frame(fumori::Image2(5), {"eyes-spiral-a", "mouth-wide", "arms-fists"}),
        frame(fumori::Image3(0), {"eyes-beaming", "mouth-beaming", "arms-open", "sparkles"}),
        frame(fumori::Image3(1), {"eyes-beaming", "mouth-beaming", "arms-chest"}),
        frame(fumori::Image3(2), {"eyes-beaming", "mouth-shut", "arms-fists"}),
        frame(fumori::Image3(3), {"eyes-beaming", "mouth-round", "arms-fists"}),
        frame(fumori::Image3(4), {"eyes-beaming", "mouth-wide", "arms-fists"}),
    };
}

// The version dialog's banner: her face beside the title, a plaque behind
// the dialog's own label.
inline const std::vector<std::string_view>& bannerLayers()
{
    static const std::vector<std::string_view> layers{"hair-back", "clothes",       "head",
                                                      "blush",     "hair-front",    "ribbon",
                                                      "eyes-open", "mouth-beaming", "arms-down"};
    return layers;
}
inline const std::vector<std::string_view>& bannerDecor()
{
    static const std::vector<std::string_view> layers{"banner-title", "banner-plaque"};
    return layers;
}

// The icon: only her head, so the face stays large at 16 pixels.
inline const std::vector<std::string_view>& iconLayers()
{
    static const std::vector<std::string_view> layers{"hair-back", "head",      "blush",     "hair-front",
                                                      "ribbon",    "eyes-open", "mouth-calm"};
    return layers;
}

} // namespace framegen
