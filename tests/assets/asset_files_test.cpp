// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

// The committed pictures, read back as the program and the desktop will read
// them: exact file headers, one shared palette, what Qt makes of each file,
// and the few things about the drawing the window relies on (frames that
// must differ only in the eyes or the mouth, calm corners under the texts).

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Decodes the stored BMP and ICO bytes by hand, so that Qt's reading of a frame can be held
// against one that owes nothing to Qt. The frame tests go from a file name through readBitmap to a
// Bitmap, then compare colours or brightness pixel by pixel, often within fixed boxes. The tests
// share constants alone and read their files afresh, so they can run in any order. A BMP that
// cannot be decoded shows up as a failed expectation or as an exception from a checked lookup.
const std::string kAssets = FUMORI_ASSETS_DIR;

// A file that cannot be opened gives an empty vector, not an error; callers notice it by the size
// or by what they then fail to find.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian number of up to four bytes, built from the highest byte down: 81 00 at `at` gives
// 0x0081, which is 129. A read past the end throws through at(), which fails the running test.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// A BMP as its header describes it; pixels as palette indices, top row first.
struct Bitmap {
    // These are the header's own claims, kept unchecked so that a test can hold them against
    // bytesOnDisk and against each other.
    std::uint32_t fileSize, dataOffset, infoSize, planes, bits, compression, imageSize, coloursUsed;
    std::int32_t width, height;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::uint8_t> pixels;
    std::size_t bytesOnDisk;

    // Needs x below width: a larger x would land in the next row without an error, as rows lie end
    // to end. In a 129-pixel frame (2, 1) is index 131. Missing pixels or a palette index without
    // an entry throw.
    std::uint32_t rgbAt(int x, int y) const
    {
        return palette.at(pixels.at(static_cast<std::size_t>(y * width + x)));
    }
};

// Stops at the first thing it cannot decode and returns what it has: all zeros without the BM
// signature, the header fields but no palette for another format, a palette but no pixels for a
// file cut short. Callers must not take a returned Bitmap as complete.
Bitmap readBitmap(const std::string& path)
{
    const std::vector<std::uint8_t> b = readFile(path);
    Bitmap bmp{};
    bmp.bytesOnDisk = b.size();
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the fixed offsets read
    // below are all within the file.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return bmp;
    bmp.fileSize = le(b, 2, 4);
    bmp.dataOffset = le(b, 10, 4);
    bmp.infoSize = le(b, 14, 4);
    bmp.width = static_cast<std::int32_t>(le(b, 18, 4));
    bmp.height = static_cast<std::int32_t>(le(b, 22, 4));
    bmp.planes = le(b, 26, 2);
    bmp.bits = le(b, 28, 2);
    bmp.compression = le(b, 30, 4);
    bmp.imageSize = le(b, 34, 4);
    bmp.coloursUsed = le(b, 46, 4);
    // A negative height would mean rows stored top first; it is turned away here because the row
    // arithmetic below assumes bottom-up.
    if (bmp.bits != 8 || bmp.compression != 0 || bmp.width <= 0 || bmp.height <= 0)
        return bmp;
    // In an 8-bit BMP a colour count of zero stands for the full 256.
    const std::size_t entries = bmp.coloursUsed ? bmp.coloursUsed : 256;
    // Entries are four bytes: blue, green, red and a spare one. Reading three of them
    // little-endian leaves out the spare and gives 0x00RRGGBB directly.
    for (std::size_t i = 0; i < entries; ++i)
        bmp.palette.push_back(le(b, 14 + bmp.infoSize + 4 * i, 3));
    // Stored rows are padded to a multiple of four bytes: 129 pixels take 132, 200 take 200.
    const std::size_t stride = (static_cast<std::size_t>(bmp.width) + 3) / 4 * 4;
    // The copy below uses plain iterators, which check nothing, so the whole pixel area must be
    // known to exist first.
    if (b.size() < bmp.dataOffset + stride * static_cast<std::size_t>(bmp.height))
        return bmp;
    for (int y = 0; y < bmp.height; ++y) {
        // Turns the picture upright. In a 129-pixel frame with its data at 1078, the top row is
        // the last one stored, at 1078 + 132 * 128 = 17974. Only width bytes are copied, so the
        // padding never reaches pixels.
        const std::size_t row = bmp.dataOffset + stride * static_cast<std::size_t>(bmp.height - 1 - y);
        bmp.pixels.insert(bmp.pixels.end(), b.begin() + static_cast<long>(row),
                          b.begin() + static_cast<long>(row) + bmp.width);
    }
    return bmp;
}

