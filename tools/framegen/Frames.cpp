// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Frames.h"

#include "tools/framegen/BitmapFiles.h"
#include "tools/framegen/Fail.h"
#include "tools/framegen/FrameTable.h"
#include "tools/framegen/Ground.h"
#include "tools/framegen/Palette.h"
#include "tools/framegen/Picture.h"
#include "tools/framegen/SvgLayers.h"

#include <algorithm>

namespace framegen {

namespace {

// The table draws every frame the window stores, each once.
void checkCoversEveryFrame(const std::vector<FrameRow>& table)
{
    // Counting rows, not just finding one, catches a frame left out (0) as well as one listed
    // twice (2).
    for (const fumori::Frame f : fumori::kAllFrames) {
        const auto rows =
            std::count_if(table.begin(), table.end(), [f](const FrameRow& row) { return row.frame == f; });
        if (rows != 1)
            fail(QStringLiteral("the frame table has %1 rows for %2")
                     .arg(rows)
                     .arg(QString::fromStdString(fumori::frameName(f))));
    }
    // Each listed frame has matched exactly one row by now, so a longer table must hold a row that
    // matched none.
    if (table.size() != fumori::kAllFrames.size())
        fail(QStringLiteral("the frame table has rows for frames the window does not store"));
}

QImage indexedImage(const Picture& picture, const std::vector<std::uint8_t>& indices,
                    const std::vector<QRgb>& palette)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    // The colour table goes in before the pixels, because setPixel on an Indexed8 image takes an
    // index into it.
    image.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, indices[static_cast<std::size_t>(y * picture.width + x)]);
    return image;
}

} // namespace

std::vector<StoredFrame> writeFrames(const SvgLayers& drawing, const Ground& ground, const QString& assets)
{
    const std::vector<FrameRow> table = frameTable();
    // Checked before anything is drawn or written, so a bad table stops the run with the stored
    // files untouched.
    checkCoversEveryFrame(table);
    std::vector<Picture> pictures;
    for (const FrameRow& row : table)
        pictures.push_back(compose({{&drawing, row.layers, QTransform()}}, &ground, kFrameSize));

    // The pointers are taken only once `pictures` is complete; a later push_back could move its
    // elements and leave them dangling.
    std::vector<const Picture*> all;
    for (const Picture& p : pictures)
        all.push_back(&p);
    // The 256 entries include the ramp's 40, which leaves 216 for the drawing. Fitting all
    // pictures together gives a colour the same index in each of them.
    const Palette palette(all, groundRamp(ground), 256, kPinnedFill);

    makeDirectory(assets + QStringLiteral("/frames"));
    std::vector<StoredFrame> stored;
    // `pictures` was filled in table order, so index i names the same frame in both. One set of
    // indices feeds the file and the returned image, which keeps them identical.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::vector<std::uint8_t> indices = palette.indices(pictures[i]);
        const QString name = QString::fromStdString(fumori::frameFileStem(table[i].frame));
        writeBmp8(assets + QStringLiteral("/frames/") + name + QStringLiteral(".bmp"), kFrameSize.width(),
                  kFrameSize.height(), indices, palette.colours());
        stored.push_back({table[i].frame, indexedImage(pictures[i], indices, palette.colours())});
    }
    return stored;
}

} // namespace framegen
