// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The version dialog's banner.

#include <QString>

#include <cstdint>

namespace framegen {

class Ground;
class SvgLayers;

// Her face beside the title on a ground like the frames' (its noise from
// seed), written as assets/banner.bmp.
void writeBanner(const SvgLayers& drawing, const SvgLayers& decor, const Ground& frameGround,
                 const QString& assets, std::uint64_t seed);

} // namespace framegen