struct Frame {
    const char* holder;
    const char* file;
};
// The first entry is the reference whose palette and date corner the others are compared with.
constexpr std::array<Frame, 15> kFrames{{
    {"Image4(0)", "Image4_0"},
    {"Image4(1)", "Image4_1"},
    {"Image4(2)", "Image4_2"},
    {"Image5", "Image5"},
    {"Image2(0)", "Image2_0"},
    {"Image2(1)", "Image2_1"},
    {"Image2(2)", "Image2_2"},
    {"Image2(3)", "Image2_3"},
    {"Image2(4)", "Image2_4"},
    {"Image2(5)", "Image2_5"},
    {"Image3(0)", "Image3_0"},
    {"Image3(1)", "Image3_1"},
    {"Image3(2)", "Image3_2"},
    {"Image3(3)", "Image3_3"},
    {"Image3(4)", "Image3_4"},
}};

std::string framePath(const char* file) { return kAssets + "/frames/" + file + ".bmp"; }
Bitmap frame(const char* file) { return readBitmap(framePath(file)); }

// Works out the sizes from width and height instead of trusting the header. For 129 x 129 the data
// starts at 1078 and takes 132 * 129 = 17028 bytes, so the file must be 18106 bytes long, with
// nothing after the pixels.
void expectStoredBitmap(const std::string& path, int width, int height)
{
    SCOPED_TRACE(path);
    const Bitmap bmp = readBitmap(path);
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) + 3) / 4 * 4;
    EXPECT_EQ(bmp.width, width);
    EXPECT_EQ(bmp.height, height); // positive: bottom-up rows, as every reader expects
    EXPECT_EQ(bmp.infoSize, 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(bmp.planes, 1u);
    EXPECT_EQ(bmp.bits, 8u);
    EXPECT_EQ(bmp.compression, 0u); // BI_RGB
    EXPECT_EQ(bmp.palette.size(), 256u);
    EXPECT_EQ(bmp.dataOffset, 14u + 40u + 256u * 4u);
    EXPECT_EQ(bmp.imageSize, stride * static_cast<std::uint32_t>(height));
    EXPECT_EQ(bmp.fileSize, bmp.dataOffset + stride * static_cast<std::uint32_t>(height));
    EXPECT_EQ(bmp.bytesOnDisk, bmp.fileSize);
}

// Brightness from 0 to 255 in whole numbers; the weights add up to 1000, so white gives exactly
// 255.
int luma(std::uint32_t rgb)
{
    return (299 * static_cast<int>(rgb >> 16 & 0xff) + 587 * static_cast<int>(rgb >> 8 & 0xff)
            + 114 * static_cast<int>(rgb & 0xff))
        / 1000;
}

// With the far edges exclusive, the width is right - left, and a box may end at 129, the size of a
// frame.
struct Box {
    int left, top, right, bottom; // right and bottom exclusive
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the pictures may differ from one another.
constexpr Box kEyes{40, 50, 89, 76};
// Shares rows 73 to 75 with kEyes, so a change there passes for either. It holds 15 * 13 = 195
// pixels.
constexpr Box kMouth{57, 73, 72, 86};
// The texts the window draws over every picture.
constexpr Box kDateCorner{0, 0, 110, 15};
constexpr Box kTimeCorner{84, 112, 129, 129};
// Begins at row 88, below the mouth's last row, 85, so the scrolling text does not cover the
// mouth.
constexpr Box kSpeechBand{0, 88, 129, 107};

// Counts within the area both pictures have. Two files without a BMP signature have no area and
// count as 0, which is why callers also ask for more than 0.
int differingPixels(const char* a, const char* b)
{
    const Bitmap one = frame(a), two = frame(b);
    int n = 0;
    for (int y = 0; y < std::min(one.height, two.height); ++y)
        for (int x = 0; x < std::min(one.width, two.width); ++x)
            n += one.rgbAt(x, y) != two.rgbAt(x, y);
    return n;
}

// Every pixel outside `allowed` is the same colour in both pictures.
void expectSameOutside(const char* a, const char* b, Box allowed)
{
    SCOPED_TRACE(std::string(a) + " against " + b);
    const Bitmap one = frame(a), two = frame(b);
    ASSERT_EQ(one.pixels.size(), two.pixels.size());
    int outside = 0, inside = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x)
            if (one.rgbAt(x, y) != two.rgbAt(x, y))
                ++(allowed.contains(x, y) ? inside : outside);
    // Both halves are needed: the first catches a stray change, the second a frame that was copied
    // instead of redrawn, or two files that could not be read.
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 0) << "the two pictures should not be the same";
}

} // namespace

TEST(StoredPictures, EveryFrameIsAn8BitUncompressed129PixelBitmap)
{
    for (const Frame& f : kFrames)
        expectStoredBitmap(framePath(f.file), 129, 129);
}

TEST(StoredPictures, TheBannerIsAn8Bit200By120Bitmap)
{
    expectStoredBitmap(kAssets + "/banner.bmp", 200, 120);
}

