// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "form/FrameStore.h"

#include "logic/Layout.h"
#include "logic/Startup.h"
#include "qtlayout/BuiltInPicture.h"

#include <QImageReader>

#include <algorithm>
#include <cstring>
#include <utility>

namespace fumori {

namespace {

// Reads bitmaps from a folder into a table ordered like kAllFrames and works out, for two of them,
// the rectangle in which they differ. A filled store comes from load alone: it reads each picture
// through readFrame, which checks size and format, compares the palettes and returns the store by
// value, so a failure leaves no half-filled one behind. From then on the pictures are only read;
// what still changes is the table of rectangles, which changedArea fills pair by pair.
QString framePath(const QString& folder, Frame f)
{
    return folder + QLatin1Char('/') + QString::fromStdString(frameFileStem(f)) + QStringLiteral(".bmp");
}

// The stored picture of f, checked to be one the window was drawn for.
QImage readFrame(const QString& folder, Frame f)
{
    const QSize expected(toPixels(kClientSize), toPixels(kClientSize));
    const QString path = framePath(folder, f);
    QImageReader reader(path);
    readAs(reader, "bmp");
    QImage image = reader.read();
    // Tested before the size: a null image measures 0 x 0 and would be reported as a picture of
    // the wrong size, without the reader's reason.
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
    if (image.format() != QImage::Format_Indexed8)
        throw FrameStoreError(QStringLiteral("the picture of %1 in %2 has no palette of 8 bits a pixel")
                                  .arg(QString::fromStdString(frameName(f)), path)
                                  .toStdString());
    return image;
}

// The smallest rectangle outside which two pictures of one size and
// depth hold the same pixels; empty for the same picture.
QRect differingPixels(const QImage& a, const QImage& b)
{
    Q_ASSERT(a.size() == b.size() && a.depth() == b.depth());
    // The search runs over bytes and divides back to pixels. In 32 bits a pixel is 4 bytes, so a
    // first difference at byte 41 lies in column 41 / 4 = 10.
    const int bytes = a.depth() / 8;
    const int width = a.width() * bytes;
    const int height = a.height();
    // Inside out to begin with, so the first differing row sets all four; a bottom still at -1
    // means no row differed.
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const uchar* rowA = a.constScanLine(y);
        const uchar* rowB = b.constScanLine(y);
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(width)) == 0)
            continue;
        top = std::min(top, y);
        bottom = y;
        int first = 0;
        // Neither scan needs a bound: memcmp has just found a differing byte in this row, and both
        // stop there at the latest.
        while (rowA[first] == rowB[first])
            ++first;
        int last = width - 1;
        while (rowA[last] == rowB[last])
            --last;
        left = std::min(left, first / bytes);
        right = std::max(right, last / bytes);
    }
    // Both corners belong to the rectangle: left 10 and right 12 make it 3 wide.
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

FrameStore FrameStore::load(const QString& folder)
{
    FrameStore store;
    // Read ahead of the loop because every palette is compared with this one, wherever
    // kStartPicture stands in kAllFrames.
    const QImage start = readFrame(folder, kStartPicture);
    for (std::size_t slot = 0; slot < kFrames; ++slot) {
        const Frame f = kAllFrames.at(slot);
        QImage image = f == kStartPicture ? start : readFrame(folder, f);
        // One palette for all, so that the ground does not shimmer as she blinks.
        if (image.colorTable() != start.colorTable())
            throw FrameStoreError(
                QStringLiteral("the picture of %1 in %2 has another palette than the one of %3")
                    .arg(QString::fromStdString(frameName(f)), framePath(folder, f),
                         QString::fromStdString(frameName(kStartPicture)))
                    .toStdString());
        store.m_pictures.at(slot) = std::move(image);
    }
    return store;
}

std::size_t FrameStore::slotOf(Frame f)
{
    // With assertions compiled out, a frame not in the list yields kFrames, and the at() of the
    // callers throws.
    const auto* found = std::find(kAllFrames.begin(), kAllFrames.end(), f);
    Q_ASSERT(found != kAllFrames.end());
    return static_cast<std::size_t>(found - kAllFrames.begin());
}

const QImage& FrameStore::picture(Frame f) const { return m_pictures.at(slotOf(f)); }

QImage FrameStore::rgbPicture(Frame f) const { return picture(f).convertToFormat(QImage::Format_RGB32); }

QRect FrameStore::changedArea(Frame from, Frame to) const
{
    const std::size_t a = slotOf(from);
    const std::size_t b = slotOf(to);
    // A difference is the same both ways, so a pair is kept once, under its smaller slot: 7 to 2
    // and 2 to 7 share [2][7]. The optional tells a pair not yet compared from one found equal,
    // whose rectangle is empty.
    std::optional<QRect>& known = m_changed.at(std::min(a, b)).at(std::max(a, b));
    if (!known)
        known = differingPixels(rgbPicture(from), rgbPicture(to));
    return *known;
}

} // namespace fumori
