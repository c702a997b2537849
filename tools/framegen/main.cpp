// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// framegen: draws every picture the mascot stores from the layered drawing.
//
//   framegen --source assets/src --assets assets [--docs docs] [--inspect sheet.png]
//   framegen --text-path FAMILY PIXELS TEXT   (prints SVG path data for a text)
//
// The output depends on nothing but the drawing: the ground's noise has a
// fixed seed and the palettes are fitted deterministically, so two runs
// write the same bytes.

#include "BitmapFiles.h"
#include "Fail.h"
#include "FrameTable.h"
#include "Ground.h"
#include "Palette.h"
#include "Picture.h"
#include "Previews.h"
#include "SvgLayers.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

using namespace framegen;

namespace {
constexpr QSize kFrameSize{129, 129};
constexpr QSize kBannerSize{200, 120};
constexpr int kIconSize = 32;
constexpr int kIconColours = 16; // the first is the transparent one
constexpr int kIconInkGrey = 100; // a palette entry darker than this is ink
constexpr int kIconInkVotes = 5;  // of 16 sub-pixels, enough ink to draw a line
constexpr int kGroundRamp = 40;  // palette entries reserved for the ground
constexpr std::uint64_t kGroundSeed = 0x66756d6f7269ull;
constexpr int kPinnedFill = 48;  // a fill is a colour at least this many pixels use
constexpr int kHicolorSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kCrispIconSize = 24; // up to this size an icon is drawn pixel by pixel
constexpr int kIconEdgeDarker = 170; // QColor::darker's percentage for her silhouette
// The head's square in the drawing, for the icons.
constexpr QRectF kIconArea{27.5, 15.0, 74.0, 74.0};
// Outlines thicken as the icon shrinks, so they stay about a pixel wide.
double iconStrokes(int size) { return std::clamp(48.0 / size, 1.0, 2.6); }
// The girl's place on the banner: right of the title, her chest under the OK button.
constexpr double kBannerScale = 0.92;
constexpr QPointF kBannerOffset{146.0 - 64.5 * kBannerScale, 3.0};

void makeDirectory(const QString& path)
{
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create %1").arg(path));
}

void savePng(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

std::vector<QRgb> groundRamp(const Ground& ground)
{
    std::vector<QRgb> ramp;
    for (int k = 0; k < kGroundRamp; ++k)
        ramp.push_back(ground.colour(static_cast<double>(k) / (kGroundRamp - 1)));
    return ramp;
}

QImage indexedImage(const Picture& picture, const std::vector<std::uint8_t>& indices,
                    const std::vector<QRgb>& palette)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            image.setPixel(x, y, indices[static_cast<std::size_t>(y * picture.width + x)]);
    return image;
}

QTransform iconTransform(int size)
{
    const double scale = size / kIconArea.width();
    return QTransform().scale(scale, scale).translate(-kIconArea.x(), -kIconArea.y());
}

std::vector<StoredFrame> writeFrames(const SvgLayers& drawing, const Ground& ground, const QString& assets)
{
    std::vector<FrameRow> table = frameTable();
    std::vector<Picture> pictures;
    for (const FrameRow& row : table)
        pictures.push_back(compose({{&drawing, row.layers, QTransform()}}, &ground, kFrameSize));

    std::vector<const Picture*> all;
    for (const Picture& p : pictures)
        all.push_back(&p);
    const Palette palette(all, groundRamp(ground), 256, kPinnedFill);

    makeDirectory(assets + QStringLiteral("/frames"));
    std::vector<StoredFrame> stored;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::vector<std::uint8_t> indices = palette.indices(pictures[i]);
        const QString name = QString::fromUtf8(table[i].file.data(), static_cast<qsizetype>(table[i].file.size()));
        writeBmp8(assets + QStringLiteral("/frames/") + name + QStringLiteral(".bmp"), kFrameSize.width(),
                  kFrameSize.height(), indices, palette.colours());
        stored.push_back({table[i].holder, indexedImage(pictures[i], indices, palette.colours())});
    }
    return stored;
}

void writeBanner(const SvgLayers& drawing, const SvgLayers& decor, const Ground& frameGround,
                 const QString& assets, std::uint64_t seed)
{
    const Ground ground(QColor(frameGround.colour(0.0)), QColor(frameGround.colour(1.0)),
                        kBannerSize.height(), seed);
    const QTransform place = QTransform::fromScale(kBannerScale, kBannerScale)
        * QTransform::fromTranslate(kBannerOffset.x(), kBannerOffset.y());
    const Picture banner = compose({{&drawing, bannerLayers(), place}, {&decor, bannerDecor(), QTransform()}},
                                   &ground, kBannerSize);
    const Palette palette({&banner}, groundRamp(ground), 256, kPinnedFill / 4);
    writeBmp8(assets + QStringLiteral("/banner.bmp"), kBannerSize.width(), kBannerSize.height(),
              palette.indices(banner), palette.colours());
}

