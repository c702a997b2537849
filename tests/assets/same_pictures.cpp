// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// Whether the pictures framegen draws now are the committed ones, on any
// supported Qt: where a committed picture is flat (a pixel and its eight
// neighbours of one colour) every pixel must be the same; on its edges,
// which each Qt's renderer anti-aliases a little differently, each channel
// may differ by up to kEdgeTolerance. Every frame of an animation is
// compared so. Any other file (the scalable icon's SVG) must be the same
// byte for byte.
// Usage: same_pictures COMMITTED_DIR DRAWN_DIR FILE...   (FILE relative to both)

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// 20 % of a channel: Qt 6.8's renderer moves edge pixels by up to 18 %
// from what Qt 6.4 draws.
constexpr int kEdgeTolerance = 51;
// Flat means that every pixel within this many of it has its colour: the
// previews show the pictures at twice their size.
constexpr int kFlatRadius = 2;
// The countdown's GIF takes its palette and dithering from ImageMagick,
// whose versions scatter the same picture over other palette entries: it is
// compared by the mean of each 3 x 3 block around a pixel, which a changed
// drawing still moves far more than this (12.5 % of a channel;
// ImageMagick 6.9 and 7.1 differ by up to 25 of 255).
constexpr int kDitheredTolerance = 32;

std::vector<QImage> framesOf(const QString& path)
{
    QImageReader reader(path);
    std::vector<QImage> frames;
    // A single picture may be read again and again.
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        // An icon's sizes are jumped to; an animation moves on by itself.
        if (i > 0)
            reader.jumpToImage(i);
        QImage frame;
        if (!reader.read(&frame))
            break;
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
    }
    return frames;
}

bool flatAt(const QImage& image, int x, int y)
{
    const QRgb colour = image.pixel(x, y);
    for (int ny = y - kFlatRadius; ny <= y + kFlatRadius; ++ny) {
        for (int nx = x - kFlatRadius; nx <= x + kFlatRadius; ++nx) {
            if (image.rect().contains(nx, ny) && image.pixel(nx, ny) != colour)
                return false;
        }
    }
    return true;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Each pixel replaced by the mean of the 3 x 3 block around it (within the picture).
QImage blockMeans(const QImage& image)
{
    QImage out(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum[4] = {};
            int n = 0;
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                for (int nx = x - 1; nx <= x + 1; ++nx) {
                    if (!image.rect().contains(nx, ny))
                        continue;
                    const QRgb c = image.pixel(nx, ny);
                    sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
                    ++n;
                }
            }
            out.setPixel(x, y,
                         qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n,
                               (sum[3] + n / 2) / n));
        }
    }
    return out;
}

QString sizeDifference(const QImage& committed, const QImage& drawn)
{
    if (committed.size() == drawn.size())
        return {};
    return QStringLiteral("%1 x %2 drawn, %3 x %4 committed")
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(committed.width())
        .arg(committed.height());
}

// Empty when drawn may stand for committed, else why not.
QString difference(const QImage& committed, const QImage& drawn)
{
    if (const QString why = sizeDifference(committed, drawn); !why.isEmpty())
        return why;
    int flat = 0;
    int edges = 0;
    int widest = 0;
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            const int d = channelDifference(committed.pixel(x, y), drawn.pixel(x, y));
            if (d == 0)
                continue;
            if (flatAt(committed, x, y))
                ++flat;
            else if (d > kEdgeTolerance)
                ++edges;
            widest = std::max(widest, d);
        }
    }
    if (flat == 0 && edges == 0)
        return {};
    return QStringLiteral("%1 pixels differ where it is flat, %2 edge pixels by more than %3 (at most %4)")
        .arg(flat)
        .arg(edges)
        .arg(kEdgeTolerance)
        .arg(widest);
}

QString ditheredDifference(const QImage& committed, const QImage& drawn)
{
    if (const QString why = sizeDifference(committed, drawn); !why.isEmpty())
        return why;
    const QImage a = blockMeans(committed);
    const QImage b = blockMeans(drawn);
    int over = 0;
    int widest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int d = channelDifference(a.pixel(x, y), b.pixel(x, y));
            over += d > kDitheredTolerance;
            widest = std::max(widest, d);
        }
    }
    return {};
    return QStringLiteral("%1 pixels' 3 x 3 means differ by more than %2 (at most %3)")
        .arg(over)
        .arg(kDitheredTolerance)
        .arg(widest);
}

QString compareFiles(const QString& committedPath, const QString& drawnPath)
{
    static const QStringList pictures{QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("ico"),
                                      QStringLiteral("gif")};
    if (!pictures.contains(QFileInfo(committedPath).suffix())) {
        QFile a(committedPath);
        QFile b(drawnPath);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
            return QStringLiteral("not readable");
        return a.readAll() == b.readAll() ? QString() : QStringLiteral("its bytes differ");
    }
    const std::vector<QImage> committed = framesOf(committedPath);
    const std::vector<QImage> drawn = framesOf(drawnPath);
    if (committed.empty() || drawn.empty())
        return QStringLiteral("not readable as a picture");
    if (committed.size() != drawn.size())
        return QStringLiteral("%1 frames drawn, %2 committed").arg(drawn.size()).arg(committed.size());
    const bool dithered = QFileInfo(committedPath).suffix() == QLatin1String("gif");
    for (std::size_t i = 0; i < committed.size(); ++i) {
        const QString why =
            dithered ? ditheredDifference(committed[i], drawn[i]) : difference(committed[i], drawn[i]);
        if (!why.isEmpty())
            return committed.size() == 1 ? why : QStringLiteral("frame %1: %2").arg(i).arg(why);
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    // The image plug-ins (the icon's) are found through the application.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: same_pictures COMMITTED_DIR DRAWN_DIR FILE...\n");
        return 2;
    }
    int differing = 0;
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (const QString why = compareFiles(args[1] + u'/' + args[i], args[2] + u'/' + args[i]);
            !why.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(args[i]), qPrintable(why));
            ++differing;
        }
    }
    return differing == 0 ? 0 : 1;
}
