// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "FrameStore.h"

#include "BuiltInPicture.h"
#include "Layout.h"

#include <QImageReader>

#include <algorithm>

namespace fumori {

// Loads the picture of every frame once, checks it, and serves frame changes that touch only the
// pixels that differ. load throws on the first picture it rejects, so a store it returns is
// complete, with equal sizes and 256-entry palettes. turn relies on both: it takes a rectangle
// from changedArea and writes just that part of the caller's image through the palette.
// changedArea compares a pair of frames on first use and keeps the answer in m_changed.
FrameStore FrameStore::load(const QString& folder)
{
    const QSize expected(toPixels(kClientSize), toPixels(kClientSize));
    FrameStore store;
    for (const Frame f : kAllFrames) {
        const QString path =
            folder + QLatin1Char('/') + QString::fromStdString(frameFileStem(f)) + QStringLiteral(".bmp");
        QImageReader reader(path);
        readAs(reader, "bmp");
        const QImage image = reader.read();
        // A null image has size 0 x 0, so this test comes before the size check, which would
        // otherwise hide the reader's own error text.
        if (image.isNull())
            throw FrameStoreError(QStringLiteral("cannot load the picture of %1 from %2: %3")
                                      .arg(QString::fromStdString(frameName(f)), path, reader.errorString())
                                      .toStdString());
        if (image.size() != expected)
            throw FrameStoreError(QStringLiteral("the picture of %1 in %2 is %3 x %4 pixels, not %5 x %6")
                                      .arg(QString::fromStdString(frameName(f)), path)
                                      .arg(image.width())
                                      .arg(image.height())
                                      .arg(expected.width())
                                      .arg(expected.height())
                                      .toStdString());
        // turn reads one byte a pixel as a palette index, which fits only this format.
        if (image.format() != QImage::Format_Indexed8)
            throw FrameStoreError(QStringLiteral("the picture of %1 in %2 has no palette of 8 bits a pixel")
                                      .arg(QString::fromStdString(frameName(f)), path)
                                      .toStdString());
        // Every index a byte can hold gets a colour, so turning a picture
        // may look any pixel up unchecked; unused ones are black.
        QList<QRgb> palette = image.colorTable();
        palette.resize(256, qRgb(0, 0, 0));
        QImage& stored = store.m_pictures[static_cast<std::size_t>(frameSlot(f))];
        stored = image;
        stored.setColorTable(palette);
    }
    return store;
}

const QImage& FrameStore::picture(Frame f) const
{
    return m_pictures.at(static_cast<std::size_t>(frameSlot(f)));
}

QImage FrameStore::rgbPicture(Frame f) const { return picture(f).convertToFormat(QImage::Format_RGB32); }

// shown must already hold the picture of from: pixels outside the returned rectangle are not
// written, so other content would stay there.
QRect FrameStore::turn(QImage& shown, Frame from, Frame to) const
{
    Q_ASSERT(shown.format() == QImage::Format_RGB32 && shown.size() == picture(to).size());
    const QRect area = changedArea(from, to);
    const QImage& source = picture(to);
    const QList<QRgb> palette = source.colorTable(); // 256 entries, as load made it
    const QRgb* colours = palette.constData();
    // For equal pictures the area is QRect(), with top 0 and bottom -1, so no row is visited.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* in = source.constScanLine(y) + area.left();
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            out[x] = colours[in[x]] | 0xff000000u;
    }
    return area;
}

namespace {

QRect differingPixels(const QImage& a, const QImage& b)
{
    Q_ASSERT(a.size() == b.size() && a.depth() == 32 && b.depth() == 32);
    // The bounds start crossed, so the first difference sets all four. Differences at (7, 2) and
    // (3, 5) give left 3, top 2, right 7, bottom 5.
    int top = a.height(), bottom = -1, left = a.width(), right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const quint32*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const quint32*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect FrameStore::changedArea(Frame from, Frame to) const
{
    const auto a = static_cast<std::size_t>(frameSlot(from));
    const auto b = static_cast<std::size_t>(frameSlot(to));
    // The difference is the same in both directions, so the smaller slot goes first: 4 to 1 and 1
    // to 4 share entry [1][4].
    std::optional<QRect>& known = m_changed.at(std::min(a, b)).at(std::max(a, b));
    // An unset optional means not compared yet; an empty rectangle is a kept result.
    if (!known)
        known = differingPixels(rgbPicture(from), rgbPicture(to));
    return *known;
}

} // namespace fumori