// An icon so small that averaging would blur its outline into the hair:
// a pixel a line crosses takes the line's own colour, any other the average
// of the paint around the line, and a pixel is either covered or clear, so
// the outline stays one crisp pixel wide around a clean silhouette.
QImage crispIcon(const SvgLayers& drawing, int size)
{
    constexpr int s = kSupersample;
    const Picture big = compose({{&drawing, iconLayers(), iconTransform(size) * QTransform::fromScale(s, s),
                                  iconStrokes(size)}},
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
                    const auto k = static_cast<std::size_t>((y * kSupersample + j) * big.width + x * kSupersample + i);
                    if (big.alpha[k] >= 128)
                        ++votes[bigIndices[k]];
                }
            int dark = 0, darkest = -1;
            for (int c = 0; c < kIconColours - 1; ++c) {
                if (qGray(palette.colours()[static_cast<std::size_t>(c)]) >= kIconInkGrey)
                    continue;
                dark += votes[static_cast<std::size_t>(c)];
                if (darkest < 0 || votes[static_cast<std::size_t>(c)] > votes[static_cast<std::size_t>(darkest)])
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
        const Picture picture = compose({{&drawing, iconLayers(), iconTransform(size), iconStrokes(size)}}, nullptr,
                                        QSize(size, size));
        QImage image(size, size, QImage::Format_ARGB32);
        for (std::size_t k = 0; k < picture.colour.size(); ++k) {
            const QRgb c = picture.colour[k];
            image.setPixel(static_cast<int>(k) % size, static_cast<int>(k) / size,
                           qRgba(qRed(c), qGreen(c), qBlue(c), picture.alpha[k]));
        }
        savePng(image, dir + QStringLiteral("/fumori.png"));
    }
}

void writeDocs(const std::vector<StoredFrame>& frames, const QString& docs)
{
    makeDirectory(docs);
    savePng(contactSheet(frames, 2), docs + QStringLiteral("/frames.png"));

    QTemporaryDir ticks;
    if (!ticks.isValid())
        fail(QStringLiteral("no temporary folder"));
    QStringList arguments{QStringLiteral("-delay"), QStringLiteral("10"), QStringLiteral("-loop"),
                          QStringLiteral("0")};
    const std::vector<QImage> images = countdownTicks(frames, 2);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QString path = ticks.filePath(QStringLiteral("tick%1.png").arg(i, 3, 10, QLatin1Char('0')));
        savePng(images[i], path);
        arguments << path;
    }
    // Only what changes from tick to tick is stored, which keeps the file small.
    arguments << QStringLiteral("-layers") << QStringLiteral("OptimizeFrame")
              << docs + QStringLiteral("/countdown.gif");
    // ImageMagick assembles the animation; it chooses the GIF's palette.
    if (QProcess::execute(QStringLiteral("convert"), arguments) != 0)
        fail(QStringLiteral("ImageMagick's convert failed to write countdown.gif"));
}

// Prints a text's outline as SVG path data, for captions drawn as paths.
int printTextPath(const QString& family, int pixels, const QString& text)
{
    QFont font(family);
    font.setPixelSize(pixels);
    QPainterPath path;
    path.addText(0, 0, font, text);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            std::printf("M%.2f %.2f", e.x, e.y);
        else if (e.isLineTo())
            std::printf("L%.2f %.2f", e.x, e.y);
        else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
            std::printf("C%.2f %.2f %.2f %.2f %.2f %.2f", e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
        }
    }
    std::printf("Z\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() == 5 && args[1] == QStringLiteral("--text-path"))
        return printTextPath(args[2], args[3].toInt(), args[4]);

    QString source, assets, docs, inspect;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--source"))
            source = args[i + 1];
        else if (args[i] == QStringLiteral("--assets"))
            assets = args[i + 1];
        else if (args[i] == QStringLiteral("--docs"))
            docs = args[i + 1];
        else if (args[i] == QStringLiteral("--inspect"))
            inspect = args[i + 1];
        else
            fail(QStringLiteral("unknown option %1").arg(args[i]));
    }
    if (source.isEmpty() || assets.isEmpty())
        fail(QStringLiteral("usage: framegen --source DIR --assets DIR [--docs DIR] [--inspect FILE]"));

    const SvgLayers drawing(source + QStringLiteral("/fumori.svg"));
    const SvgLayers decor(source + QStringLiteral("/banner.svg"));
    const Ground ground(drawing.stopColour(QStringLiteral("ground-tone"), 0),
                        drawing.stopColour(QStringLiteral("ground-tone"), 1), kFrameSize.height(), kGroundSeed);

    const std::vector<StoredFrame> frames = writeFrames(drawing, ground, assets);
    writeBanner(drawing, decor, ground, assets, kGroundSeed + 1);
    writeIcons(drawing, assets);
    if (!docs.isEmpty())
        writeDocs(frames, docs);
    if (!inspect.isEmpty())
        savePng(contactSheet(frames, 4), inspect);
    return 0;
}
