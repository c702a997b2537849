// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Icons.h"

#include "tools/framegen/BitmapFiles.h"
#include "tools/framegen/Fail.h"
#include "tools/framegen/FrameTable.h"
#include "tools/framegen/Palette.h"
#include "tools/framegen/Picture.h"
#include "tools/framegen/SvgLayers.h"

#include <QColor>
#include <QFile>
#include <QTransform>

#include <algorithm>
#include <array>

namespace framegen {

namespace {
constexpr int kIconSize = 32;
constexpr int kIconColours = 16;  // the first is the transparent one
constexpr int kIconInkGrey = 100; // a palette entry darker than this is ink
constexpr int kIconInkVotes = 5;  // of 16 sub-pixels, enough ink to draw a line
constexpr int kHicolorSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kCrispIconSize = 24;   // up to this size an icon is drawn pixel by pixel
constexpr int kIconEdgeDarker = 170; // QColor::darker's percentage for her silhouette
// The head's square in the drawing, for the icons.
constexpr QRectF kIconArea{27.5, 15.0, 74.0, 74.0};
// Outlines thicken as the icon shrinks, so they stay about a pixel wide.
double iconStrokes(int size) { return std::clamp(48.0 / size, 1.0, 2.6); }

QTransform iconTransform(int size)
{
    const double scale = size / kIconArea.width();
    return QTransform().scale(scale, scale).translate(-kIconArea.x(), -kIconArea.y());
}

// An icon so small that averaging would blur its outline into the hair:
// a pixel a line crosses takes the line's own colour, any other the average
// of the paint around the line, and a pixel is either covered or clear, so
// the outline stays one crisp pixel wide around a clean silhouette.
QImage crispIcon(const SvgLayers& drawing, int size)
{
    constexpr int s = kSupersample;
    const Picture big = compose(
        {{&drawing, iconLayers(), iconTransform(size) * QTransform::fromScale(s, s), iconStrokes(size)}},
        nullptr, QSize(size, size) * s);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<std::array<int, 4>, 2> sums{}; // paint, ink: r, g, b, count
            for (int j = 0; j < s; ++j)
                for (int i = 0; i < s; ++i) {
                    const auto k = static_cast<std::size_t>((y * s + j) * big.width + x * s + i);
                    if (big.alpha[k] < 128)
                        continue;
                    const QRgb c = big.colour[k];
                    auto& sum = sums[qGray(c) < kIconInkGrey ? 1 : 0];
                    sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), ++sum[3];
                }
            const int covered = sums[0][3] + sums[1][3];
            if (covered * 2 < s * s) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const auto& sum = sums[1][3] >= kIconInkVotes || sums[0][3] == 0 ? sums[1] : sums[0];
            image.setPixel(x, y, qRgb(sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3]));
        }
    }
    // Her edge against the desktop: each covered pixel beside a clear one
    // takes a darker shade of its own colour, so the outline follows the
    // hair and the ribbon on any background.
    const QImage filled = image;
    auto clear = [&filled, size](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && qAlpha(filled.pixel(x, y)) == 0;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb c = filled.pixel(x, y);
            if (qAlpha(c) == 0 || qGray(c) < kIconInkGrey
                || !(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)))
                continue;
            image.setPixel(x, y, QColor(c).darker(kIconEdgeDarker).rgb());
        }
    return image;
}

} // namespace

