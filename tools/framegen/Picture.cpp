// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Picture.h"

#include <QPainter>

#include <algorithm>

namespace framegen {

// Draws SVG layers enlarged and averages each block of sub-pixels into one pixel, which gives the
// soft edges. compose() paints the passes onto one transparent canvas, blends in the ground where
// there is one, and records colour, coverage and ground tone per pixel, row by row from the top.
// Palette reads those arrays to fit colours and choose indices. toImage() uses the colours alone
// and drops the coverage.
QImage Picture::toImage() const
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colour[static_cast<std::size_t>(y * width + x)]);
    return image;
}

Picture compose(const std::vector<Pass>& passes, const Ground* ground, QSize size)
{
    constexpr int s = kSupersample;
    QImage big(size * s, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the canvas is read. Passes are painted in order,
        // so a later one covers an earlier one.
        QPainter painter(&big);
        for (const Pass& pass : passes)
            painter.drawImage(0, 0,
                              pass.drawing->render(pass.layers, size * s,
                                                   pass.toPicture * QTransform::fromScale(s, s),
                                                   pass.strokeScale));
    }

    Picture picture;
    picture.width = size.width();
    picture.height = size.height();
    const auto count = static_cast<std::size_t>(picture.width * picture.height);
    picture.colour.resize(count);
    picture.groundOnly.resize(count);
    picture.groundTone.resize(count);
    picture.alpha.resize(count);

    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            double r = 0, g = 0, b = 0, alpha = 0, tone = 0;
            for (int j = 0; j < s; ++j) {
                const auto* row = reinterpret_cast<const QRgb*>(big.constScanLine(y * s + j));
                for (int i = 0; i < s; ++i) {
                    const QRgb px = row[x * s + i]; // premultiplied
                    const double a = qAlpha(px) / 255.0;
                    double gr = 0, gg = 0, gb = 0;
                    if (ground) {
                        // Sampled at the sub-pixel's centre: with four to a side the offsets are
                        // 0.125, 0.375, 0.625 and 0.875.
                        const double t = ground->tone(x + (i + 0.5) / s, y + (j + 0.5) / s);
                        const QRgb under = ground->colour(t);
                        gr = qRed(under), gg = qGreen(under), gb = qBlue(under);
                        tone += t;
                    }
                    // The drawing's channel already carries its alpha, so only the ground is
                    // weighted, by what the drawing leaves uncovered.
                    r += qRed(px) + (1 - a) * gr;
                    g += qGreen(px) + (1 - a) * gg;
                    b += qBlue(px) + (1 - a) * gb;
                    alpha += qAlpha(px);
                }
            }
            const double n = s * s;
            const auto k = static_cast<std::size_t>(y * picture.width + x);
            // Without a ground the sums are premultiplied: divide by coverage.
            const double scale = ground || alpha == 0 ? 1.0 / n : 255.0 / alpha;
            // Without a ground, 8 opaque sub-pixels of red 200 sum to 1600 with alpha 2040; the
            // scale is 0.125 and the red comes back as 200, not darkened by the empty part. The
            // cap guards against rounding past 255.
            auto channel = [scale](double sum) { return std::min(255, static_cast<int>(sum * scale + 0.5)); };
            picture.colour[k] = qRgb(channel(r), channel(g), channel(b));
            picture.alpha[k] = ground ? 255 : static_cast<int>(alpha / n + 0.5);
            // A single faintly touched sub-pixel clears this flag, and the pixel is then matched
            // by colour instead of tone.
            picture.groundOnly[k] = ground && alpha == 0;
            picture.groundTone[k] = tone / n;
        }
    }
    return picture;
}

} // namespace framegen
