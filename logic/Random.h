// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace fumori {

// A uniform single-precision draw in [0, 1) from 32 random bits. Taking the
// top 24 bits keeps every value exact in a float; rounding a double draw to
// float instead can yield exactly 1.0 and push floor(n * r) out of range.
constexpr float unitFloatFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

// floor(n * r): a whole number 0 ... n - 1 with equal chance.
int pick(int n, float r);

} // namespace fumori
