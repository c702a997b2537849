#include "Previews.h"

#include "Fail.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstdint>

namespace framegen {

namespace {
constexpr int kFramePixels = 129;
constexpr int kSheetColumns = 5;
constexpr int kSheetMargin = 8;

// The window's texts, in pixels at 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kSpeechStartTwips = 2760;
constexpr int kSpeechStepTwips = 200;
constexpr int kSpeechEndTwips = -5800;
constexpr int kSpeechTop = 1320 / kTwipsPerPixel;
constexpr int kTimeTop = 1680 / kTwipsPerPixel;
const char* const kSpeech = "「ｺﾐｯｸﾏｰｹｯﾄ５６まで後、12日です☆」";
const char* const kDate = "8月1日（日）";
const char* const kTime = "12:34";

const QImage& frameOf(const std::vector<StoredFrame>& frames, std::string_view holder)
{
    for (const StoredFrame& frame : frames)
        if (frame.holder == holder)
            return frame.image;
    fail(QStringLiteral("no frame %1").arg(QString::fromUtf8(holder.data(), static_cast<qsizetype>(holder.size()))));
}

QFont gothic(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

struct Tick {
    std::string_view holder;
    int speechLeft; // pixels; the text stays put after its last move
};

// The countdown's ticks as the sequencer plays them, then one blink cycle.
std::vector<Tick> countdownTimeline()
{
    std::vector<Tick> ticks;
    const int off = kSpeechStartTwips / kTwipsPerPixel;
    for (auto holder : {"Image2(0)", "Image3(0)", "Image3(1)", "Image3(2)"})
        ticks.push_back({holder, off});
    std::uint32_t seed = 19990813u; // a fixed choice of open mouths
    int mouth = 0;
    int textx = kSpeechStartTwips;
    int left = off;
    while (true) {
        left = static_cast<int>(std::floor(static_cast<double>(textx) / kTwipsPerPixel));
        textx -= kSpeechStepTwips;
        std::string_view holder;
        if (mouth == 0) {
            holder = "Image3(2)";
            seed = seed * 1664525u + 1013904223u;
            mouth = static_cast<int>(seed >> 31) + 1;
        } else {
            holder = mouth == 1 ? "Image3(3)" : "Image3(4)";
            mouth = 0;
        }
        ticks.push_back({holder, left});
        if (textx < kSpeechEndTwips)
            break;
    }
    for (auto holder : {"Image3(2)", "Image3(1)", "Image2(0)", "Image2(0)"})
        ticks.push_back({holder, left});
    for (int count = 0; count < 34; ++count) {
        const char* holder = count == 30 || count == 33 ? "Image4(1)"
                             : count == 31 || count == 32 ? "Image4(2)"
                                                          : "Image4(0)";
        ticks.push_back({holder, left});
    }
    return ticks;
}
} // namespace

QImage contactSheet(const std::vector<StoredFrame>& frames, int scale)
{
    const int cell = kFramePixels * scale;
    const QFont label = gothic("IPAPGothic", 7 * scale);
    const int labelHeight = QFontMetrics(label).height() + 2 * scale;
    const int rows = (static_cast<int>(frames.size()) + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(kSheetMargin + kSheetColumns * (cell + kSheetMargin),
                 kSheetMargin + rows * (cell + labelHeight + kSheetMargin), QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter painter(&sheet);
    painter.setFont(label);
    painter.setPen(QColor(32, 32, 48));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int x = kSheetMargin + static_cast<int>(i) % kSheetColumns * (cell + kSheetMargin);
        const int y = kSheetMargin + static_cast<int>(i) / kSheetColumns * (cell + labelHeight + kSheetMargin);
        painter.drawImage(QRect(x, y, cell, cell), frames[i].image);
        painter.drawText(QRect(x, y + cell, cell, labelHeight), Qt::AlignCenter,
                         QString::fromUtf8(frames[i].holder.data(), static_cast<qsizetype>(frames[i].holder.size())));
    }
    return sheet;
}

std::vector<QImage> countdownTicks(const std::vector<StoredFrame>& frames, int scale)
{
    const QFont dateFont = gothic("IPAGothic", 16);
    const QFont speechFont = gothic("IPAPGothic", 19);
    std::vector<QImage> out;
    for (const Tick& tick : countdownTimeline()) {
        QImage window = frameOf(frames, tick.holder).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&window);
        painter.setFont(dateFont);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(0, QFontMetrics(dateFont).ascent()), QString::fromUtf8(kDate));
        painter.setPen(QColor(128, 128, 255));
        const QString time = QString::fromLatin1(kTime);
        const int timeWidth = QFontMetrics(dateFont).horizontalAdvance(time);
        painter.drawText(QPoint(kFramePixels - timeWidth, kTimeTop + QFontMetrics(dateFont).ascent()), time);
        painter.setFont(speechFont);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(tick.speechLeft, kSpeechTop + QFontMetrics(speechFont).ascent()),
                         QString::fromUtf8(kSpeech));
        painter.end();
        out.push_back(window.scaled(window.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return out;
}

} // namespace framegen
