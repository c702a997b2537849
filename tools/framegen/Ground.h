// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The mottled pale-blue ground behind the girl. Its colour runs along one
// line between two tones taken from the drawing (deeper at the top, where
// the white date sits, paler below); soft noise with a fixed seed moves each
// point a little along that line. Being one-dimensional, the ground fits a
// short reserved ramp of the palette and never shimmers between frames.

#include <QColor>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace framegen {

// Palette entries reserved for a ground's ramp.
inline constexpr int kGroundRamp = 40;

class Ground {
public:
    Ground(QColor top, QColor bottom, double height, std::uint64_t seed);

    // Position along the ramp, 0 (top tone) to 1 (bottom tone), at a point in
    // user units (one unit is one pixel of the stored picture).
    double tone(double x, double y) const;
    QRgb colour(double tone) const;

private:
    double noise(double x, double y, int octave) const;

    QColor top_;
    QColor bottom_;
    double height_;
    std::vector<double> lattice_;
};

// The ground's tones from top to bottom in kGroundRamp steps, for a palette.
std::vector<QRgb> groundRamp(const Ground& ground);

} // namespace framegen