TEST(StoredPictures, AllFramesShareOnePaletteSoTheGroundDoesNotShimmer)
{
    const Bitmap first = frame(kFrames[0].file);
    ASSERT_EQ(first.palette.size(), 256u);
    // Compares entries in order, so the same colours under other indices fail too.
    for (const Frame& f : kFrames)
        EXPECT_EQ(frame(f.file).palette, first.palette) << f.file;
}

TEST(StoredPictures, QtReadsEachFileAsItWasWritten)
{
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.file);
        const QImage image(QString::fromStdString(framePath(f.file)));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(129, 129));
        EXPECT_EQ(image.format(), QImage::Format_Indexed8);
        const Bitmap bmp = frame(f.file);
        // Steps of 8 from 0 to 128 take in the first and last row and column, 17 * 17 = 289
        // samples a frame; a flipped or skewed reading would show in them.
        for (int y = 0; y < 129; y += 8)
            for (int x = 0; x < 129; x += 8)
                ASSERT_EQ(image.pixel(x, y), 0xff000000u | bmp.rgbAt(x, y)) << x << "," << y; // and opaque
    }
    EXPECT_EQ(QImage(QString::fromStdString(kAssets + "/banner.bmp")).size(), QSize(200, 120));
}

TEST(StoredPictures, TheIconIsOne32PixelImageIn16Colours)
{
    const std::vector<std::uint8_t> ico = readFile(kAssets + "/icons/fumori.ico");
    // 22 bytes are the 6-byte icon header and one 16-byte directory entry; the 40 after them are
    // the image's own header.
    ASSERT_GE(ico.size(), 22u + 40u);
    EXPECT_EQ(le(ico, 0, 2), 0u); // reserved
    EXPECT_EQ(le(ico, 2, 2), 1u); // an icon, not a cursor
    EXPECT_EQ(le(ico, 4, 2), 1u); // one image
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[8], 16);         // colours
    EXPECT_EQ(le(ico, 12, 2), 4u); // bits per pixel
    const std::uint32_t bytes = le(ico, 14, 4), offset = le(ico, 18, 4);
    EXPECT_EQ(offset + bytes, ico.size());
    EXPECT_EQ(le(ico, offset, 4), 40u);
    EXPECT_EQ(le(ico, offset + 4, 4), 32u);
    // An icon's header counts the colour rows and the mask rows together, hence 64 for a picture
    // 32 high.
    EXPECT_EQ(le(ico, offset + 8, 4), 64u); // colour rows and mask rows
    EXPECT_EQ(le(ico, offset + 14, 2), 4u);
    EXPECT_EQ(le(ico, offset + 16, 4), 0u);
    // 16-entry palette, 4-bit colour rows, 1-bit mask rows of 4 bytes each
    EXPECT_EQ(bytes, 40u + 16u * 4u + 32u * 16u + 32u * 4u);

    const QImage ico32(QString::fromStdString(kAssets + "/icons/fumori.ico"));
    EXPECT_EQ(ico32.size(), QSize(32, 32));
    const QImage png(QString::fromStdString(kAssets + "/icons/fumori.png"));
    ASSERT_EQ(png.size(), QSize(32, 32));
    EXPECT_LE(png.colorCount(), 16);
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << "the corner beside her head shows the desktop";
    EXPECT_EQ(qAlpha(png.pixel(16, 16)), 255);
}

TEST(StoredPictures, EachThemeSizeHasItsIcon)
{
    // A missing file loads as a null image of size 0 x 0 and so fails the size check.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QString::fromStdString(kAssets)
            + QStringLiteral("/icons/hicolor/%1x%1/apps/fumori.png").arg(size);
        const QImage image(path);
        EXPECT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << path.toStdString();
    }
}

TEST(StoredPictures, TheSmallestThemeIconsAreDrawnForTheirPixels)
{
    // Shrunk from a large drawing, her edge would be a ring of half-clear
    // pixels; drawn for its size, each pixel is hers or the desktop's.
    for (int size : {16, 22, 24}) {
        const QString path = QString::fromStdString(kAssets)
            + QStringLiteral("/icons/hicolor/%1x%1/apps/fumori.png").arg(size);
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size)) << path.toStdString();
        int clear = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255)
                    << size << ": " << x << "," << y << " alpha " << alpha;
                // Counted so that a fully opaque square, which passes the check above, still fails
                // after the loop.
                clear += alpha == 0;
            }
        EXPECT_GT(clear, 0) << size << ": the corners beside her head show the desktop";
    }
}

