// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Banner.h"

#include "tools/framegen/BitmapFiles.h"
#include "tools/framegen/FrameTable.h"
#include "tools/framegen/Ground.h"
#include "tools/framegen/Palette.h"
#include "tools/framegen/Picture.h"
#include "tools/framegen/SvgLayers.h"

#include <QSize>

namespace framegen {

namespace {
// Composes two sets of layers over a freshly built ground into one 200 by 120 picture, then
// reduces it to palette indices and hands those, with the colours, to writeBmp8.
constexpr QSize kBannerSize{200, 120};
// The girl's place on the banner: right of the title, her chest under the OK button.
constexpr double kBannerScale = 0.92;
// Chosen so that x = 64.5 in the drawing lands on banner x = 146: the offset is 146 - 59.34 =
// 86.66, and 64.5 * 0.92 + 86.66 gives 146 again.
constexpr QPointF kBannerOffset{146.0 - 64.5 * kBannerScale, 3.0};
} // namespace

void writeBanner(const SvgLayers& drawing, const SvgLayers& decor, const Ground& frameGround,
                 const QString& assets, std::uint64_t seed)
{
    const Ground ground(QColor(frameGround.colour(0.0)), QColor(frameGround.colour(1.0)),
                        kBannerSize.height(), seed);
    // Scale comes first, so the offset counts in banner pixels and is not shrunk itself.
    const QTransform place = QTransform::fromScale(kBannerScale, kBannerScale)
        * QTransform::fromTranslate(kBannerOffset.x(), kBannerOffset.y());
    const Picture banner = compose({{&drawing, bannerLayers(), place}, {&decor, bannerDecor(), QTransform()}},
                                   &ground, kBannerSize);
    const Palette palette({&banner}, groundRamp(ground), 256, kPinnedFill / 4);
    writeBmp8(assets + QStringLiteral("/banner.bmp"), kBannerSize.width(), kBannerSize.height(),
              palette.indices(banner), palette.colours());
}

} // namespace framegen
