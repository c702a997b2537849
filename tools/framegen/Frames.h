// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// The stored pictures: every frame the logic lists, drawn from its layers.

#include "logic/Frame.h"
#include "logic/Layout.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace framegen {

class Ground;
class SvgLayers;

// One picture fills the client area.
inline constexpr QSize kFrameSize{fumori::toPixels(fumori::kClientSize),
                                  fumori::toPixels(fumori::kClientSize)};

struct StoredFrame {
    fumori::Frame frame;
    QImage image; // exactly as stored
};

// Composes each row of the frame table over the ground, fits one palette of
// 256 colours to all of them and writes them as 8-bit bitmaps under
// assets/frames/; returns them in the table's order.
std::vector<StoredFrame> writeFrames(const SvgLayers& drawing, const Ground& ground, const QString& assets);

} // namespace framegen
