// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace fumori {

// Durations, and moments on a clock whose start its user names, in
// milliseconds.
using Millis = std::int64_t;

} // namespace fumori
