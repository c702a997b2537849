// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// One palette for a set of pictures. The ground's ramp comes first and is
// fixed; the colours the drawing fills with (large flat areas) are kept
// exactly, so skin and hair never band; the remaining entries are fitted to
// the anti-aliased edges by a few rounds of k-means. Every step is
// deterministic, so the same drawing always gives the same palette.

#include "tools/framegen/Picture.h"

#include <QRgb>

#include <cstdint>
#include <vector>

namespace framegen {

// A fill is a colour at least this many pixels of a frame use.
inline constexpr int kPinnedFill = 48;

class Palette {
public:
    // A colour used by at least `pinnedCount` pixels keeps its exact value.
    // Pixels less than half covered (an icon's surroundings) are left out.
    Palette(const std::vector<const Picture*>& pictures, std::vector<QRgb> ramp, int size, int pinnedCount);

    const std::vector<QRgb>& colours() const { return colours_; }
    // Pixel indices, row by row from the top; no dithering.
    std::vector<std::uint8_t> indices(const Picture& picture) const;

private:
    int nearest(QRgb colour) const;

    std::vector<QRgb> colours_;
    int rampSize_;
};

} // namespace framegen
