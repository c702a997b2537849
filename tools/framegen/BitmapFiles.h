// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#pragma once
// Writers for the two old formats the program stores, done by hand because
// Qt's own BMP writer drops to 4 bits whenever 16 colours would do, and Qt
// writes no ICO at all.

#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

namespace framegen {

// Each stops the run with a message when the file system refuses.
void makeDirectory(const QString& path);
void savePng(const QImage& image, const QString& path);

// An uncompressed 8-bit Windows bitmap (BITMAPINFOHEADER, BI_RGB) with a
// full 256-entry palette; `indices` row by row from the top.
void writeBmp8(const QString& path, int width, int height, const std::vector<std::uint8_t>& indices,
               const std::vector<QRgb>& palette);

// A single-image icon of 16 colours (4 bits per pixel) with its 1-bit mask;
// pixels where `transparent` is set show the desktop through.
void writeIco4(const QString& path, int size, const std::vector<std::uint8_t>& indices,
               const std::vector<bool>& transparent, const std::vector<QRgb>& palette);

} // namespace framegen
