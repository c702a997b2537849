// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logic/Layout.h"

#include <QColor>

namespace fumori {

// A colour of the layout table as Qt takes it.
constexpr QColor qColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

} // namespace fumori
