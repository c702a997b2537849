// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace framegen {

// Prints a text's outline in family at pixels as SVG path data, for
// captions the drawing holds as paths; returns the exit code.
int printTextPath(const QString& family, int pixels, const QString& text);

} // namespace framegen
