// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstring>

namespace fumori {

// Row copies between images of one depth of whole bytes, where a painter
// would only copy the same bytes at the price of setting itself up. The
// rectangles lie inside both images; nothing is checked or converted.

// Copies from's part source into into at to.
inline void copyPixels(QImage& into, QPoint to, const QImage& from, const QRect& source)
{
    const int bytesPerPixel = from.depth() / 8;
    const auto bytes = static_cast<std::size_t>(source.width() * bytesPerPixel);
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(into.scanLine(to.y() + y) + to.x() * bytesPerPixel,
                    from.constScanLine(source.y() + y) + source.x() * bytesPerPixel, bytes);
}

// Swaps the pixels of a's part at with the whole of b.
inline void swapPixels(QImage& a, QPoint at, QImage& b)
{
    const int bytesPerPixel = a.depth() / 8;
    const auto bytes = qsizetype(b.width()) * bytesPerPixel;
    for (int y = 0; y < b.height(); ++y) {
        uchar* row = a.scanLine(at.y() + y) + at.x() * bytesPerPixel;
        std::swap_ranges(row, row + bytes, b.scanLine(y));
    }
}

} // namespace fumori