TEST(StoredPictures, TheScalableIconIsTheLargestIconsDrawing)
{
#ifdef _WIN32
    GTEST_SKIP() << "her Windows build carries no SVG reader; the scalable icon is for icon themes";
#endif
    // Rendered by Qt's SVG plug-in at 256 pixels, it is the 256-pixel icon
    // but for the edges' anti-aliasing.
    const QString svg =
        QString::fromStdString(kAssets) + QStringLiteral("/icons/hicolor/scalable/apps/fumori.svg");
    QImageReader reader(svg);
    // Must be set before read(), so that the drawing is rendered at 256 pixels and not enlarged
    // afterwards.
    reader.setScaledSize(QSize(256, 256));
    const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(drawn.isNull()) << reader.errorString().toStdString();
    const QImage png =
        QImage(QString::fromStdString(kAssets) + QStringLiteral("/icons/hicolor/256x256/apps/fumori.png"))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(256, 256));
    double difference = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = drawn.pixel(x, y), b = png.pixel(x, y);
            // Sums the gaps in opacity and in grey level. The limit of 4 a pixel allows 262144 in
            // all: thin edges may differ widely, but a shifted or recoloured shape adds up past
            // it.
            difference += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qGray(a) - qGray(b));
        }
    EXPECT_LT(difference / (256 * 256), 4.0) << "mean difference per pixel";
    const std::vector<std::uint8_t> text = readFile(svg.toStdString());
    EXPECT_NE(std::string(text.begin(), text.end()).find("-License-Identifier: CC-BY-4.0"),
              std::string::npos);
}

TEST(StoredPictures, FramesDifferOnlyWhereTheirRowsSay)
{
    // the blink and the spinning spirals change the eyes and nothing else
    expectSameOutside("Image4_0", "Image4_1", kEyes);
    expectSameOutside("Image4_0", "Image4_2", kEyes);
    expectSameOutside("Image2_1", "Image2_2", kEyes);
    // speaking moves the mouth and nothing else
    for (auto [a, b] : {std::pair{"Image2_3", "Image2_4"},
                        {"Image2_3", "Image2_5"},
                        {"Image3_2", "Image3_3"},
                        {"Image3_2", "Image3_4"}})
        expectSameOutside(a, b, kMouth);
}

TEST(StoredPictures, TheWideMouthOpensFurtherThanTheRoundOne)
{
    // shut, a small round opening, open wider: in both speaking families
    for (auto [shut, round, wide] :
         {std::tuple{"Image2_3", "Image2_4", "Image2_5"}, std::tuple{"Image3_2", "Image3_3", "Image3_4"}}) {
        SCOPED_TRACE(shut);
        // Counts changed pixels against the shut mouth as a measure of how far it opens; the test
        // before this one keeps the same pairs' changes inside kMouth.
        const int roundMouth = differingPixels(shut, round);
        const int wideMouth = differingPixels(shut, wide);
        EXPECT_GT(roundMouth, 0);
        EXPECT_GT(wideMouth, roundMouth);
    }
}

TEST(StoredPictures, TheDateCornerIsTheSameCalmGroundInEveryFrame)
{
    const Bitmap first = frame(kFrames[0].file);
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.file);
        const Bitmap bmp = frame(f.file);
        int brightest = 0, changed = 0;
        for (int y = kDateCorner.top; y < kDateCorner.bottom; ++y)
            for (int x = kDateCorner.left; x < kDateCorner.right; ++x) {
                brightest = std::max(brightest, luma(bmp.rgbAt(x, y)));
                changed += bmp.rgbAt(x, y) != first.rgbAt(x, y);
            }
        EXPECT_EQ(changed, 0);
        EXPECT_LT(brightest, 190) << "white date text needs a ground darker than itself";
    }
}

TEST(StoredPictures, TheTimeAndSpeechStayReadable)
{
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.file);
        const Bitmap bmp = frame(f.file);
        // the blue-violet time wants a light ground
        int light = 0, all = 0;
        for (int y = kTimeCorner.top; y < kTimeCorner.bottom; ++y)
            for (int x = kTimeCorner.left; x < kTimeCorner.right; ++x, ++all)
                light += luma(bmp.rgbAt(x, y)) >= 170;
        // Whole numbers stand in for a share of 70 %: the corner has 45 * 17 = 765 pixels, so at
        // least 536 must be light.
        EXPECT_GT(light * 10, all * 7) << "under the time: " << light << " of " << all << " pixels light";
        // black speech scrolls across this band: only the outlines may be dark
        int dark = 0, band = 0;
        for (int y = kSpeechBand.top; y < kSpeechBand.bottom; ++y)
            for (int x = kSpeechBand.left; x < kSpeechBand.right; ++x, ++band)
                dark += luma(bmp.rgbAt(x, y)) < 90;
        // Under 12 % may be dark: of the band's 129 * 19 = 2451 pixels, 294 pass and 295 fail.
        EXPECT_LT(dark * 100, band * 12) << "in the speech band: " << dark << " dark pixels";
    }
}
