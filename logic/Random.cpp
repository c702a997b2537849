// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "logic/Random.h"

#include <cassert>
#include <cmath>

namespace fumori {

int pick(int n, float r)
{
    assert(r >= 0.0f && r < 1.0f);
    const int k = static_cast<int>(std::floor(static_cast<float>(n) * r));
    assert(k >= 0 && k < n);
    return k;
}

} // namespace fumori
