// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// One picture at its stored size, in full colour, before it gets a palette.
// It remembers which pixels show nothing but the ground, and where on the
// ground's ramp they lie, so those pixels take the ramp's entries exactly.

#include "tools/framegen/Ground.h"
#include "tools/framegen/SvgLayers.h"

#include <QImage>
#include <QRgb>

#include <string_view>
#include <vector>

namespace framegen {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> colour;       // row by row, top first
    std::vector<bool> groundOnly;   // nothing of the girl covers the pixel
    std::vector<double> groundTone; // the ground's ramp position there
    std::vector<int> alpha;         // 0..255; below 255 only without a ground

    QImage toImage() const;
};

// The drawing is rendered `kSupersample` times larger and each block of
// pixels averaged: an area filter, the sharpest that leaves no ringing or
// halo around the dark outlines. Without a ground the picture keeps its alpha and
// its colours are not premultiplied.
inline constexpr int kSupersample = 4;

// One drawing's layers placed on the picture.
struct Pass {
    const SvgLayers* drawing;
    std::vector<std::string_view> layers;
    QTransform toPicture;
    double strokeScale = 1.0;
};

// The passes are drawn in order over the ground (or over nothing).
Picture compose(const std::vector<Pass>& passes, const Ground* ground, QSize size);

} // namespace framegen
