// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/BitmapFiles.h"

#include "tools/framegen/Fail.h"

#include <QDir>
#include <QFile>

namespace framegen {

namespace {
// Writes the generator's image files: BMP and ICO byte by byte, PNG through Qt. Bytes collects a
// whole file in memory, low byte first whatever the host's byte order or struct padding, and saves
// it in one go. The headers come before the pixels they describe, so both writers work out strides
// and sizes up front and must then append exactly that many bytes. Whatever cannot be written or
// created ends in fail().
class Bytes {
public:
    void u8(unsigned v) { data_.push_back(static_cast<char>(v & 0xff)); }
    void u16(unsigned v) { u8(v), u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xffff), u16(v >> 16); }
    void colour(QRgb c) // RGBQUAD
    {
        // Blue goes first and the fourth byte is always 0, so a colour's alpha is lost here.
        u8(static_cast<unsigned>(qBlue(c))), u8(static_cast<unsigned>(qGreen(c))),
            u8(static_cast<unsigned>(qRed(c))), u8(0);
    }
    std::size_t size() const { return data_.size(); }

    void save(const QString& path) const
    {
        QFile file(path);
        // A short write counts as a failure too, not just a file that won't open.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(data_.data(), static_cast<qint64>(data_.size()))
                != static_cast<qint64>(data_.size())) {
            fail(QStringLiteral("cannot write %1").arg(path));
        }
    }

private:
    std::vector<char> data_;
};

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

void infoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageBytes, int colours)
{
    out.u32(kInfoHeaderBytes);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height)); // positive: rows stored bottom first
    out.u16(1);                                  // planes
    out.u16(static_cast<unsigned>(bits));
    out.u32(0); // BI_RGB
    out.u32(imageBytes);
    out.u32(2835), out.u32(2835); // 72 dpi
    out.u32(static_cast<std::uint32_t>(colours));
    out.u32(0); // all colours important
}
} // namespace

void writeBmp8(const QString& path, int width, int height, const std::vector<std::uint8_t>& indices,
               const std::vector<QRgb>& palette)
{
    // Rows are padded to a multiple of four bytes: a width of 5 gives 8, while 200 stays 200.
    const int stride = (width + 3) / 4 * 4;
    const auto imageBytes = static_cast<std::uint32_t>(stride * height);
    // 14 + 40 + 1024 = 1078, counting a full colour table however short the palette is.
    const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes + 256 * 4;
    Bytes out;
    out.u8('B'), out.u8('M');
    out.u32(offset + imageBytes);
    out.u32(0);
    out.u32(offset);
    infoHeader(out, width, height, 8, imageBytes, 256);
    // All 256 entries are written, because the pixel offset above relies on them; those past the
    // palette's end are black.
    for (int i = 0; i < 256; ++i)
        out.colour(i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            out.u8(indices[static_cast<std::size_t>(y * width + x)]);
        for (int x = width; x < stride; ++x)
            out.u8(0);
    }
    out.save(path);
}

void writeIco4(const QString& path, int size, const std::vector<std::uint8_t>& indices,
               const std::vector<bool>& transparent, const std::vector<QRgb>& palette)
{
    // Two pixels to a byte, then padded to four: size 16 gives 8 bytes, size 20 gives 10 and so
    // 12.
    const int colourStride = (size / 2 + 3) / 4 * 4;
    // One bit per pixel, with the same padding: size 16 needs 2 bytes and takes 4.
    const int maskStride = ((size + 7) / 8 + 3) / 4 * 4;
    const auto imageBytes = static_cast<std::uint32_t>((colourStride + maskStride) * size);
    // For size 16 the rows take (8 + 4) * 16 = 192 bytes, and the entry 40 + 64 + 192 = 296.
    const std::uint32_t entryBytes = kInfoHeaderBytes + 16 * 4 + imageBytes;
    Bytes out;
    out.u16(0), out.u16(1), out.u16(1); // ICONDIR: reserved, icon, one image
    // A size of 256 is cut to 0 by u8, which is how the icon format spells 256.
    out.u8(static_cast<unsigned>(size)), out.u8(static_cast<unsigned>(size));
    out.u8(16), out.u8(0);  // colours, reserved
    out.u16(1), out.u16(4); // planes, bits per pixel
    out.u32(entryBytes);
    out.u32(6 + 16); // the image follows the one entry
    // The image's height counts the colour rows and the mask rows.
    infoHeader(out, size, 2 * size, 4, imageBytes, 16);
    for (int i = 0; i < 16; ++i)
        out.colour(i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < colourStride * 2; x += 2) {
            // Columns past the right edge read as 0, which fills the row's padding without reading
            // into the next row.
            auto at = [&](int px) -> unsigned {
                return px < size ? indices[static_cast<std::size_t>(y * size + px)] & 0xf : 0;
            };
            // The left pixel takes the high four bits: indices 3 and 10 make 0x3a.
            out.u8(at(x) << 4 | at(x + 1));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int byte = 0; byte < maskStride; ++byte) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b) {
                const int x = byte * 8 + b;
                // The leftmost pixel is the highest bit: x = 10 is byte 1, b = 2, so 0x20. A set
                // bit lets the background through.
                if (x < size && transparent[static_cast<std::size_t>(y * size + x)])
                    bits |= 0x80u >> b;
            }
            out.u8(bits);
        }
    }
    out.save(path);
}

void makeDirectory(const QString& path)
{
    // mkpath creates missing parents as well and succeeds if the directory is already there.
    if (!QDir().mkpath(path))
        fail(QStringLiteral("cannot create %1").arg(path));
}

void savePng(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG"))
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace framegen
