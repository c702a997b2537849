// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The one table that says which layers of assets/src/fumori.svg make up each
// stored picture. The layers are drawn in the order they appear in the SVG,
// so a row only names what is there, never the stacking; a change to a layer
// reaches every picture that lists it.

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace framegen {

struct FrameRow {
    std::string_view holder;    // the holder as the window names it
    std::string_view file;      // under assets/frames/, without ".bmp"
    std::vector<std::string_view> layers;
};

// Every picture of the girl shares these.
inline constexpr std::array<std::string_view, 6> kBody{
    "hair-back", "clothes", "head", "blush", "hair-front", "ribbon"};

inline std::vector<FrameRow> frameTable()
{
    auto frame = [](std::string_view holder, std::string_view file,
                    std::initializer_list<std::string_view> parts) {
        FrameRow row{holder, file, {kBody.begin(), kBody.end()}};
        row.layers.insert(row.layers.end(), parts);
        return row;
    };
    return {
        frame("Image4(0)", "Image4_0", {"eyes-open", "mouth-calm", "arms-down"}),
        frame("Image4(1)", "Image4_1", {"eyes-half", "mouth-calm", "arms-down"}),
        frame("Image4(2)", "Image4_2", {"eyes-closed", "mouth-calm", "arms-down"}),
        frame("Image5", "Image5", {"gloom-shade", "eyes-sulky", "mouth-pout", "arms-down", "gloom"}),
        frame("Image2(0)", "Image2_0", {"eyes-beaming", "mouth-beaming", "arms-down"}),
        frame("Image2(1)", "Image2_1", {"eyes-spiral-a", "mouth-wavy", "arms-down", "caption"}),
        frame("Image2(2)", "Image2_2", {"eyes-spiral-b", "mouth-wavy", "arms-down", "caption"}),
        frame("Image2(3)", "Image2_3", {"eyes-spiral-a", "mouth-shut", "arms-fists"}),
        frame("Image2(4)", "Image2_4", {"eyes-spiral-a", "mouth-round", "arms-fists"}),
        frame("Image2(5)", "Image2_5", {"eyes-spiral-a", "mouth-wide", "arms-fists"}),
        frame("Image3(0)", "Image3_0", {"eyes-beaming", "mouth-beaming", "arms-open", "sparkles"}),
        frame("Image3(1)", "Image3_1", {"eyes-beaming", "mouth-beaming", "arms-chest"}),
        frame("Image3(2)", "Image3_2", {"eyes-beaming", "mouth-shut", "arms-fists"}),
        frame("Image3(3)", "Image3_3", {"eyes-beaming", "mouth-round", "arms-fists"}),
        frame("Image3(4)", "Image3_4", {"eyes-beaming", "mouth-wide", "arms-fists"}),
    };
}

// The version dialog's banner: her face beside the title, a plaque behind
// the dialog's own label.
inline const std::vector<std::string_view>& bannerLayers()
{
    static const std::vector<std::string_view> layers{
        "hair-back", "clothes", "head", "blush", "hair-front", "ribbon",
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
    static const std::vector<std::string_view> layers{
        "hair-back", "head", "blush", "hair-front", "ribbon", "eyes-open", "mouth-calm"};
    return layers;
}

} // namespace framegen
