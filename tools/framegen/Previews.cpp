// SPDX-FileCopyrightText: 2026 The fumori developers
// SPDX-License-Identifier: MIT

#include "tools/framegen/Previews.h"

#include "tools/framegen/BitmapFiles.h"
#include "tools/framegen/Fail.h"

#include "logic/Announcements.h"
#include "logic/ClockText.h"
#include "logic/Layout.h"
#include "logic/Sequencer.h"
#include "logic/Startup.h"
#include "qtlayout/Colour.h"
#include "qtlayout/GothicFont.h"
#include "support/RecordingServices.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace framegen {

namespace {
constexpr int kSheetColumns = 5;
constexpr int kSheetMargin = 8;

// The speech text and the clock as the window shows them on 1 August 1999.
const fumori::CivilDate kPreviewDate{1999, 8, 1};
const fumori::TimeOfDay kPreviewTime{12, 34, 0};

const QImage& frameOf(const std::vector<StoredFrame>& frames, fumori::Frame f)
{
    for (const StoredFrame& stored : frames)
        if (stored.frame == f)
            return stored.image;
    fail(QStringLiteral("no frame %1").arg(QString::fromStdString(fumori::frameName(f))));
}

QFont gothic(const char* family, int pixels)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Unhinted, as the program draws the IPA faces.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

struct Tick {
    fumori::Frame shown;
    int speechLeft; // pixels; the text stays put after its last move
};

// The countdown's 51 ticks as the sequencer plays them, then one blink
// cycle: the mascot's own rules, noting tick by tick the picture on show and
// where the speech text stands, so the preview cannot drift from them.
std::vector<Tick> countdownTimeline(fumori::RecordingServices& window)
{
    fumori::MascotState state;
    fumori::Form_Load(state, window);
    fumori::gcomi_Click(state, window);
    std::vector<Tick> ticks;
    bool countingDown = true;
    int blinkTicks = 0;
    while (blinkTicks < fumori::kBlinkHalfOpen + 1) {
        fumori::Timer1_Timer(state, window);
        ticks.push_back({window.shown, fumori::toPixels(window.lastMove().value_or(fumori::kSpeechStart))});
        if (!countingDown)
            ++blinkTicks;
        countingDown = countingDown && state.mode != fumori::Mode::idle;
    }
    return ticks;
}
} // namespace

QImage contactSheet(const std::vector<StoredFrame>& frames, int scale)
{
    const int cell = kFrameSize.width() * scale;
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
        const int y =
            kSheetMargin + static_cast<int>(i) / kSheetColumns * (cell + labelHeight + kSheetMargin);
        painter.drawImage(QRect(x, y, cell, cell), frames[i].image);
        painter.drawText(QRect(x, y + cell, cell, labelHeight), Qt::AlignCenter,
                         QString::fromStdString(fumori::frameName(frames[i].frame)));
    }
    return sheet;
}

namespace {

// Draws a text as the window's label shows it: its top at its design's top,
// from left, in the layout's face and colour.
void drawText(QPainter& painter, const fumori::TextLayout& layout, const QFont& font, int left,
              const QString& text)
{
    painter.setFont(font);
    painter.setPen(fumori::qColor(layout.colour));
    painter.drawText(QPoint(left, fumori::toPixels(layout.design.top) + QFontMetrics(font).ascent()), text);
}

// Where the label puts the left edge of a text that has not moved.
int anchoredLeft(const fumori::TextLayout& layout, const QFont& font, const QString& text)
{
    const fumori::TwipsBox& box = layout.design;
    if (layout.anchor == fumori::Anchor::Left)
        return fumori::toPixels(box.left);
    return fumori::toPixels(box.left + box.width) - fumori::rightInsetPixels(layout)
        - QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

std::vector<QImage> countdownTicks(const std::vector<StoredFrame>& frames, int scale)
{
    const QFont dateFont = fumori::gothicFont(fumori::kDateText.font);
    const QFont timeFont = fumori::gothicFont(fumori::kTimeText.font);
    const QFont speechFont = fumori::gothicFont(fumori::kSpeechText.font);
    fumori::RecordingServices preview(19990813u); // a fixed choice of open mouths
    preview.reading = {kPreviewDate, kPreviewTime};
    const std::vector<Tick> timeline = countdownTimeline(preview);
    const QString date = QString::fromStdString(fumori::dateText(kPreviewDate));
    const QString time = QString::fromStdString(fumori::clockText(fumori::formatTimeOfDay(kPreviewTime)));
    const QString speech = QString::fromStdString(preview.lastCaption(fumori::Label::Label3));
    std::vector<QImage> out;
    for (const Tick& tick : timeline) {
        QImage window = frameOf(frames, tick.shown).convertToFormat(QImage::Format_RGB32);
        QPainter painter(&window);
        drawText(painter, fumori::kDateText, dateFont, anchoredLeft(fumori::kDateText, dateFont, date), date);
        drawText(painter, fumori::kTimeText, timeFont, anchoredLeft(fumori::kTimeText, timeFont, time), time);
        drawText(painter, fumori::kSpeechText, speechFont, tick.speechLeft, speech);
        painter.end();
        out.push_back(window.scaled(window.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return out;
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

} // namespace framegen
