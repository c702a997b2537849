// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Ground.h"

#include <algorithm>
#include <cmath>

namespace framegen {

namespace {
// Computes the tone and colour of the background at a point. The constructor fills a lattice with
// seeded random values, noise() blends the four around a point, and tone() adds two octaves of
// that to a vertical gradient. colour() then turns the tone into RGB. The lattice is written only
// during construction, so equal arguments give equal results afterwards.
constexpr int kLattice = 64;                     // noise cells per side, wrapping
constexpr double kCellUnits[] = {21.0, 9.0};     // cell size of each octave, in pixels
constexpr double kOctaveWeight[] = {0.11, 0.05}; // tone shift each octave adds at most

// splitmix64: a fixed, portable sequence, unlike the standard distributions.
std::uint64_t nextRandom(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }
} // namespace

Ground::Ground(QColor top, QColor bottom, double height, std::uint64_t seed)
    : top_(top),
      bottom_(bottom),
      height_(height),
      lattice_(2 * kLattice * kLattice)
{
    std::uint64_t state = seed;
    // The shift keeps 53 bits, which a double holds exactly; dividing by 2^53 gives 0 up to but
    // not including 1, stretched here to -1 up to 1.
    for (double& value : lattice_)
        value = static_cast<double>(nextRandom(state) >> 11) / 9007199254740992.0 * 2.0 - 1.0;
}

double Ground::noise(double x, double y, int octave) const
{
    const double u = x / kCellUnits[octave];
    const double v = y / kCellUnits[octave];
    const int i = static_cast<int>(std::floor(u));
    const int j = static_cast<int>(std::floor(v));
    const double fu = smooth(u - i);
    const double fv = smooth(v - j);
    auto at = [&](int a, int b) {
        // % keeps the sign in C++, so -1 would index outside the lattice; adding 64 first turns it
        // into 63.
        const int wa = ((a % kLattice) + kLattice) % kLattice;
        const int wb = ((b % kLattice) + kLattice) % kLattice;
        // Each octave has its own block of 64 * 64 values; the second starts at 4096.
        return lattice_[static_cast<std::size_t>(octave * kLattice * kLattice + wb * kLattice + wa)];
    };
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fu;
    const double low = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fu;
    return top + (low - top) * fv;
}

double Ground::tone(double x, double y) const
{
    double t = y / height_;
    for (int octave = 0; octave < 2; ++octave)
        t += kOctaveWeight[octave] * noise(x, y, octave);
    // Noise can push the tone past either end: at y = 0 it may reach about -0.16.
    return std::clamp(t, 0.0, 1.0);
}

QRgb Ground::colour(double tone) const
{
    auto mix = [tone](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * tone)); };
    return qRgb(mix(top_.red(), bottom_.red()), mix(top_.green(), bottom_.green()),
                mix(top_.blue(), bottom_.blue()));
}

std::vector<QRgb> groundRamp(const Ground& ground)
{
    std::vector<QRgb> ramp;
    // Dividing by 39 rather than 40 makes the first and last entries exactly the two end tones.
    for (int k = 0; k < kGroundRamp; ++k)
        ramp.push_back(ground.colour(static_cast<double>(k) / (kGroundRamp - 1)));
    return ramp;
}

} // namespace framegen