void writeIcons(const SvgLayers& drawing, const QString& assets)
{
    const QString icons = assets + QStringLiteral("/icons");
    makeDirectory(icons);

    // The window icon: 16 colours, one of them the transparent surround.
    // Its colours are chosen on a four times larger rendering, where the
    // drawing's flat fills outnumber the blends of the edges.
    const Pass head{&drawing, iconLayers(), iconTransform(kIconSize), iconStrokes(kIconSize)};
    const Picture face = compose({head}, nullptr, QSize(kIconSize, kIconSize));
    Pass bigHead = head;
    bigHead.toPicture *= QTransform::fromScale(kSupersample, kSupersample);
    const Picture big = compose({bigHead}, nullptr, QSize(kIconSize, kIconSize) * kSupersample);
    const Palette palette({&big}, {}, kIconColours - 1, 1);
    // A pixel a line crosses takes the line's ink, so outlines and eyes stay
    // crisp; every other pixel takes the colour nearest its average.
    const std::vector<std::uint8_t> bigIndices = palette.indices(big);
    const std::vector<std::uint8_t> averaged = palette.indices(face);
    std::vector<std::uint8_t> indices(face.colour.size());
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            std::array<int, kIconColours> votes{};
            for (int j = 0; j < kSupersample; ++j)
                for (int i = 0; i < kSupersample; ++i) {
                    const auto k =
                        static_cast<std::size_t>((y * kSupersample + j) * big.width + x * kSupersample + i);
                    if (big.alpha[k] >= 128)
                        ++votes[bigIndices[k]];
                }
            int dark = 0, darkest = -1;
            for (int c = 0; c < kIconColours - 1; ++c) {
                if (qGray(palette.colours()[static_cast<std::size_t>(c)]) >= kIconInkGrey)
                    continue;
                dark += votes[static_cast<std::size_t>(c)];
                if (darkest < 0
                    || votes[static_cast<std::size_t>(c)] > votes[static_cast<std::size_t>(darkest)])
                    darkest = c;
            }
            const auto k = static_cast<std::size_t>(y * kIconSize + x);
            indices[k] = dark >= kIconInkVotes ? static_cast<std::uint8_t>(darkest) : averaged[k];
        }
    }
    std::vector<bool> clear(indices.size());
    std::vector<QRgb> colours{qRgb(0, 0, 0)};
    colours.insert(colours.end(), palette.colours().begin(), palette.colours().end());
    QImage png(kIconSize, kIconSize, QImage::Format_Indexed8);
    QList<QRgb> table(colours.begin(), colours.end());
    table[0] = qRgba(0, 0, 0, 0);
    png.setColorTable(table);
    for (std::size_t k = 0; k < indices.size(); ++k) {
        clear[k] = face.alpha[k] < 128;
        indices[k] = clear[k] ? 0 : static_cast<std::uint8_t>(indices[k] + 1);
        png.setPixel(static_cast<int>(k) % kIconSize, static_cast<int>(k) / kIconSize, indices[k]);
    }
    writeIco4(icons + QStringLiteral("/fumori.ico"), kIconSize, indices, clear, colours);
    savePng(png, icons + QStringLiteral("/fumori.png"));

    const QString scalable = icons + QStringLiteral("/hicolor/scalable/apps");
    makeDirectory(scalable);
    QFile svg(scalable + QStringLiteral("/fumori.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || svg.write(drawing.extract(iconLayers(), kIconArea,
                                     QStringLiteral(" Her icon, drawn by tools/framegen from the layers of "
                                                    "assets/src/fumori.svg: change those, not this. ")))
            < 0)
        fail(QStringLiteral("cannot write %1").arg(svg.fileName()));

    // The desktop's theme sizes, in full colour with soft edges; the
    // smallest drawn for their pixels instead.
    for (int size : kHicolorSizes) {
        const QString dir = icons + QStringLiteral("/hicolor/%1x%1/apps").arg(size);
        makeDirectory(dir);
        if (size <= kCrispIconSize) {
            savePng(crispIcon(drawing, size), dir + QStringLiteral("/fumori.png"));
            continue;
        }
        const Picture picture = compose({{&drawing, iconLayers(), iconTransform(size), iconStrokes(size)}},
                                        nullptr, QSize(size, size));
        QImage image(size, size, QImage::Format_ARGB32);
        for (std::size_t k = 0; k < picture.colour.size(); ++k) {
            const QRgb c = picture.colour[k];
            image.setPixel(static_cast<int>(k) % size, static_cast<int>(k) / size,
                           qRgba(qRed(c), qGreen(c), qBlue(c), picture.alpha[k]));
        }
        savePng(image, dir + QStringLiteral("/fumori.png"));
    }
}

} // namespace framegen
